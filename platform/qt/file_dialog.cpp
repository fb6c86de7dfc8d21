// CFileDialog over QFileDialog, and its replaceable presenter.
#include <QFileDialog>
#include <QStringList>
#include <filesystem>

#include "platform/afx_file_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

CFileDialogPresenter& Presenter() {
  static CFileDialogPresenter presenter;
  return presenter;
}

// "PDF (*.pdf)|*.pdf|All (*)|*||" -> Qt's name filters, one per pair.
QStringList NameFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  request.pathName = dialog.selectedFiles().front().toStdString();
  return IDOK;
}

}  // namespace

CFileDialogPresenter AfxSetFileDialogPresenter(CFileDialogPresenter presenter) {
  CFileDialogPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_dwFlags(dwFlags),
      m_strFilter(lpszFilter ? lpszFilter : ""),
      m_pParentWnd(pParentWnd) {}

INT_PTR CFileDialog::DoModal() {
  CFileDialogRequest request;
  request.bOpen = m_bOpenFileDialog;
  request.defExt = m_strDefExt;
  request.fileName = m_strFileName;
  request.filter = m_strFilter;
  request.flags = m_dwFlags;
  request.owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  const int result = Presenter() ? Presenter()(request) : ShowOnScreen(request);
  if (result != IDOK || request.pathName.empty()) return IDCANCEL;
  m_strPathName = request.pathName;
  return IDOK;
}

std::string CFileDialog::GetFileName() const {
  return std::filesystem::path(m_strPathName).filename().string();
}

}  // namespace vestro
