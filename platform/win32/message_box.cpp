// The application message box: the system's MessageBoxW, and its
// replaceable presenter.
#include "platform/afx_message_box.h"
#include "platform/afx_winapp.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

CMessageBoxPresenter& Presenter() {
  static CMessageBoxPresenter presenter;
  return presenter;
}

// Modal over the owner (task-modal with none); an exclamation icon and
// OK, or a question with OK and Cancel.
int ShowOnScreen(const CMessageBoxRequest& request) {
  const bool question = (request.type & MB_OKCANCEL) != 0;
  const UINT type = question ? (MB_OKCANCEL | MB_ICONQUESTION) : (MB_OK | MB_ICONEXCLAMATION);
  ::HWND owner = AfxHwndOf(request.owner);
  const int answer = MessageBoxW(owner, AfxWide(request.text).c_str(), AfxWide(request.caption).c_str(),
                                 type | (owner ? 0 : MB_TASKMODAL));
  return answer == IDCANCEL ? IDCANCEL : IDOK;
}

}  // namespace

CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter) {
  CMessageBoxPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

int AfxMessageBox(const char* text, MessageSeverity) {
  return AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

int AfxMessageBox(const char* text, UINT nType) {
  CMessageBoxRequest request;
  request.text = text ? text : "";
  request.caption = AfxGetApp() ? AfxGetApp()->m_pszAppName : AfxExecutableName();
  request.type = nType;
  CWnd* main = AfxGetMainWnd();
  request.owner = main != nullptr && main->GetSafeHwnd() != nullptr ? main : nullptr;
  return Presenter() ? Presenter()(request) : ShowOnScreen(request);
}

}  // namespace vestro
