// The guide on Windows: beside the program, shown by the program the
// system opens .html files with.
#include "platform/afx_help.h"
#include "platform/win32/win32_bridge.h"

#include <shellapi.h>
#include <algorithm>

namespace vestro {

std::string AfxHelpFolderOf(const std::string& programFolder) { return programFolder + "\\guide"; }

std::string AfxHelpFolder() {
  std::wstring folder = AfxProgramPath();
  folder.erase(std::min(folder.find_last_of(L"\\/"), folder.size()));
  return AfxHelpFolderOf(AfxUtf8(folder.c_str(), static_cast<int>(folder.size())));
}

BOOL AfxShowHelpPage(const std::string& page) {
  const std::wstring file = AfxWide(page);
  // Above 32 when the system started the program for the file.
  const auto started = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return started > 32 ? TRUE : FALSE;
}

}  // namespace vestro
