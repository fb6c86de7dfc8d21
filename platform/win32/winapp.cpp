// The window system's start on Win32, the program's module and file, and
// the restart request.
#include "platform/common/port_winapp.h"
#include "platform/win32/running_mutex.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

HINSTANCE AfxInstance() { return GetModuleHandleW(nullptr); }

std::wstring AfxProgramPath() {
  wchar_t path[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  return std::wstring(path, n);
}

std::string AfxExecutableName() {
  std::wstring name = AfxProgramPath();
  if (const size_t slash = name.find_last_of(L"\\/"); slash != std::wstring::npos) name.erase(0, slash + 1);
  if (const size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos) name.erase(dot);
  return Utf8Text(name);
}

void AfxEnsureWindowSystem() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  AfxRegisterPreviewClass();
}

// The sign for the installer that the program runs is held until it ends.
void AfxStartWindowSystem(int, char**) {
  HoldRunningMutex();
  AfxEnsureWindowSystem();
}

void AfxRegisterRestart() { RegisterApplicationRestart(L"", RESTART_NO_CRASH | RESTART_NO_HANG | RESTART_NO_REBOOT); }

}  // namespace vestro
