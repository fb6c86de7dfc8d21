// UTF-8, which the program holds, and UTF-16, which the wide Win32 API
// takes, converted by the system in one place for every layer's Win32
// half. Windows only; includes nothing of ours.
#pragma once

#include <string>
#include <string_view>

namespace vestro {

// The UTF-16 form of UTF-8 text; an invalid sequence becomes U+FFFD.
[[nodiscard]] std::wstring WideText(std::string_view utf8);

// The UTF-16 form of utf8 in *wide; false when the bytes are not UTF-8.
[[nodiscard]] bool WideTextOfValidUtf8(std::string_view utf8, std::wstring* wide);

// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string Utf8Text(std::wstring_view wide);

}  // namespace vestro
