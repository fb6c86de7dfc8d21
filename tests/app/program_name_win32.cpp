/*
 * Takes the running module's full path, keeps what follows the last backslash or slash, and drops
 * a trailing ".exe" in any letter case.
 */
#include <windows.h>

#include "tests/app/program_name.h"

namespace vestro {

std::string TestProgramName() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring name(path, n);
  name = name.substr(name.find_last_of(L"\\/") + 1);
  if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0) name.resize(name.size() - 4);
  return std::string(name.begin(), name.end());  // the test programs' names are ASCII
}

}  // namespace vestro
