// The paths the wide Win32 file API takes, and the UTF-8 and UTF-16
// converters (winapi/utf16.h) the commands' Win32 halves use. Windows only.
#pragma once

#include <string>

#include "winapi/utf16.h"

namespace vestro {

// The path the wide file API takes for a UTF-8 path, or an empty string
// when the bytes are not UTF-8 (an empty path included): such a name
// cannot be meant, and no file is opened in its place. A path too long for
// the classic limit (MAX_PATH, 260 characters with its terminator) is made
// absolute and gets the \\?\ prefix, which lifts the limit to 32767; a
// shorter path is passed on as it was given.
[[nodiscard]] std::wstring SystemPath(const std::string& utf8);

}  // namespace vestro
