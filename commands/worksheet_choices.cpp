#include "commands/worksheet_choices.h"

#include <charconv>
#include <limits>
#include <optional>

namespace vestro {

namespace {


// One or more ASCII digits with a value in [lower, upper]; nothing else.
std::optional<std::uint64_t> ParseBounded(const std::string& text, std::uint64_t lower, std::uint64_t upper) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lower || value > upper)
    return std::nullopt;
  return value;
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
    const auto count = ParseBounded(choices.m_strPickCount, 1, kMaxWorksheetProblems);
    if (!count) return refuse(CommandMessage::kSheetCountField);
    r.pickCount = static_cast<int>(*count);
    const auto seed = ParseBounded(choices.m_strSeed, 0, std::numeric_limits<std::uint64_t>::max());
    if (!seed) return refuse(CommandMessage::kSheetSeedField);
    r.seed = *seed;
  }
  r.paper = choices.m_nPaper >= 0 && choices.m_nPaper <= 3 ? choices.m_nPaper : 0;
  r.landscape = choices.m_nOrientation == 1;
  const auto columns = ParseBounded(choices.m_strColumns, 1, kMaxWorksheetColumns);
  if (!columns) return refuse(CommandMessage::kSheetColumnsField);
  r.columns = static_cast<int>(*columns);
  const auto perPage = ParseBounded(choices.m_strPerPage, 1, kMaxWorksheetPerPage);
  if (!perPage) return refuse(CommandMessage::kSheetPerPageField);
  r.perPage = static_cast<int>(*perPage);
  r.title = choices.m_strTitle;
  r.nameLine = choices.m_bNameLine != FALSE;
  const auto versions = ParseBounded(choices.m_strVersions, 1, kMaxWorksheetVersions);
  if (!versions) return refuse(CommandMessage::kSheetVersionsField);
  r.versions = static_cast<int>(*versions);
  r.answers = choices.m_nAnswers >= 0 && choices.m_nAnswers <= 2 ? choices.m_nAnswers : 0;
  r.mixedNumbers = choices.m_bMixedNumbers != FALSE;
  r.steps = choices.m_bSteps != FALSE;
  check.accepted = true;
  return check;
}

}  // namespace vestro
