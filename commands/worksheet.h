// The worksheet behind the window: the problems the choices name, laid out
// as the sheet command lays them out, and the PDF of the same pages. No
// window and no device context here: the window reads its controls, calls
// these, and hands the pages to its preview and printer
// (app/worksheet_print.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/messages.h"
#include "commands/problem_settings.h"
#include "commands/sheet_command.h"
#include "commands/worksheet_choices.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// A worksheet's pages, every version's, each drawn from the sheet's plan
// when it is first asked for: the preview of a long sheet draws only the
// page it shows. The last few pages drawn are kept.
class WorksheetPages {
 public:
  explicit WorksheetPages(std::unique_ptr<PlannedSheet> sheet);
  ~WorksheetPages();

  [[nodiscard]] size_t GetPageCount() const { return m_sheet->Plan().PageCount(); }
  // Page k (0-based; std::out_of_range from GetPageCount() on), the same as
  // GetLayout().pages[k]; the reference holds until the next call.
  [[nodiscard]] const SheetPage& GetPage(size_t k) const;
  // The laid-out sheet, every page drawn (on the first call), as the sheet
  // command lays it out for the same choices.
  [[nodiscard]] const SheetLayout& GetLayout() const;

 private:
  std::unique_ptr<PlannedSheet> m_sheet;
  mutable std::vector<std::pair<size_t, SheetPage>> m_kept;  // the pages drawn last, the newest last
  mutable std::optional<SheetLayout> m_layout;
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
// path, shows its one message and returns how it ended.
CommandResult RunSaveWorksheet(const ProblemSettings& settings, const WorksheetRequest& request,
                               const std::string& path);

// The counter line 「この設定の問題は N 問あります」 for the form's settings;
// empty when they are refused.
[[nodiscard]] std::string WorksheetCounterText(const ProblemSettings& settings);
// The same line for a pick from step (checked; nullopt: the form's
// settings), N the problems the step's limits admit; empty when the
// settings' values a step takes are refused, or the step is not made.
[[nodiscard]] std::string WorksheetCounterText(const ProblemSettings& settings,
                                               const std::optional<StepChoice>& step);

// BuildWorksheet and WorksheetCounterText with the same results, for a
// window whose choices change one at a time: what a change leaves as it was
// is kept from one call to the next instead of being made again. Kept: the
// problems last picked (a change of how the sheet is laid out lays out the
// same problems), the step last made (its count and its pick take the same
// one), the counts of steps' limits counted before, and the measures of the
// texts laid out.
class WorksheetMaker {
 public:
  WorksheetMaker();
  ~WorksheetMaker();
  WorksheetMaker(const WorksheetMaker&) = delete;
  WorksheetMaker& operator=(const WorksheetMaker&) = delete;

  [[nodiscard]] WorksheetBuild Build(const ProblemSettings& settings, const WorksheetRequest& request);
  [[nodiscard]] std::string CounterText(const ProblemSettings& settings, const std::optional<StepChoice>& step);

 private:
  struct Kept;
  // The step choice names, with its limits; null when it names none.
  const Step* MadeStep(const StepChoice& choice);
  // The problems of the pick sheet names (its step's limits applied),
  // picked again only when what picks them has changed; none with the
  // refusal in *refused.
  SheetProblems Pick(const ProblemSettings& settings, const SheetRequest& sheet, SheetPages* refused);
  // The installed exporter's measurer, keeping its measures; null when it
  // has no fonts (the sheet is then refused before anything is measured).
  std::shared_ptr<const TextMeasurer> Measurer();

  std::unique_ptr<Kept> m_kept;
};

// The title a new sheet has.
[[nodiscard]] std::string DefaultWorksheetTitle();

// The name proposed for a file the window saves (extension "pdf" for the
// sheet, "html" for the practice page): the title (or the default title)
// and the date, "TITLE_YYYY-MM-DD.EXT", with characters a file name cannot
// hold replaced by '_'.
[[nodiscard]] std::string WorksheetFileName(const std::string& title, int year, int month, int day,
                                            std::string_view extension);

}  // namespace vestro
