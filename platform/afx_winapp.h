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

// Installs the window system's message box as what AfxMessageBox
// shows. The program's
// composition root does this before AfxWinMain; a tool or a test may put
// its own presenter in afterwards.
void AfxUseWindowPresenters();

// The platform's run function, called by the program's process entry once
// it has put its parts together: prepares the window system (on Qt from
// the arguments; Win32 reads its own command line), runs the application's
// InitInstance and, when that returns FALSE (as a dialog program does),
// ExitInstance. Returns the exit code. It installs nothing.
int AfxWinMain(int argc, char** argv);

}  // namespace vestro
