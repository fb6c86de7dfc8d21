// Windows-only start-up requests: each succeeds and is logged.
#include <cstdio>

#include "platform/afx_windows_requests.h"

namespace vestro {

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

CSocketStartup& SocketStartup() {
  static CSocketStartup startup;
  return startup;
}

std::string Hex(DWORD value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(value));
  return buf;
}

// Linux sockets need no start-up: grant the version asked for.
int GrantRequestedVersion(WORD wVersionRequested, WSADATA* data) {
  data->wVersion = wVersionRequested;
  data->wHighVersion = MAKEWORD(2, 2);
  return 0;
}

}  // namespace

const std::vector<std::string>& AfxGetRequestLog() { return Log(); }
void AfxClearRequestLog() { Log().clear(); }
void AfxLogRequest(std::string line) { Log().push_back(std::move(line)); }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
  if (picce == nullptr) return FALSE;
  AfxLogRequest("InitCommonControlsEx dwSize=" + std::to_string(picce->dwSize) +
                " dwICC=" + Hex(picce->dwICC));
  return TRUE;
}

void AfxEnableControlContainer() { AfxLogRequest("AfxEnableControlContainer"); }

CShellManager::CShellManager() { AfxLogRequest("CShellManager created"); }
CShellManager::~CShellManager() { AfxLogRequest("CShellManager deleted"); }

CSocketStartup AfxSetSocketStartup(CSocketStartup startup) {
  CSocketStartup previous = std::move(SocketStartup());
  SocketStartup() = std::move(startup);
  return previous;
}

BOOL AfxSocketInit(WSADATA* lpwsaData) {
  const WORD requested = MAKEWORD(1, 1);
  AfxLogRequest("WSAStartup 1.1");
  WSADATA data;
  const int error = SocketStartup() ? SocketStartup()(requested, &data)
                                    : GrantRequestedVersion(requested, &data);
  if (lpwsaData != nullptr) *lpwsaData = data;
  return error == 0 && data.wVersion == requested;
}

}  // namespace vestro
