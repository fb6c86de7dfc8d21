// The page preview control ("VestroPreview" in a template): one page of a
// page source at a time, as large as the control allows, white paper on a
// grey ground, with paging.
#pragma once

#include "platform/afx_pages.h"
#include "platform/afx_wnd.h"

namespace vestro {

class CPreviewCtrl : public CWnd {
 public:
  // Shows source's pages from page 0 (nullptr: an empty ground). The source
  // must outlive the control or be replaced first. Repaints.
  void SetPageSource(const CPageSource* source);
  const CPageSource* GetPageSource() const { return m_pSource; }
  // The page shown (0-based; 0 when there is none) and the page count.
  int GetCurPage() const { return m_nPage; }
  int GetPageCount() const;
  // Shows page nPage, kept inside the pages there are. Repaints.
  void SetCurPage(int nPage);
  // The rectangle the paper of the shown page takes in the control, in
  // pixels (empty when there is no page).
  CRect GetPaperRect() const;

 private:
  const CPageSource* m_pSource = nullptr;
  int m_nPage = 0;
};

}  // namespace vestro
