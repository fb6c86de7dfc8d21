#include "commands/worksheet_choices.h"

#include <limits>
#include <optional>

#include "commands/number_field.h"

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
  return index >= 0 && static_cast<size_t>(index) < N ? index : 0;
}

}  // namespace

WorksheetCheck CheckWorksheetChoices(const WorksheetChoices& choices) {
  WorksheetCheck check;
  WorksheetRequest& r = check.request;
  const auto refuse = [&check](CommandMessage message) {
    check.accepted = false;
    check.message = message;
    return check;
  };
  r.fromInputFile = choices.m_nSource == 1;
  if (!r.fromInputFile) {
    const auto count = ParseWholeNumber(choices.m_strPickCount, 1, kMaxWorksheetProblems);
    if (!count) return refuse(CommandMessage::kSheetCountField);
    r.pickCount = static_cast<int>(*count);
    const auto seed = ParseWholeNumber(choices.m_strSeed, 0, std::numeric_limits<std::uint64_t>::max());
    if (!seed) return refuse(CommandMessage::kSheetSeedField);
    r.seed = *seed;
  }
  r.paper = ListIndex(kPaperList, choices.m_nPaper);
  r.landscape = choices.m_nOrientation == 1;
  const auto columns = ParseWholeNumber(choices.m_strColumns, 1, kMaxWorksheetColumns);
  if (!columns) return refuse(CommandMessage::kSheetColumnsField);
  r.columns = static_cast<int>(*columns);
  const auto perPage = ParseWholeNumber(choices.m_strPerPage, 1, kMaxWorksheetPerPage);
  if (!perPage) return refuse(CommandMessage::kSheetPerPageField);
  r.perPage = static_cast<int>(*perPage);
  r.title = choices.m_strTitle;
  r.nameLine = choices.m_bNameLine != FALSE;
  const auto versions = ParseWholeNumber(choices.m_strVersions, 1, kMaxWorksheetVersions);
  if (!versions) return refuse(CommandMessage::kSheetVersionsField);
  r.versions = static_cast<int>(*versions);
  r.answers = ListIndex(kAnswersList, choices.m_nAnswers);
  r.mixedNumbers = choices.m_bMixedNumbers != FALSE;
  r.steps = choices.m_bSteps != FALSE;
  check.accepted = true;
  return check;
}

SheetRequest ToSheetRequest(const WorksheetRequest& request) {
  SheetRequest sheet;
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
  return sheet;
}

}  // namespace vestro
