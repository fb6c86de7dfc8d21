// The application object: one per program, constructed before start-up.
#pragma once

#include <string>

#include "platform/afx_msgmap.h"
#include "platform/afx_types.h"

namespace vestro {

class CWnd;

inline constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

class CWinApp : public CCmdTarget {
 public:
  CWinApp();
  ~CWinApp() override;

  // Start-up. The base version prepares the platform and returns TRUE; a
  // program that returns FALSE ends without a message loop of its own.
  virtual BOOL InitInstance();
  // Clean-up; the value is the process's exit code.
  virtual int ExitInstance();

  // Remembers the registry key the settings would go under; stores nothing.
  void SetRegistryKey(const char* key);
  // The icon group id of the resource table (see afx_resources.h).
  HICON LoadIcon(UINT nIDResource) const;

  CWnd* m_pMainWnd = nullptr;
  std::string m_pszAppName;      // the executable's file name without folder and extension
  std::string m_pszRegistryKey;  // as set by SetRegistryKey
  DWORD m_dwRestartManagerSupportFlags = 0;

  // ID_HELP (F1): the platform's help, which has no content to show.
  void OnHelp();

 protected:
  DECLARE_MESSAGE_MAP()
};

// The one application object, or nullptr before it is constructed.
CWinApp* AfxGetApp();
// Called by CWinApp's constructor (app) and destructor (nullptr).
void AfxSetApp(CWinApp* app);
// The application's main window, or nullptr.
CWnd* AfxGetMainWnd();

// Installs the window system's message box and progress window as what
// AfxMessageBox and AfxCreateProgressDisplay show. AfxWinMain does this
// before InitInstance, keeping any presenter already installed.
void AfxUseWindowPresenters();

// The program's entry: prepares the window system from the arguments, runs
// the application's InitInstance and, when that returns FALSE (as a dialog
// program does), ExitInstance. Returns the exit code.
int AfxWinMain(int argc, char** argv);

}  // namespace vestro
