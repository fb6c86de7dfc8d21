/*
 * Converts between UTF-8 and UTF-16 through MultiByteToWideChar and WideCharToMultiByte, each in
 * two passes that first size the output and then fill it. One helper serves both the lenient and
 * the strict UTF-8 readers, which differ only in their flags.
 */
#include "winapi/utf16.h"

#include <windows.h>

namespace vestro {

namespace {

// UTF-16 of utf8 with the given conversion flags; false when
// MB_ERR_INVALID_CHARS is among them and the bytes are not UTF-8.
bool ToWide(std::string_view utf8, DWORD flags, std::wstring* wide) {
  // Clearing first leaves *wide empty for empty input and whenever the sizing pass fails.
  wide->clear();
  if (utf8.empty()) return true;
  const int size = static_cast<int>(utf8.size());
  // With no buffer, the call returns the UTF-16 units needed; 0 means the bytes failed to convert.
  const int units = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, nullptr, 0);
  if (units <= 0) return false;
  wide->resize(static_cast<size_t>(units));
  // Success requires that the filling pass writes exactly the units counted.
  return MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, wide->data(), units) == units;
}

}  // namespace

std::wstring WideText(std::string_view utf8) {
  std::wstring wide;
  (void)ToWide(utf8, 0, &wide);
  return wide;
}

bool WideTextOfValidUtf8(std::string_view utf8, std::wstring* wide) {
  return ToWide(utf8, MB_ERR_INVALID_CHARS, wide);
}

std::string Utf8Text(std::wstring_view wide) {
  // Empty input returns early, because a zero length makes the system call fail.
  if (wide.empty()) return {};
  const int units = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  // A failed sizing pass yields an empty string rather than an error.
  if (size <= 0) return {};
  std::string utf8(static_cast<size_t>(size), '\0');
  (void)WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace vestro
