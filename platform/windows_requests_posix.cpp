// Linux: there are no common controls to register and sockets need no
// start-up, so both succeed; the socket start-up grants the version asked
// for.
#include "platform/windows_requests_system.h"

namespace vestro {

BOOL AfxSystemInitCommonControls(DWORD) { return TRUE; }

int AfxSystemSocketStartup(WORD wVersionRequested, WSADATA* data) {
  data->wVersion = wVersionRequested;
  data->wHighVersion = MAKEWORD(2, 2);
  return 0;
}

}  // namespace vestro
