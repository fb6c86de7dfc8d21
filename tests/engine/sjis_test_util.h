// Test helper: UTF-8 text to the Shift_JIS (code page 932) bytes the
// program writes, through the system's converter, so expected file
// contents can be written readably.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vestro::testing {

// The code page 932 bytes of UTF-8 text, made by the system's own converter
// (iconv on Linux, WideCharToMultiByte on Windows); throws when a character
// has none.
std::string ToSjis(std::string_view utf8);

// Joins lines with CR LF after each, as the program's files hold them.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

}  // namespace vestro::testing
