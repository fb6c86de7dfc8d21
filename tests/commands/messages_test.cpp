// The messages that state a range name the numbers the checks use: a limit
// changed in sheet/sheet_options.h without its message shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "commands/messages.h"
#include "commands/worksheet_choices.h"
#include "engine/step.h"
#include "sheet/sheet_options.h"

namespace vestro {
namespace {

template <typename Low, typename High>
std::string Range(Low low, High high) {
  return std::to_string(low) + "から" + std::to_string(high) + "まで";
}

TEST(CommandMessages, RangesNameTheSheetsLimits) {
  const struct {
    CommandMessage id;
    std::string named;
  } cases[] = {
      {CommandMessage::kSheetTooManyProblems, std::to_string(kMaxSheetProblems) + "問まで"},
      {CommandMessage::kSheetCountField, Range(1, kMaxSheetProblems)},
      {CommandMessage::kSheetSeedField, Range(0, std::numeric_limits<std::uint64_t>::max())},
      {CommandMessage::kSheetColumnsField, Range(1, kMaxSheetColumns)},
      {CommandMessage::kSheetPerPageField, Range(1, kMaxPerPage)},
      {CommandMessage::kSheetVersionsField, Range(1, kMaxSheetVersions)},
  };
  for (const auto& c : cases) {
    const std::string_view text = MessageText(c.id);
    EXPECT_NE(text.find(c.named), std::string_view::npos) << text;
  }
}

// The worksheet window's limit fields of a step: each message names its
// field and the range of every step that takes it, so that a range changed
// in the engine without its message shows here.
TEST(CommandMessages, StepLimitFieldsNameTheFieldAndItsRange) {
  EXPECT_STREQ(MessageText(CommandMessage::kStepDenomMaxField), "分母の最大は1から99までの整数でなければなりません。");
  EXPECT_STREQ(MessageText(CommandMessage::kStepWholeMaxField),
               "整数部分の最大は1から99までの整数でなければなりません。");
  EXPECT_STREQ(MessageText(CommandMessage::kStepFactorMaxField), "整数の最大は1から99までの整数でなければなりません。");
  EXPECT_STREQ(MessageText(CommandMessage::kStepCommonDenomMaxField),
               "通分後の分母の最大は2から9999までの整数でなければなりません。");
  for (const StepInfo* step : StepInfos()) {
    if (TakesFormLimits(*step)) continue;
    for (const WorksheetLimitField& field : WorksheetLimitFields()) {
      const StepLimitRange* range = FindStepLimit(*step, field.limit);
      if (range == nullptr) continue;
      const std::string_view text = MessageText(field.refused);
      EXPECT_NE(text.find(Range(range->low, range->high)), std::string_view::npos) << step->id << ": " << text;
    }
  }
}

// A program built without the practice page says so when asked for one.
TEST(CommandMessages, PracticePageMissingSaysTheProgramCannotMakeOne) {
  EXPECT_STREQ(MessageText(CommandMessage::kPracticePageMissing),
               "このプログラムには練習ページを作る機能がありません。");
}

// Filling a message never fails on its text: each %s takes the next
// argument, missing ones are nothing, and a text with no %s stays as it is
// whatever it is given (the worksheet window's counter line is filled so).
TEST(CommandMessages, FillingKeepsTextsWithoutPlaceholders) {
  EXPECT_EQ(FormatMessageText(CommandMessage::kSheetProblemCount, {"6674"}), "この設定の問題は 6674 問あります");
  EXPECT_EQ(FormatMessageText(CommandMessage::kSheetProblemCount, {}), "この設定の問題は  問あります");
  EXPECT_EQ(FormatMessageText(CommandMessage::kCreated, {"x", "y"}), "問題を作成しました。");
  EXPECT_EQ(FormatMessageText(CommandMessage::kPrintStopped, {"1"}), "印刷を中止しました。");
}

}  // namespace
}  // namespace vestro
