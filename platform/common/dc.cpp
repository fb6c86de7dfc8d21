// CDC's printer document on every system: which step may follow which and
// how many pages it has; the port takes each step on its system
// (port_dc.h).
#include "platform/afx_dc.h"
#include "platform/common/port_dc.h"

namespace vestro {

namespace {

// Every CDC step below fails with -1 when this returns nullptr, which happens for a null handle
// and for any context that is not a printer's.
CPrintDocument* DocumentOf(HDC hDC) { return hDC != nullptr ? AfxPrinterDocument(hDC) : nullptr; }

}  // namespace

// An attached context is freed here, and an open job on it is aborted first, unless Detach took
// the handle back beforehand.
CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC hDC) {
  // An object that already holds a context refuses another rather than dropping the first; a null
  // handle is refused too.
  if (m_hDC != nullptr || hDC == nullptr) return FALSE;
  m_hDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  m_hDC = nullptr;
  return hDC;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  // An open document is aborted before its context goes, so the system drops the unfinished job
  // instead of keeping it.
  if (const CPrintDocument* document = DocumentOf(m_hDC); document && document->inDoc) AbortDoc();
  AfxDeleteContext(m_hDC);
  m_hDC = nullptr;
  return TRUE;
}

int CDC::StartDoc(const char* docName) {
  CPrintDocument* document = DocumentOf(m_hDC);
  if (document == nullptr || document->inDoc) return -1;
  if (!AfxSystemStartDoc(m_hDC, docName ? docName : "")) return -1;
  document->inDoc = true;
  // The count starts again for each job, so EndDoc judges only this document's pages.
  document->pagesStarted = 0;
  return 1;
}

int CDC::SetPaperSize(CPageSize size) {
  const CPrintDocument* document = DocumentOf(m_hDC);
  // The paper may change before a document or between its pages, but never inside one.
  if (document == nullptr || document->inPage || size.cx <= 0 || size.cy <= 0) return -1;
  return AfxSystemSetPaperSize(m_hDC, size) ? 1 : -1;
}

int CDC::StartPage() {
  CPrintDocument* document = DocumentOf(m_hDC);
  if (document == nullptr || !document->inDoc || document->inPage) return -1;
  if (!AfxSystemStartPage(m_hDC)) return -1;
  // The count rises only after the system began the page, since the port numbers the new page from
  // the pages already started.
  ++document->pagesStarted;
  document->inPage = true;
  return 1;
}

int CDC::EndPage() {
  CPrintDocument* document = DocumentOf(m_hDC);
  if (document == nullptr || !document->inPage) return -1;
  // The page is closed even when the system refuses its end, so EndDoc or AbortDoc can still
  // follow.
  document->inPage = false;
  return AfxSystemEndPage(m_hDC) ? 1 : -1;
}

int CDC::EndDoc() {
  CPrintDocument* document = DocumentOf(m_hDC);
  if (document == nullptr || !document->inDoc || document->inPage) return -1;
  document->inDoc = false;
  if (document->pagesStarted == 0) {
    AfxSystemAbortDoc(m_hDC);
    return -1;  // a job without pages is no job
  }
  return AfxSystemEndDoc(m_hDC) ? 1 : -1;
}

int CDC::AbortDoc() {
  CPrintDocument* document = DocumentOf(m_hDC);
  if (document == nullptr || !document->inDoc) return -1;
  // Unlike EndDoc, this works in the middle of a page and closes that page too.
  document->inDoc = false;
  document->inPage = false;
  AfxSystemAbortDoc(m_hDC);
  return 1;
}

}  // namespace vestro
