// The worksheet window's fields as values: what each accepts at its bounds.
#include <gtest/gtest.h>

#include <limits>

#include "commands/worksheet_choices.h"

namespace vestro {
namespace {

TEST(WorksheetChoices, EveryFieldAcceptsItsBoundsAndCarriesItsValue) {
  WorksheetChoices low;
  low.m_strPickCount = "1";
  low.m_strSeed = "0";
  low.m_strColumns = "1";
  low.m_strPerPage = "1";
  low.m_strVersions = "1";
  low.m_strTitle = "小テスト";
  low.m_bNameLine = FALSE;
  WorksheetChoices high = low;
  high.m_strPickCount = "10000";
  high.m_strSeed = "18446744073709551615";
  high.m_strColumns = "4";
  high.m_strPerPage = "200";
  high.m_strVersions = "4";
  high.m_nPaper = 3;
  high.m_nOrientation = 1;
  high.m_nAnswers = 2;
  high.m_bMixedNumbers = TRUE;
  high.m_bSteps = TRUE;

  const WorksheetCheck a = CheckWorksheetChoices(low);
  ASSERT_TRUE(a.accepted);
  EXPECT_EQ(a.request.pickCount, 1);
  EXPECT_EQ(a.request.seed, 0u);
  EXPECT_EQ(a.request.columns, 1);
  EXPECT_EQ(a.request.perPage, 1);
  EXPECT_EQ(a.request.versions, 1);
  EXPECT_EQ(a.request.title, "小テスト");
  EXPECT_FALSE(a.request.nameLine);
  EXPECT_FALSE(a.request.fromInputFile);
  EXPECT_EQ(a.request.paper, 0);
  EXPECT_FALSE(a.request.landscape);
  EXPECT_EQ(a.request.answers, 0);

  const WorksheetCheck b = CheckWorksheetChoices(high);
  ASSERT_TRUE(b.accepted);
  EXPECT_EQ(b.request.pickCount, 10000);
  EXPECT_EQ(b.request.seed, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(b.request.columns, 4);
  EXPECT_EQ(b.request.perPage, 200);
  EXPECT_EQ(b.request.versions, 4);
  EXPECT_EQ(b.request.paper, 3);
  EXPECT_TRUE(b.request.landscape);
  EXPECT_EQ(b.request.answers, 2);
  EXPECT_TRUE(b.request.mixedNumbers);
  EXPECT_TRUE(b.request.steps);
}

TEST(WorksheetChoices, TheFirstRefusedFieldInWindowOrderNamesTheMessage) {
  WorksheetChoices choices;
  choices.m_strPickCount = "0";
  choices.m_strColumns = "9";
  EXPECT_EQ(CheckWorksheetChoices(choices).message, CommandMessage::kSheetCountField);
  choices.m_nSource = 1;  // the file's problems: the pick's fields are not read
  EXPECT_EQ(CheckWorksheetChoices(choices).message, CommandMessage::kSheetColumnsField);
}

}  // namespace
}  // namespace vestro
