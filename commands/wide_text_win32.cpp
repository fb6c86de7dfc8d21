#include "commands/wide_text_win32.h"

#include <windows.h>

namespace vestro {

std::wstring SystemPath(const std::string& utf8) {
  std::wstring wide;
  if (!WideTextOfValidUtf8(utf8, &wide) || wide.find(L'\0') != std::wstring::npos) {
    return {};
  }
  if (wide.size() < MAX_PATH || wide.starts_with(LR"(\\?\)")) return wide;
  // GetFullPathNameW resolves ".", ".." and "/" as the classic path rules
  // do; after the prefix nothing is resolved any more.
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return wide;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return wide;
  full.resize(length);
  if (full.starts_with(LR"(\\.\)") || full.starts_with(LR"(\\?\)")) return full;
  if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
  return LR"(\\?\)" + full;
}

}  // namespace vestro
