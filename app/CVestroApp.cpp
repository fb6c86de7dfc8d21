/*
 * Starts the program. It readies the common controls and sockets, then shows the main form
 * modally, and ends when the form closes without entering a message loop.
 */
#include "app/CVestroApp.h"

#include <string>

#include "app/CVestroDlg.h"
#include "app/res/resource.h"

namespace vestro {

BEGIN_MESSAGE_MAP(CVestroApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CVestroApp::CVestroApp() { m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART; }

CVestroApp theApp;

BOOL CVestroApp::InitInstance() {
  // Registers the standard control classes before any dialog creates them.
  INITCOMMONCONTROLSEX initCtrls;
  initCtrls.dwSize = sizeof(initCtrls);
  initCtrls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&initCtrls);

  CWinApp::InitInstance();

  // If sockets cannot be set up, the program stops before any window opens, after a message box
  // whose text comes from the string table.
  if (!AfxSocketInit()) {
    std::string message;
    AfxLoadString(IDP_SOCKETS_INIT_FAILED, message);
    AfxMessageBox(message.c_str(), MessageSeverity::kError);
    return FALSE;
  }

  AfxEnableControlContainer();

  CShellManager* pShellManager = new CShellManager;

  SetRegistryKey("アプリケーション ウィザードで生成されたローカル アプリケーション");

  CVestroDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();

  delete pShellManager;

  // The form has closed: end the program instead of starting a message loop.
  return FALSE;
}

}  // namespace vestro
