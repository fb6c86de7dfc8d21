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

// The box on screen: modal for the whole application, an exclamation icon,
// OK, owned by the request's owner.
int ShowOnScreen(const CMessageBoxRequest& request) {
  AfxEnsureWindowSystem();
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(request.caption),
                  QString::fromStdString(request.text), QMessageBox::Ok, AfxWidgetOf(request.owner));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return IDOK;
}

}  // namespace

CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter) {
  CMessageBoxPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

int AfxMessageBox(const char* text, MessageSeverity) {
  CMessageBoxRequest request;
  request.text = text ? text : "";
  request.caption = AfxGetApp() ? AfxGetApp()->m_pszAppName : AfxExecutableName();
  request.type = MB_OK | MB_ICONEXCLAMATION;
  CWnd* main = AfxGetMainWnd();
  request.owner = main != nullptr && main->GetSafeHwnd() != nullptr ? main : nullptr;
  return Presenter() ? Presenter()(request) : ShowOnScreen(request);
}

}  // namespace vestro
