// CFileDialog on every system: the request, the presenter a test may put
// in, and the chosen path; the port shows the system's dialog
// (AfxShowSystemFileDialog).
#include <string>
#include <utility>

#include "platform/afx_winapp.h"
#include "platform/common/port_dialogs.h"

namespace vestro {

namespace {

CFileDialogPresenter& Presenter() {
  static CFileDialogPresenter presenter;
  return presenter;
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
  const int result = Presenter() ? Presenter()(request) : AfxShowSystemFileDialog(request);
  if (result != IDOK || request.pathName.empty()) return IDCANCEL;
  m_strPathName = request.pathName;
  return IDOK;
}

// The name after the last folder separator: '/' everywhere, and '\\' as
// well on Windows.
std::string CFileDialog::GetFileName() const {
#ifdef _WIN32
  const size_t slash = m_strPathName.find_last_of("\\/");
#else
  const size_t slash = m_strPathName.find_last_of('/');
#endif
  return slash == std::string::npos ? m_strPathName : m_strPathName.substr(slash + 1);
}

}  // namespace vestro
