// The one application object, as every implementation keeps it.
#include "platform/afx_winapp.h"

namespace vestro {

namespace {

CWinApp* g_app = nullptr;

}  // namespace

void AfxSetApp(CWinApp* app) { g_app = app; }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

}  // namespace vestro
