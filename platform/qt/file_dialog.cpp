// CFileDialog over QFileDialog, and its replaceable presenter.
#include <QFileDialog>
#include <QStringList>

#include "platform/common/port_dialogs.h"
#include "platform/afx_winapp.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// "PDF (*.pdf)|*.pdf|All (*)|*||" -> Qt's name filters, one per pair.
QStringList NameFilters(const std::string& filter) {
  // Splits on every bar, so "PDF (*.pdf)|*.pdf|All (*)|*||" gives the parts "PDF (*.pdf)",
  // "*.pdf", "All (*)", "*", "" and "". The loop reads a name at each even index and its patterns
  // right after it.
  QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The empty part left by the closing "||" ends the list. A last name with no patterns after it
    // is dropped by the loop bound.
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    // Qt separates patterns with spaces where the filter uses semicolons, so "*.jpg;*.png" becomes
    // "*.jpg *.png".
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

// Open mode accepts only an existing file. Save mode accepts any name and skips Qt's overwrite
// question unless OFN_OVERWRITEPROMPT is set.
int ShowOnScreen(CFileDialogRequest& request) {
  AfxEnsureWindowSystem();
  QFileDialog dialog(AfxWidgetOf(request.owner));
  dialog.setAcceptMode(request.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!(request.flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(NameFilters(request.filter));
  dialog.setDefaultSuffix(QString::fromStdString(request.defExt));
  dialog.selectFile(QString::fromStdString(request.fileName));
  dialog.setWindowModality(Qt::WindowModal);
  // On cancel, or when nothing is selected, request.pathName is left as it was. Otherwise only the
  // first selected file is written back.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  request.pathName = dialog.selectedFiles().front().toStdString();
  return IDOK;
}

}  // namespace

int AfxShowSystemFileDialog(CFileDialogRequest& request) { return ShowOnScreen(request); }

}  // namespace vestro
