// Windows: common controls and Windows Sockets for real.
#include "platform/windows_requests_system.h"

#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>

namespace vestro {

BOOL AfxSystemInitCommonControls(DWORD dwICC) {
  ::INITCOMMONCONTROLSEX system{sizeof(::INITCOMMONCONTROLSEX), dwICC};
  return ::InitCommonControlsEx(&system) ? TRUE : FALSE;
}

// The version the system grants is what it reports.
int AfxSystemSocketStartup(WORD wVersionRequested, WSADATA* data) {
  ::WSADATA system{};
  const int error = WSAStartup(wVersionRequested, &system);
  data->wVersion = system.wVersion;
  data->wHighVersion = system.wHighVersion;
  return error;
}

}  // namespace vestro
