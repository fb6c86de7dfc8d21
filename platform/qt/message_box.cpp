// The application message box on screen.
#include <QApplication>
#include <QMessageBox>

#include "platform/afx_message_box.h"
#include "platform/afx_wnd.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

// The box on screen: modal for the whole application, owned by the
// request's owner; an exclamation icon and OK, or a question with OK and
// Cancel.
int AfxShowWindowMessageBox(const CMessageBoxRequest& request) {
  AfxEnsureWindowSystem();
  const bool question = (request.type & MB_OKCANCEL) != 0;
  const std::string caption = request.caption.empty() ? AfxExecutableName() : request.caption;
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Warning,
                  QString::fromStdString(caption), QString::fromStdString(request.text),
                  question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                  AfxWidgetOf(request.owner));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (question) box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

}  // namespace vestro
