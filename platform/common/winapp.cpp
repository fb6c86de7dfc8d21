// CWinApp's start, requests and end, and the platform's run function, on
// every system; the port readies its system for the run and takes the
// restart request (port_winapp.h).
#include <string>

#include "platform/afx_help.h"
#include "platform/afx_message_box.h"
#include "platform/afx_resources.h"
#include "platform/afx_winapp.h"
#include "platform/afx_windows_requests.h"
#include "platform/common/port_winapp.h"

namespace vestro {

CWinApp::CWinApp() : m_pszAppName(AfxExecutableName()) { AfxSetApp(this); }

CWinApp::~CWinApp() {
  if (AfxGetApp() == this) AfxSetApp(nullptr);
}

BOOL CWinApp::InitInstance() {
  AfxLogRequest("CWinApp::InitInstance");
  if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) {
    AfxLogRequest("RegisterApplicationRestart");
    AfxRegisterRestart();
  }
  return TRUE;
}

int CWinApp::ExitInstance() { return 0; }

// The key is remembered; no setting is ever written under it.
void CWinApp::SetRegistryKey(const char* key) {
  m_pszRegistryKey = key ? key : "";
  AfxLogRequest("SetRegistryKey " + m_pszRegistryKey);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return AfxLoadIcon(nIDResource); }

void CWinApp::OnHelp() { AfxLogRequest("CWinApp::OnHelp"); }

void AfxUseWindowPresenters() {
  AfxSetMessageBoxPresenter(AfxShowWindowMessageBox);
  AfxSetHelpPageOpener(AfxShowHelpPage);
}

int AfxWinMain(int argc, char** argv) {
  AfxStartWindowSystem(argc, argv);
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  // Dialog programs run their form inside InitInstance; there is no message
  // loop to enter afterwards, whatever InitInstance returns.
  app->InitInstance();
  return app->ExitInstance();
}

}  // namespace vestro
