// CFileDialog over the system's open and save dialogs, and its replaceable
// presenter.
#include "platform/afx_file_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/win32/win32_bridge.h"

#include <commdlg.h>

namespace vestro {

namespace {

CFileDialogPresenter& Presenter() {
  static CFileDialogPresenter presenter;
  return presenter;
}

int ShowOnScreen(CFileDialogRequest& request) {
  // "PDF (*.pdf)|*.pdf||" -> the system's pairs of NUL-ended strings.
  std::wstring filter = AfxWide(request.filter);
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  filter.push_back(L'\0');
  std::wstring file = AfxWide(request.fileName);
  file.resize(32768, L'\0');
  const std::wstring defExt = AfxWide(request.defExt);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = AfxHwndOf(request.owner);
  ofn.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
  ofn.Flags = request.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
  const BOOL chosen = request.bOpen ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  if (!chosen) return IDCANCEL;
  request.pathName = AfxUtf8(file.c_str());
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
  const size_t slash = m_strPathName.find_last_of("\\/");
  return slash == std::string::npos ? m_strPathName : m_strPathName.substr(slash + 1);
}

}  // namespace vestro
