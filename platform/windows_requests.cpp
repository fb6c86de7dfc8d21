// The start-up requests of a Windows program: each is logged, and common
// controls and socket start-up are asked of the system
// (windows_requests_system.h); ActiveX hosting and the shell manager need
// nothing of a dialog that has no such controls.
#include <cstdio>

#include "platform/afx_windows_requests.h"
#include "platform/windows_requests_system.h"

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

}  // namespace

const std::vector<std::string>& AfxGetRequestLog() { return Log(); }
void AfxClearRequestLog() { Log().clear(); }
void AfxLogRequest(std::string line) { Log().push_back(std::move(line)); }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
  if (picce == nullptr) return FALSE;
  AfxLogRequest("InitCommonControlsEx dwSize=" + std::to_string(picce->dwSize) +
                " dwICC=" + Hex(picce->dwICC));
  return AfxSystemInitCommonControls(picce->dwICC);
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
                                    : AfxSystemSocketStartup(requested, &data);
  if (lpwsaData != nullptr) *lpwsaData = data;
  return error == 0 && data.wVersion == requested;
}

}  // namespace vestro
