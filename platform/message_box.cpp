// AfxMessageBox and its installed presenter: the same for every program and
// every system.
#include "platform/afx_message_box.h"

#include <utility>

#include "platform/afx_winapp.h"
#include "platform/afx_wnd.h"

namespace vestro {

namespace {

CMessageBoxPresenter& Presenter() {
  static CMessageBoxPresenter presenter;
  return presenter;
}

int Present(const char* text, UINT nType, MessageSeverity severity) {
  CMessageBoxRequest request;
  request.text = text ? text : "";
  const CWinApp* app = AfxGetApp();
  request.caption = app ? app->m_pszAppName : std::string();
  request.type = nType;
  request.severity = severity;
  CWnd* main = AfxGetMainWnd();
  request.owner = main != nullptr && main->GetSafeHwnd() != nullptr ? main : nullptr;
  return Presenter() ? Presenter()(request) : IDOK;
}

}  // namespace

CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter) {
  return std::exchange(Presenter(), std::move(presenter));
}

int AfxMessageBox(const char* text, MessageSeverity severity) {
  return Present(text, MB_OK | MB_ICONEXCLAMATION, severity);
}

int AfxMessageBox(const char* text, UINT nType) { return Present(text, nType, MessageSeverity::kNotice); }

}  // namespace vestro
