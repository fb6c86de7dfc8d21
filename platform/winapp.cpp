// The one application object, as every implementation keeps it.
#include "platform/afx_winapp.h"

#include "platform/afx_message_box.h"
#include "platform/afx_wnd.h"

namespace vestro {

namespace {

CWinApp* g_app = nullptr;

// The application's name as caption; the main form as owner while it is open.
void FillMessageBoxContext(CMessageBoxRequest& request) {
  if (g_app == nullptr) return;
  request.caption = g_app->m_pszAppName;
  CWnd* main = g_app->m_pMainWnd;
  request.owner = main != nullptr && main->GetSafeHwnd() != nullptr ? main : nullptr;
}

}  // namespace

void AfxSetApp(CWinApp* app) {
  g_app = app;
  AfxSetMessageBoxContext(app != nullptr ? FillMessageBoxContext : nullptr);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

}  // namespace vestro
