// What the system itself does for two start-up requests, one half for each
// system (windows_requests_posix.cpp, win32/windows_requests_system.cpp);
// the log and the test hook around them are shared (windows_requests.cpp).
#pragma once

#include "platform/afx_windows_requests.h"

namespace vestro {

// Registers the common control classes dwICC names; TRUE on success.
BOOL AfxSystemInitCommonControls(DWORD dwICC);

// Starts the system's sockets with the version asked for; 0 on success,
// with the version granted in data.
int AfxSystemSocketStartup(WORD wVersionRequested, WSADATA* data);

}  // namespace vestro
