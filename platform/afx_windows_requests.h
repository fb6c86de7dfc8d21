// What a Windows program asks of its system at start-up and Linux does not
// need: common controls, ActiveX hosting, the shell manager, Windows Sockets.
// Each request succeeds, is remembered in the request log, and stores
// nothing. The socket start-up can be replaced to reach its failure path.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/afx_types.h"

namespace vestro {

inline constexpr DWORD ICC_WIN95_CLASSES = 0xFF;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};

// Registers the control classes dwICC names. TRUE.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

// Enables ActiveX controls in dialogs.
void AfxEnableControlContainer();

// Shell tree and list controls in dialogs; its life is logged.
class CShellManager {
 public:
  CShellManager();
  ~CShellManager();
  CShellManager(const CShellManager&) = delete;
  CShellManager& operator=(const CShellManager&) = delete;
};

struct WSADATA {
  WORD wVersion = 0;      // the version granted
  WORD wHighVersion = 0;  // the highest version available
};

// Starts the socket layer asking for version 1.1. TRUE when it started and
// granted exactly 1.1; FALSE otherwise. lpwsaData, when given, receives what
// was granted.
BOOL AfxSocketInit(WSADATA* lpwsaData = nullptr);

// The socket layer's start-up: fills data for the requested version and
// returns 0 on success, an error code otherwise. The default grants what is
// asked. Replacing it returns the previous one; an empty one restores the
// default.
using CSocketStartup = std::function<int(WORD wVersionRequested, WSADATA* data)>;
CSocketStartup AfxSetSocketStartup(CSocketStartup startup);

// The requests made so far, in order, one line each (e.g.
// "InitCommonControlsEx dwSize=8 dwICC=0xFF").
const std::vector<std::string>& AfxGetRequestLog();
void AfxClearRequestLog();
// Adds a line; the platform's own use, and the application object's.
void AfxLogRequest(std::string line);

}  // namespace vestro
