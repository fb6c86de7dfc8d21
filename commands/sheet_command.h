// The typeset worksheet command: compact problems in, a PDF with its answer
// key out. It needs only the engine, the sheet layer's Qt-free headers and
// the one message function; the program that runs it provides the
// QGuiApplication the fonts and the PDF writer need.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/messages.h"
#include "commands/problem_settings.h"
#include "commands/sheet_request.h"
#include "engine/generator.h"
#include "engine/step.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// Takes the problems either from the compact file m_strInputFile (shared for
// reading): its correctly labelled lines as described problems, pieces
// starting with '#' skipped, a "# pick" header the footer's note (sheet.step
// is not looked at); or, when no input file is named, as the pick
// LayOutSheetPick makes, titled as it titles it. Lays them out and writes
// the PDF to m_strOutputFile, handled as convert handles its output:
// never the input under any name, exclusive, write errors reported. Ends by
// showing one message. A refused sheet (no usable problem, more than
// kMaxSheetProblems, a layout the paper cannot hold) writes nothing: the
// output is opened only once the pages are laid out. Returns how it ended.
CommandResult RunSheet(const ProblemSettings& settings, const SheetRequest& sheet);

// A sheet's pages, or why there are none.
struct SheetPages {
  bool laidOut = false;
  std::string refusal;  // the message (UTF-8), when not laid out
  // The limit refused, when that is the refusal: generate's refusal, whose
  // line the generator would also have printed.
  std::optional<RefusedLimit> refusedLimit;
  SheetLayout layout;

  SheetPages& Refuse(CommandMessage message) {
    refusal = MessageText(message);
    return *this;
  }
  SheetPages& Refuse(RefusedLimit limit);
};

// The pages RunSheet would write for m_strInputFile, laid out the same way
// and refused for the same reasons (an input name missing, an input that
// cannot be opened or read, no usable problem, too many, no Japanese font,
// a layout the paper cannot hold); writes nothing and shows no message.
[[nodiscard]] SheetPages LayOutSheetFile(const ProblemSettings& settings, const SheetRequest& sheet);

// The pages of a pick, the one way every front end makes them: the
// settings' number fields checked as generate checks them, then
// sheet.versions sheets (clamped to 1 .. kMaxSheetVersions) from the seeds
// sheet.seed, sheet.seed + 1, ..., marked 「A」, 「B」, ... when there are more
// than one, each of sheet.pickCount problems picked from the settings' limits
// and check boxes, its footer the command that makes it again
// (SheetPickNote, followed by the version's mark and seed). Refused for a
// rejected field (its message), a refused limit (the generator's message),
// no problem, no Japanese font or a layout the paper cannot hold; shows no
// message. The settings' file names are not read.
//
// With sheet.step set the settings are not looked at: each version is
// MakeStep(id, limits)->Pick(sheet.pickCount, seed) for its seed, its key
// answering each problem in every form (SheetProblem::allForms); the title,
// when sheet.options.title is empty, is the step's name (StepText); the
// footer is "vestro-cli sheet --step 4-6 --denom-max 10 --whole-max 3
// --pick 20 --seed 42" with the step's limit flags (StepInfo::limits) and
// values, then --versions, the mark and the seed as above. A step with no
// problem for its limits (or an id that names none) is refused as having
// no problems.
[[nodiscard]] SheetPages LayOutSheetPick(const ProblemSettings& settings, const SheetRequest& sheet);

// The request a sheet is laid out and titled by: a step's sheet without a
// title of its own takes the step's name.
[[nodiscard]] SheetRequest TitledRequest(const SheetRequest& sheet);

// A sheet's problems, every version's, as LayOutSheetPick or LayOutSheetFile
// gathers them before laying them out, and the request they are laid out by
// (TitledRequest for a pick). No versions when they were refused.
struct SheetProblems {
  SheetRequest sheet;
  std::shared_ptr<const std::vector<SheetVersion>> versions;
};

// The problems of LayOutSheetPick, or none with its refusal in *refused.
// step, when not null, is the step sheet.step names already made with its
// limits, so that it is not made again.
[[nodiscard]] SheetProblems PickSheetProblems(const ProblemSettings& settings, const SheetRequest& sheet,
                                              const Step* step, SheetPages* refused);
// The problems of LayOutSheetFile, or none with its refusal in *refused.
[[nodiscard]] SheetProblems ReadSheetProblems(const ProblemSettings& settings, const SheetRequest& sheet,
                                              SheetPages* refused);

// A sheet's layout planned (SheetPlan), each page drawn when asked for, with
// the problems, options and measurer the plan refers to.
class PlannedSheet {
 public:
  PlannedSheet(std::shared_ptr<const std::vector<SheetVersion>> versions, const SheetOptions& options,
               std::shared_ptr<const TextMeasurer> measurer)
      : m_versions(std::move(versions)),
        m_options(options),
        m_measurer(std::move(measurer)),
        m_plan(*m_versions, m_options, *m_measurer) {}
  PlannedSheet(const PlannedSheet&) = delete;
  PlannedSheet& operator=(const PlannedSheet&) = delete;

  [[nodiscard]] const SheetPlan& Plan() const { return m_plan; }

 private:
  std::shared_ptr<const std::vector<SheetVersion>> m_versions;
  SheetOptions m_options;
  std::shared_ptr<const TextMeasurer> m_measurer;
  SheetPlan m_plan;  // last: it refers to the members above
};

// The gathered problems (with versions) planned, refused as LayOutSheetPick
// refuses them once gathered: no usable problem, too many, no Japanese font,
// a layout the paper cannot hold (null, the refusal in *refused). Measured
// by measurer, or when it is null by the installed exporter's.
[[nodiscard]] std::unique_ptr<PlannedSheet> PlanSheet(const SheetProblems& problems,
                                                      std::shared_ptr<const TextMeasurer> measurer,
                                                      SheetPages* refused);

}  // namespace vestro
