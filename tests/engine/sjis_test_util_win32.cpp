/*
 * Converts UTF-8 text to code page 932 in two steps, UTF-8 to UTF-16 with MultiByteToWideChar and
 * UTF-16 to 932 with WideCharToMultiByte. Empty input returns at once. It throws on invalid UTF-8,
 * on a failed conversion, or when a character had to be replaced by the default character.
 */
#include "sjis_test_util.h"

#include <windows.h>

#include <stdexcept>

namespace vestro::testing {

std::string ToSjis(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // A UTF-8 byte count is never less than the number of UTF-16 units it becomes, so size units
  // suffice.
  std::wstring wide(utf8.size(), L'\0');
  const int units =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), size);
  if (units <= 0) throw std::runtime_error("not UTF-8");
  std::string out(utf8.size() * 2 + 4, '\0');
  BOOL defaulted = FALSE;
  const int bytes = WideCharToMultiByte(932, 0, wide.data(), units, out.data(),
                                        static_cast<int>(out.size()), nullptr, &defaulted);
  // defaulted is set when some character had no 932 form and was replaced.
  if (bytes <= 0 || defaulted) throw std::runtime_error("not convertible to CP932");
  out.resize(static_cast<size_t>(bytes));
  return out;
}

}  // namespace vestro::testing
