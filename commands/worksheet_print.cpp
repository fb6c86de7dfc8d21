// Printing a worksheet's pages on a printer context: apart from the rest of
// the worksheet, so that what lays sheets out links without a device
// context's implementation.
#include "commands/worksheet.h"

namespace vestro {

bool PrintWorksheet(CDC& dc, const CPageSource& pages, int fromPage, int toPage, const std::string& docName) {
  if (fromPage < 1 || toPage > pages.GetPageCount() || fromPage > toPage) return false;
  if (dc.StartDoc(docName.c_str()) <= 0) return false;
  for (int page = fromPage - 1; page < toPage; ++page) {
    if (dc.SetPaperSize(pages.GetPageSize(page)) <= 0 || dc.StartPage() <= 0) {
      dc.AbortDoc();
      return false;
    }
    pages.PaintPage(page, &dc);
    if (dc.EndPage() <= 0) {
      dc.AbortDoc();
      return false;
    }
  }
  return dc.EndDoc() > 0;
}

}  // namespace vestro
