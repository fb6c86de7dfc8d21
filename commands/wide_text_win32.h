// UTF-8, which the program holds, and UTF-16, which the wide Win32 API
// takes. Windows only.
#pragma once

#include <string>
#include <string_view>

namespace vestro {

// The UTF-16 form of UTF-8 text; an invalid sequence becomes U+FFFD.
[[nodiscard]] std::wstring WideText(std::string_view utf8);

// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string Utf8Text(std::wstring_view wide);

// The path the wide file API takes for a UTF-8 path, or an empty string
// when the bytes are not UTF-8 (an empty path included): such a name
// cannot be meant, and no file is opened in its place. A path too long for
// the classic limit (MAX_PATH, 260 characters with its terminator) is made
// absolute and gets the \\?\ prefix, which lifts the limit to 32767; a
// shorter path is passed on as it was given.
[[nodiscard]] std::wstring SystemPath(const std::string& utf8);

}  // namespace vestro
