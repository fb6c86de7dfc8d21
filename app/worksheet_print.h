// The worksheet window's pages on the platform's devices: the preview's and
// the printer's page source, and printing it as one job.
#pragma once

#include <memory>
#include <string>

#include "commands/worksheet.h"
#include "platform/afx_dc.h"
#include "platform/afx_pages.h"

namespace vestro {

// A worksheet's pages as the preview control and a printer take them, each
// page drawn when it is asked for and painted by the installed sheet
// exporter (sheet/sheet_exporter.h) on whatever device context it is given.
class CWorksheetPageSource final : public CPageSource {
 public:
  explicit CWorksheetPageSource(std::unique_ptr<WorksheetPages> pages) : m_pPages(std::move(pages)) {}
  int GetPageCount() const override;
  CPageSize GetPageSize(int nPage) const override;
  void PaintPage(int nPage, CDC* pDC) const override;
  // Every page of the sheet drawn (WorksheetPages::GetLayout).
  [[nodiscard]] const SheetLayout& GetLayout() const { return m_pPages->GetLayout(); }

 private:
  std::unique_ptr<WorksheetPages> m_pPages;
};

// How a print ended.
enum class PrintOutcome { kPrinted, kFailed, kStopped };

// Prints pages fromPage .. toPage (1-based, inclusive) on a printer context
// as one job titled docName. After half a second the program's progress
// display shows the pages sent; a stop (commands/stop_request.h) aborts the
// job after a whole page, so that nothing of it is left to print.
// kFailed when the printer refused any step.
[[nodiscard]] PrintOutcome PrintWorksheet(CDC& dc, const CPageSource& pages, int fromPage, int toPage,
                                          const std::string& docName);

}  // namespace vestro
