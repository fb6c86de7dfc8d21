// The application message box and its replaceable presenter.
#include <QApplication>
#include <QMessageBox>

#include "platform/afx_message_box.h"
#include "platform/afx_winapp.h"
#include "platform/afx_wnd.h"
#include "platform/window_bridge.h"

namespace vestro {

namespace {

CMessageBoxPresenter& Presenter() {
  static CMessageBoxPresenter presenter;
  return presenter;
}

// The box on screen: modal for the whole application, owned by the
// request's owner; an exclamation icon and OK, or a question with OK and
// Cancel.
int ShowOnScreen(const CMessageBoxRequest& request) {
  AfxEnsureWindowSystem();
  const bool question = (request.type & MB_OKCANCEL) != 0;
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Warning,
                  QString::fromStdString(request.caption), QString::fromStdString(request.text),
                  question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                  AfxWidgetOf(request.owner));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (question) box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Cancel ? IDCANCEL : IDOK;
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
