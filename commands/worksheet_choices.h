// The worksheet window's choices as its controls hold them, and their check:
// each number field is read as the form's fields are, and a refused one
// names its message.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/messages.h"
#include "commands/sheet_request.h"
#include "engine/step.h"
#include "sheet/sheet_options.h"

namespace vestro {

// Texts stay text until checked, as on the form. The list and radio
// indices follow the window's order: source 0 a pick, 1 the form's input
// file; the pick's step 0 the form's settings, k the k-th of
// WorksheetSteps(); paper A4, B5 (JIS), A3, Letter; orientation portrait,
// landscape; answers on their own pages, in place, none.
struct WorksheetChoices {
  int m_nSource = 0;                   // 0 問題を選ぶ, 1 読み込みファイルの問題
  int m_nStep = 0;                     // 学年・単元
  // The chosen step's limits; empty for the ones it does not take.
  std::string m_strDenomMax;           // 分母の最大 (D)
  std::string m_strWholeMax;           // 整数部分の最大 (W)
  std::string m_strFactorMax;          // 整数の最大 (N)
  std::string m_strCommonDenomMax;     // 通分後の分母の最大 (L)
  std::string m_strPickCount = "20";   // 問題数
  std::string m_strSeed = "0";         // シード
  int m_nPaper = 0;                    // 用紙
  int m_nOrientation = 0;              // 0 縦, 1 横
  std::string m_strColumns = "2";      // 列の数
  std::string m_strPerPage = "20";     // 1ページの問題数
  std::string m_strTitle;              // 題名
  bool m_bNameLine = true;             // 名前の欄
  std::string m_strVersions = "1";     // 版の数
  int m_nAnswers = 0;                  // 答えの場所
  bool m_bMixedNumbers = false;        // 帯分数で書く
  bool m_bSteps = false;               // 途中の式を書く

  friend bool operator==(const WorksheetChoices&, const WorksheetChoices&) = default;
};

// The choices as values; the list indices as in WorksheetChoices.
struct WorksheetRequest {
  bool fromInputFile = false;
  // The step a pick takes its problems from instead of the form's
  // settings. A step that takes the form's four limits (5-1 to 5-4) has
  // them at 0 here: they are the settings' own, read as the sheet is made.
  std::optional<StepChoice> step;
  int pickCount = 20;
  std::uint64_t seed = 0;
  int paper = 0;
  bool landscape = false;
  int columns = 2;
  int perPage = 20;
  std::string title;
  bool nameLine = true;
  int versions = 1;
  int answers = 0;
  bool mixedNumbers = false;
  bool steps = false;
};

// The number fields run from 1 to the sheet's own limits.
inline constexpr int kMaxWorksheetProblems = static_cast<int>(kMaxSheetProblems);
inline constexpr int kMaxWorksheetColumns = kMaxSheetColumns;
inline constexpr int kMaxWorksheetPerPage = kMaxPerPage;
inline constexpr int kMaxWorksheetVersions = kMaxSheetVersions;

struct WorksheetCheck {
  bool accepted = false;
  CommandMessage message = CommandMessage::kCount;  // the refusal, when not accepted
  WorksheetRequest request;
};

// The steps of the 学年・単元 list after its first entry (the form's
// settings), in the order of the curriculum, and the text of each entry:
// the step's name, which starts with its grade.
[[nodiscard]] std::span<const StepInfo* const> WorksheetSteps();
[[nodiscard]] std::string_view WorksheetStepName(const StepInfo& step);

// The step of entry index of the list; null for the form's settings (0)
// and for an index the list has not.
[[nodiscard]] const StepInfo* WorksheetStep(int index);
// The entry of the step id; 0 (the form's settings) for an unknown id.
[[nodiscard]] int WorksheetStepIndex(std::string_view id);

// The range of limit among the step's, or null when the step does not
// take it.
[[nodiscard]] const StepLimitRange* FindStepLimit(const StepInfo& step, StepLimit limit);

// Whether a step takes the form's four limits (5-1 to 5-4) rather than
// limits of its own in the window's fields.
[[nodiscard]] bool TakesFormLimits(const StepInfo& step);

// The limits the window has a field for, in the fields' order, each with
// its text in the choices and the message that refuses it.
struct WorksheetLimitField {
  StepLimit limit;
  std::string WorksheetChoices::*text;
  CommandMessage refused;
};
[[nodiscard]] std::span<const WorksheetLimitField> WorksheetLimitFields();

// Whether the field of limit is open for entry index of the list: the
// step takes that limit in the window.
[[nodiscard]] bool WorksheetStepTakes(int index, StepLimit limit);

// Makes the limit fields and the title follow the entry chosen
// (choices.m_nStep): a field the step takes keeps a text it holds and is
// given the step's default when empty; the other fields are emptied. A
// title the window proposed (the default title or a step's name) becomes
// the new entry's: the default title, or the step's name.
void FollowWorksheetStep(WorksheetChoices& choices);

// The step a pick takes its problems from, checked: nullopt for the form's
// settings; refused with the first limit field, in window order, whose text
// is not a whole number in the step's range for it. A limit the step takes
// without a field of the window's keeps its default.
struct WorksheetStepCheck {
  bool accepted = false;
  CommandMessage message = CommandMessage::kCount;  // the refusal, when not accepted
  std::optional<StepChoice> step;
};
[[nodiscard]] WorksheetStepCheck CheckWorksheetStep(const WorksheetChoices& choices);

// Checks the fields in window order (the step, its limits, problems and
// seed only for a pick). A field holds one or more ASCII digits whose
// value lies in its range.
[[nodiscard]] WorksheetCheck CheckWorksheetChoices(const WorksheetChoices& choices);

// The sheet command's request for checked choices: each list index stands
// for the entry of the window's list (the first for an index it has not);
// the step only for a pick.
[[nodiscard]] SheetRequest ToSheetRequest(const WorksheetRequest& request);

}  // namespace vestro
