// Device contexts: what a page is drawn on, and the printer document that
// takes the pages one after another.
#pragma once

#include "platform/afx_pages.h"
#include "platform/afx_types.h"

namespace vestro {

// A device context: a handle the platform owns, painted on by a page
// source. A printer context comes from CPrintDialog::GetPrinterDC and is
// deleted by the CDC it is attached to.
class CDC {
 public:
  CDC() = default;
  ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  // Takes ownership of hDC (a printer context); FALSE when one is attached.
  BOOL Attach(HDC hDC);
  HDC Detach();
  // Ends any document still open and frees the context.
  BOOL DeleteDC();

  // Printer contexts. StartDoc opens the print job (docName is its title);
  // SetPaperSize chooses the paper of the pages that follow; between
  // StartPage and EndPage the context's units are points from the paper's
  // top-left corner. Each returns > 0 on success, <= 0 on failure (no
  // printer context, a page outside a document, a job the printer refused).
  // EndDoc hands the job to the print server; AbortDoc drops it.
  int StartDoc(const char* docName);
  int SetPaperSize(CPageSize size);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  HDC m_hDC = nullptr;
};

}  // namespace vestro
