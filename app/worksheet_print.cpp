/*
 * Serves a worksheet's pages by zero-based index to the preview and printer, and prints a
 * one-based range of them as a single job. Printing sizes, starts, paints and ends each page in
 * turn, reports pages sent after each one, and aborts the document on any refused step or a stop
 * request.
 */
#include "app/worksheet_print.h"

#include <cstdint>

#include "commands/command_progress.h"
#include "commands/stop_request.h"
#include "sheet/sheet_exporter.h"

namespace vestro {

int CWorksheetPageSource::GetPageCount() const { return static_cast<int>(m_pPages->GetPageCount()); }

CPageSize CWorksheetPageSource::GetPageSize(int nPage) const {
  const SheetPage& page = m_pPages->GetPage(static_cast<size_t>(nPage));
  return CPageSize{page.width, page.height};
}

void CWorksheetPageSource::PaintPage(int nPage, CDC* pDC) const {
  // With no exporter installed the page is started and ended but left blank.
  if (const CSheetExporter* exporter = GetSheetExporter())
    exporter->PaintPage(m_pPages->GetPage(static_cast<size_t>(nPage)), *pDC);
}

PrintOutcome PrintWorksheet(CDC& dc, const CPageSource& pages, int fromPage, int toPage, const std::string& docName) {
  // Checked before StartDoc, so a bad range such as 3 to 2 opens no job.
  if (fromPage < 1 || toPage > pages.GetPageCount() || fromPage > toPage) return PrintOutcome::kFailed;
  if (dc.StartDoc(docName.c_str()) <= 0) return PrintOutcome::kFailed;
  const uint64_t total = static_cast<uint64_t>(toPage - fromPage + 1);
  CCommandProgress progress([total](uint64_t sent) { return static_cast<int>(sent * 1000 / total); },
                            MonotonicNow, ProgressUnit::kPages);
  // Zero-based index: fromPage 2, toPage 4 visits indices 1 to 3.
  for (int page = fromPage - 1; page < toPage; ++page) {
    if (dc.SetPaperSize(pages.GetPageSize(page)) <= 0 || dc.StartPage() <= 0) {
      dc.AbortDoc();
      return PrintOutcome::kFailed;
    }
    pages.PaintPage(page, &dc);
    if (dc.EndPage() <= 0) {
      dc.AbortDoc();
      return PrintOutcome::kFailed;
    }
    // Pages sent so far: the first page gives 1, which is 333 permille of a total of 3.
    progress.OnBlockWritten(static_cast<uint64_t>(page - fromPage + 2));
    // Checked only after EndPage, so an abort always falls between whole pages.
    if (StopRequested()) {
      dc.AbortDoc();
      return PrintOutcome::kStopped;
    }
  }
  return dc.EndDoc() > 0 ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace vestro
