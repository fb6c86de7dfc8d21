// The file dialog: asks for the name of a file to open or to save.
#pragma once

#include <functional>
#include <string>

#include "platform/afx_types.h"

namespace vestro {

class CWnd;

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;

class CFileDialog {
 public:
  // bOpenFileDialog FALSE: a save dialog. lpszDefExt is appended to a name
  // typed without one; lpszFileName is the name proposed; lpszFilter lists
  // "description|pattern|" pairs ending in "|" (UTF-8).
  explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                       const char* lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

  // Modal; IDOK with a name chosen, IDCANCEL otherwise.
  INT_PTR DoModal();
  // The chosen path (UTF-8), after IDOK.
  std::string GetPathName() const { return m_strPathName; }
  std::string GetFileName() const;

 private:
  BOOL m_bOpenFileDialog;
  std::string m_strDefExt;
  std::string m_strFileName;
  DWORD m_dwFlags;
  std::string m_strFilter;
  CWnd* m_pParentWnd;
  std::string m_strPathName;
};

// What a file dialog asks: what a presenter receives and answers.
struct CFileDialogRequest {
  BOOL bOpen = FALSE;
  std::string defExt;
  std::string fileName;  // proposed
  std::string filter;
  DWORD flags = 0;
  CWnd* owner = nullptr;
  std::string pathName;  // the answer, for IDOK
};

// Answers file dialogs instead of the person: fills pathName and returns
// IDOK, or returns IDCANCEL. Replacing returns the previous presenter; an
// empty one restores the dialog on screen.
using CFileDialogPresenter = std::function<int(CFileDialogRequest&)>;
CFileDialogPresenter AfxSetFileDialogPresenter(CFileDialogPresenter presenter);

}  // namespace vestro
