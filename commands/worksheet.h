// The worksheet behind the window: the problems the choices name, laid out
// as the sheet command lays them out, as pages to preview and print, and
// the PDF of the same pages. No window here; the window reads its controls
// and calls these.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/messages.h"
#include "commands/problem_settings.h"
#include "commands/worksheet_choices.h"
#include "platform/afx_dc.h"
#include "platform/afx_pages.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// Laid-out pages, painted by the sheet's painter on whatever device context
// they are given.
class WorksheetPages : public CPageSource {
 public:
  ~WorksheetPages() override;
  int GetPageCount() const override;
  CPageSize GetPageSize(int nPage) const override;
  void PaintPage(int nPage, CDC* pDC) const override;
  // The laid-out sheet the pages are drawn from.
  const SheetLayout& GetLayout() const;

  struct Layout;
  explicit WorksheetPages(std::unique_ptr<Layout> layout);

 private:
  std::unique_ptr<Layout> m_pLayout;
};

struct WorksheetBuild {
  bool accepted = false;
  std::string message;  // the refusal (UTF-8), when not accepted
  std::unique_ptr<WorksheetPages> pages;
};

// Gathers the problems (a pick from a step, or from settings' limits and
// check boxes, or the compact file settings.m_strInputFile) and lays out
// every version. A step that takes the form's four limits is given
// settings' values. Refused as the sheet command refuses: a refused field
// or limit, no usable problem, too many, a layout the paper cannot hold,
// an input that cannot be read.
[[nodiscard]] WorksheetBuild BuildWorksheet(const ProblemSettings& settings, const WorksheetRequest& request);

// Gives a step that takes the form's four limits (5-1 to 5-4) the values
// of settings' fields, checked as generate checks them: each field, then
// the prime and the common denominator limit, in the generator's order,
// against the step's ranges. Any other step keeps its limits. False with
// the refusal (UTF-8) in *refusal: the field's message or the generator's.
// The sheet, the counter and the practice page of a step take its limits
// so.
[[nodiscard]] bool ApplyFormLimits(const ProblemSettings& settings, StepChoice* step, std::string* refusal);

// Writes the sheet as the sheet command does with the same choices, to
// path, and shows its one message.
void RunSaveWorksheet(const ProblemSettings& settings, const WorksheetRequest& request, const std::string& path);

// How a print ended.
enum class PrintOutcome { kPrinted, kFailed, kStopped };

// Prints pages fromPage .. toPage (1-based, inclusive) on a printer context
// as one job titled docName. After half a second the program's progress
// display shows the pages sent; a stop (commands/stop_request.h) aborts the
// job after a whole page, so that nothing of it is left to print.
// kFailed when the printer refused any step.
[[nodiscard]] PrintOutcome PrintWorksheet(CDC& dc, const CPageSource& pages, int fromPage, int toPage,
                                          const std::string& docName);

// The counter line 「この設定の問題は N 問あります」 for the form's settings;
// empty when they are refused.
[[nodiscard]] std::string WorksheetCounterText(const ProblemSettings& settings);
// The same line for a pick from step (checked; nullopt: the form's
// settings), N the problems the step's limits admit; empty when the
// settings' values a step takes are refused, or the step is not made.
[[nodiscard]] std::string WorksheetCounterText(const ProblemSettings& settings,
                                               const std::optional<StepChoice>& step);

// The title a new sheet has.
[[nodiscard]] std::string DefaultWorksheetTitle();

// The name proposed for a file the window saves (extension "pdf" for the
// sheet, "html" for the practice page): the title (or the default title)
// and the date, "TITLE_YYYY-MM-DD.EXT", with characters a file name cannot
// hold replaced by '_'.
[[nodiscard]] std::string WorksheetFileName(const std::string& title, int year, int month, int day,
                                            std::string_view extension);

}  // namespace vestro
