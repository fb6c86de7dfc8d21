/*
 * Turns the worksheet window's raw control state into a checked request for the sheet command.
 * List entries map to papers and answer places through fixed tables, and step entries map to steps
 * through a 1-based index into WorksheetSteps(). FollowWorksheetStep keeps the limit fields and a
 * proposed title in line with the chosen entry. CheckWorksheetChoices reads every field in window
 * order and stops at the first refusal. ToSheetRequest then maps the checked values onto the sheet
 * command's options.
 */
#include "commands/worksheet_choices.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "commands/number_field.h"
#include "commands/worksheet.h"
#include "engine/step_texts.h"

namespace vestro {

namespace {

// What the entries of the window's lists stand for, in the lists' order
// (the string table's IDS_WS_PAPER_LIST and IDS_WS_ANSWERS_LIST).
constexpr SheetPaper kPaperList[] = {SheetPaper::kA4, SheetPaper::kB5, SheetPaper::kA3,
                                     SheetPaper::kLetter};
constexpr SheetAnswers kAnswersList[] = {SheetAnswers::kPages, SheetAnswers::kInline,
                                         SheetAnswers::kNone};

// index when the list has an entry there, else 0: the first entry, as
// when nothing is chosen.
template <typename T, size_t N>
int ListIndex(const T (&list)[N], int index) {
  // An index outside the list falls back to entry 0, as when nothing is chosen: -1 or 4 on the
  // four papers gives 0, which is A4.
  return index >= 0 && static_cast<size_t>(index) < N ? index : 0;
}

// The order here is the window's order, so CheckWorksheetStep refuses the first of these that
// fails. The member pointer lets one loop read or write each field's text in the choices.
constexpr WorksheetLimitField kLimitFields[] = {
    {StepLimit::kDenomMax, &WorksheetChoices::m_strDenomMax, CommandMessage::kStepDenomMaxField},
    {StepLimit::kWholeMax, &WorksheetChoices::m_strWholeMax, CommandMessage::kStepWholeMaxField},
    {StepLimit::kFactorMax, &WorksheetChoices::m_strFactorMax, CommandMessage::kStepFactorMaxField},
    {StepLimit::kCommonDenomMax, &WorksheetChoices::m_strCommonDenomMax,
     CommandMessage::kStepCommonDenomMaxField},
};

// The range of a limit field for entry index of the list, or null when the
// field is closed for it.
const StepLimitRange* FieldRange(int index, StepLimit limit) {
  const StepInfo* step = WorksheetStep(index);
  // The field is closed for entry 0, for an index past the list, and for a step that takes the
  // form's limits, even if that step lists this limit.
  return step == nullptr || TakesFormLimits(*step) ? nullptr : FindStepLimit(*step, limit);
}

}  // namespace

std::span<const StepInfo* const> WorksheetSteps() { return StepInfos(); }

std::string_view WorksheetStepName(const StepInfo& step) {
  const StepTextEntry* text = StepText(step.id);
  return text != nullptr ? text->name : step.id;
}

const StepInfo* WorksheetStep(int index) {
  const std::span<const StepInfo* const> steps = WorksheetSteps();
  // Entry 0 is the form's settings, so entry k is steps[k - 1]. With 10 steps, index 10 gives
  // steps[9] and index 11 gives null.
  return index >= 1 && static_cast<size_t>(index) <= steps.size() ? steps[static_cast<size_t>(index) - 1] : nullptr;
}

const StepLimitRange* FindStepLimit(const StepInfo& step, StepLimit limit) {
  const auto at = std::find_if(step.limits.begin(), step.limits.end(),
                               [limit](const StepLimitRange& r) { return r.limit == limit; });
  return at == step.limits.end() ? nullptr : &*at;
}

int WorksheetStepIndex(std::string_view id) {
  const std::span<const StepInfo* const> steps = WorksheetSteps();
  for (size_t k = 0; k < steps.size(); ++k) {
    // Returns k + 1 so the result is the list entry; with duplicate ids, the first one wins.
    if (steps[k]->id == id) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool TakesFormLimits(const StepInfo& step) {
  // One of the three form-kind limits is enough to make the whole step take the form's limits.
  return std::any_of(step.limits.begin(), step.limits.end(), [](const StepLimitRange& r) {
    return r.limit == StepLimit::kDenom1Max || r.limit == StepLimit::kDenom2Max ||
           r.limit == StepLimit::kPrimeDenomMax;
  });
}

std::span<const WorksheetLimitField> WorksheetLimitFields() { return kLimitFields; }

bool WorksheetStepTakes(int index, StepLimit limit) { return FieldRange(index, limit) != nullptr; }

void FollowWorksheetStep(WorksheetChoices& choices) {
  for (const WorksheetLimitField& field : kLimitFields) {
    std::string& text = choices.*field.text;
    const StepLimitRange* range = FieldRange(choices.m_nStep, field.limit);
    if (range == nullptr) {
      text.clear();
    } else if (text.empty()) {
      text = std::to_string(range->byDefault);
    }
  }
  // A title counts as proposed when it is the default title or any step's name, so a title the
  // user typed survives a change of step.
  const auto proposed = [](const std::string& title) {
    if (title == DefaultWorksheetTitle()) return true;
    const std::span<const StepInfo* const> steps = WorksheetSteps();
    return std::any_of(steps.begin(), steps.end(),
                       [&title](const StepInfo* step) { return WorksheetStepName(*step) == title; });
  };
  if (proposed(choices.m_strTitle)) {
    const StepInfo* step = WorksheetStep(choices.m_nStep);
    choices.m_strTitle = step != nullptr ? std::string(WorksheetStepName(*step)) : DefaultWorksheetTitle();
  }
}

WorksheetStepCheck CheckWorksheetStep(const WorksheetChoices& choices) {
  WorksheetStepCheck check;
  const StepInfo* step = WorksheetStep(choices.m_nStep);
  if (step == nullptr) {
    check.accepted = true;
    return check;
  }
  // The choice starts from the step's defaults, so a limit the step takes without a window field
  // keeps its default value.
  StepChoice choice{std::string(step->id), DefaultLimits(*step)};
  if (TakesFormLimits(*step)) {
    // The form's limits are set to 0 here; at build time they are replaced by the settings'
    // values.
    for (const StepLimitRange& range : step->limits) choice.limits[range.limit] = 0;
  } else {
    for (const WorksheetLimitField& field : kLimitFields) {
      const StepLimitRange* range = FindStepLimit(*step, field.limit);
      if (range == nullptr) continue;
      // The range bounds become the parse range. A text that is empty, not all digits, or out of
      // range yields no value.
      const auto value = ParseWholeNumber(choices.*field.text, static_cast<uint64_t>(range->low),
                                          static_cast<uint64_t>(range->high));
      if (!value) {
        check.message = field.refused;
        return check;
      }
      choice.limits[field.limit] = static_cast<int>(*value);
    }
  }
  check.step = std::move(choice);
  check.accepted = true;
  return check;
}

WorksheetCheck CheckWorksheetChoices(const WorksheetChoices& choices) {
  WorksheetCheck check;
  WorksheetRequest& r = check.request;
  // The lambda returns a copy of check. The request may already be partly filled, but it is marked
  // not accepted.
  const auto refuse = [&check](CommandMessage message) {
    check.accepted = false;
    check.message = message;
    return check;
  };
  // Any source index other than 1 is treated as a pick.
  r.fromInputFile = choices.m_nSource == 1;
  if (!r.fromInputFile) {
    WorksheetStepCheck step = CheckWorksheetStep(choices);
    if (!step.accepted) return refuse(step.message);
    r.step = std::move(step.step);
    const auto count = ParseWholeNumber(choices.m_strPickCount, 1, kMaxWorksheetProblems);
    if (!count) return refuse(CommandMessage::kSheetCountField);
    r.pickCount = static_cast<int>(*count);
    // The seed accepts the whole 64-bit range, 0 included, unlike the other fields, which start at
    // 1.
    const auto seed = ParseWholeNumber(choices.m_strSeed, 0, std::numeric_limits<std::uint64_t>::max());
    if (!seed) return refuse(CommandMessage::kSheetSeedField);
    r.seed = *seed;
  }
  // The request keeps the clamped index, not the enum; ToSheetRequest maps it through the same
  // table.
  r.paper = ListIndex(kPaperList, choices.m_nPaper);
  r.landscape = choices.m_nOrientation == 1;
  const auto columns = ParseWholeNumber(choices.m_strColumns, 1, kMaxWorksheetColumns);
  if (!columns) return refuse(CommandMessage::kSheetColumnsField);
  r.columns = static_cast<int>(*columns);
  const auto perPage = ParseWholeNumber(choices.m_strPerPage, 1, kMaxWorksheetPerPage);
  if (!perPage) return refuse(CommandMessage::kSheetPerPageField);
  r.perPage = static_cast<int>(*perPage);
  r.title = choices.m_strTitle;
  r.nameLine = choices.m_bNameLine;
  const auto versions = ParseWholeNumber(choices.m_strVersions, 1, kMaxWorksheetVersions);
  if (!versions) return refuse(CommandMessage::kSheetVersionsField);
  r.versions = static_cast<int>(*versions);
  r.answers = ListIndex(kAnswersList, choices.m_nAnswers);
  r.mixedNumbers = choices.m_bMixedNumbers;
  r.steps = choices.m_bSteps;
  check.accepted = true;
  return check;
}

SheetRequest ToSheetRequest(const WorksheetRequest& request) {
  SheetRequest sheet;
  // The index is clamped again, so a request built elsewhere with an index outside the list still
  // gets the first entry.
  sheet.options.paper = kPaperList[ListIndex(kPaperList, request.paper)];
  sheet.options.landscape = request.landscape;
  sheet.options.columns = request.columns;
  sheet.options.perPage = request.perPage;
  sheet.options.answers = kAnswersList[ListIndex(kAnswersList, request.answers)];
  sheet.options.mixedNumbers = request.mixedNumbers;
  sheet.options.steps = request.steps;
  sheet.options.title = request.title;
  sheet.options.nameLine = request.nameLine;
  sheet.versions = request.versions;
  sheet.pickCount = static_cast<uint64_t>(request.pickCount);
  sheet.seed = request.seed;
  // For an input file any step is dropped, and the file's problems are used instead.
  if (!request.fromInputFile) sheet.step = request.step;
  return sheet;
}

}  // namespace vestro
