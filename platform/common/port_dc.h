// What a port gives CDC's printer document written once in platform/common/
// (dc.cpp): the document's state in its device context, and each step of
// the document on its system. Only the platform's sources include this.
#pragma once

#include "platform/afx_pages.h"
#include "platform/afx_types.h"

namespace vestro {

// Where a printer context is in its document; each port's device context
// is one of these.
struct CPrintDocument {
  bool inDoc = false;    // between StartDoc and EndDoc or AbortDoc
  bool inPage = false;   // between StartPage and EndPage
  int pagesStarted = 0;  // pages begun since StartDoc
};

// The document of a printer context; nullptr for any other context.
[[nodiscard]] CPrintDocument* AfxPrinterDocument(HDC hDC);

// The system's side of each step, taken once CDC has found the step in its
// place (a document opened before its pages, a page inside a document);
// false when the system refused it. The document's state is CDC's to keep.
[[nodiscard]] bool AfxSystemStartDoc(HDC hDC, const char* docName);
[[nodiscard]] bool AfxSystemSetPaperSize(HDC hDC, CPageSize size);
// Begins the page after the hDC's pagesStarted ones, its units points from
// the paper's corner.
[[nodiscard]] bool AfxSystemStartPage(HDC hDC);
[[nodiscard]] bool AfxSystemEndPage(HDC hDC);
[[nodiscard]] bool AfxSystemEndDoc(HDC hDC);
// Drops the job and whatever was drawn for it.
void AfxSystemAbortDoc(HDC hDC);

// Frees a context and the system's handle behind it.
void AfxDeleteContext(HDC hDC);

}  // namespace vestro
