#include "platform/win32/running_mutex.h"

#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace vestro {

void HoldRunningMutex() {
  // The handles are never closed: the system releases them as the process ends.
  for (const wchar_t* space : {L"Local\\", L"Global\\"}) {
    (void)CreateMutexW(nullptr, FALSE, (std::wstring(space) + kRunningMutexName).c_str());
  }
}

}  // namespace vestro
