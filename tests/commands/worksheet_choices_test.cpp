// The worksheet window's fields as values: what each accepts at its bounds,
// and a step's limit fields following the step chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "commands/generate_args.h"
#include "commands/worksheet.h"
#include "commands/worksheet_choices.h"

namespace vestro {
namespace {

// Two choices at opposite ends of each field's accepted range; high copies low first, so both
// share the title and the unticked name line.
TEST(WorksheetChoices, EveryFieldAcceptsItsBoundsAndCarriesItsValue) {
  WorksheetChoices low;
  low.m_strPickCount = "1";
  low.m_strSeed = "0";
  low.m_strColumns = "1";
  low.m_strPerPage = "1";
  low.m_strVersions = "1";
  low.m_strTitle = "小テスト";
  low.m_bNameLine = false;
  WorksheetChoices high = low;
  high.m_strPickCount = "10000";
  // The largest std::uint64_t, so the seed field must read the full unsigned 64-bit range.
  high.m_strSeed = "18446744073709551615";
  high.m_strColumns = "4";
  high.m_strPerPage = "200";
  high.m_strVersions = "4";
  // List indices, not texts: paper 3, orientation 1 and answers 2 must reach the request as paper
  // 3, landscape true and answers 2.
  high.m_nPaper = 3;
  high.m_nOrientation = 1;
  high.m_nAnswers = 2;
  high.m_bMixedNumbers = true;
  high.m_bSteps = true;

  const WorksheetCheck a = CheckWorksheetChoices(low);
  ASSERT_TRUE(a.accepted);
  EXPECT_EQ(a.request.pickCount, 1);
  EXPECT_EQ(a.request.seed, 0u);
  EXPECT_EQ(a.request.columns, 1);
  EXPECT_EQ(a.request.perPage, 1);
  EXPECT_EQ(a.request.versions, 1);
  EXPECT_EQ(a.request.title, "小テスト");
  EXPECT_FALSE(a.request.nameLine);
  // With the source list untouched, the request does not come from the input file.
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

// The lists' entries, in the window's order, as the sheet's paper and
// answer place; an index the list has not (nothing chosen) is the first.
TEST(WorksheetChoices, EachListEntryStandsForItsSheetOption) {
  const SheetPaper papers[] = {SheetPaper::kA4, SheetPaper::kB5, SheetPaper::kA3, SheetPaper::kLetter};
  const SheetAnswers answers[] = {SheetAnswers::kPages, SheetAnswers::kInline, SheetAnswers::kNone};
  // From -1 (nothing chosen) through each real entry to past each list's end (4 for papers, 3 and
  // 4 for answers); every index outside a list must fall back to its first entry.
  for (int index = -1; index <= 4; ++index) {
    SCOPED_TRACE(index);
    WorksheetChoices choices;
    choices.m_nPaper = index;
    choices.m_nAnswers = index;
    const WorksheetCheck check = CheckWorksheetChoices(choices);
    ASSERT_TRUE(check.accepted);
    const SheetRequest sheet = ToSheetRequest(check.request);
    EXPECT_EQ(sheet.options.paper, index >= 0 && index < 4 ? papers[index] : SheetPaper::kA4);
    EXPECT_EQ(sheet.options.answers, index >= 0 && index < 3 ? answers[index] : SheetAnswers::kPages);
  }
}

TEST(WorksheetChoices, TheFirstRefusedFieldInWindowOrderNamesTheMessage) {
  WorksheetChoices choices;
  // Two refused fields at once: the count (0) comes before the columns (9) in window order, so the
  // count's message is the one reported.
  choices.m_strPickCount = "0";
  choices.m_strColumns = "9";
  EXPECT_EQ(CheckWorksheetChoices(choices).message, CommandMessage::kSheetCountField);
  choices.m_nSource = 1;  // the file's problems: the pick's fields are not read
  // With the pick's fields unread, the columns field is the first refusal left.
  EXPECT_EQ(CheckWorksheetChoices(choices).message, CommandMessage::kSheetColumnsField);
}

// The list's index of a step.
int IndexOf(std::string_view id) {
  // WorksheetStepIndex gives 0 for an unknown id, the same index as the form's settings, so 0 here
  // means the test names a step that does not exist.
  const int index = WorksheetStepIndex(id);
  EXPECT_NE(index, 0) << "no step " << id;
  return index;
}

// The four limit fields' texts: D, W, N, L.
std::vector<std::string> LimitTexts(const WorksheetChoices& c) {
  return {c.m_strDenomMax, c.m_strWholeMax, c.m_strFactorMax, c.m_strCommonDenomMax};
}

// Dereferences FindStep and FindStepLimit unchecked, so both the id and the limit must exist.
std::string DefaultOf(std::string_view id, StepLimit limit) {
  return std::to_string(FindStepLimit(*FindStep(id), limit)->byDefault);
}

TEST(WorksheetChoices, TheListIsTheFormsSettingsThenEveryStepByItsName) {
  // Index 0 is the form's settings and has no step; -1 and StepInfos().size() + 1 lie outside the
  // list.
  EXPECT_EQ(WorksheetStep(0), nullptr);
  EXPECT_EQ(WorksheetStep(-1), nullptr);
  EXPECT_EQ(WorksheetStep(static_cast<int>(StepInfos().size()) + 1), nullptr);
  ASSERT_NE(WorksheetStep(1), nullptr);
  EXPECT_EQ(WorksheetStep(1)->id, "3-1");
  EXPECT_EQ(WorksheetStep(10)->id, "4-6");
  EXPECT_EQ(WorksheetStepName(*WorksheetStep(10)), "4年 帯分数のひき算（くり下がりあり）");
  EXPECT_EQ(WorksheetStepIndex("4-6"), 10);
  EXPECT_EQ(WorksheetStepIndex("9-9"), 0);
  // Grade by grade, each name starting with its grade.
  int grade = 0;
  // grade starts at 0 so the first step passes; each later step must have no lower grade than the
  // one before.
  for (const StepInfo* step : WorksheetSteps()) {
    SCOPED_TRACE(step->id);
    EXPECT_GE(step->grade, grade);
    grade = step->grade;
    // rfind at position 0 can match only at the start, so a result of 0 means the name begins with
    // the grade, 年 and a space.
    EXPECT_EQ(WorksheetStepName(*step).rfind(std::to_string(step->grade) + "年 ", 0), 0u);
  }
}

// Every limit a step takes has its field in the window, or the step takes
// the form's four; so no step is left with a limit nobody can set.
TEST(WorksheetChoices, EveryStepsLimitsHaveAFieldOrAreTheForms) {
  for (const StepInfo* step : WorksheetSteps()) {
    SCOPED_TRACE(step->id);
    // Steps of the form's four limits are skipped: their limits come from the form's fields, not
    // the window's.
    if (TakesFormLimits(*step)) continue;
    for (const StepLimitRange& range : step->limits) {
      const auto fields = WorksheetLimitFields();
      // A limit passes when any window field stands for it; a failure prints the limit's flag.
      EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                              [&](const WorksheetLimitField& f) { return f.limit == range.limit; }))
          << range.flag;
    }
  }
  // Both ends of the form-limit group report true and the step just after it false.
  EXPECT_TRUE(TakesFormLimits(*FindStep("5-1")));
  EXPECT_TRUE(TakesFormLimits(*FindStep("5-4")));
  EXPECT_FALSE(TakesFormLimits(*FindStep("5-5")));
}

// A field the step takes keeps what it holds or gets the step's default;
// the others are emptied, and closed.
TEST(WorksheetChoices, TheLimitFieldsFollowTheStepChosen) {
  struct Case {
    const char* step;  // nullptr: the form's settings
    std::vector<std::string> before, after;  // D, W, N, L
  };
  // In the second case 4-6 takes D and W only: D keeps 20, the empty W gets the step's default,
  // and N's 7 and L's 50 are cleared. A taken field keeps even a text that would be refused, as
  // 5-7's x shows.
  const Case cases[] = {
      {"4-6", {"", "", "", ""}, {DefaultOf("4-6", StepLimit::kDenomMax), DefaultOf("4-6", StepLimit::kWholeMax), "", ""}},
      {"4-6", {"20", "", "7", "50"}, {"20", DefaultOf("4-6", StepLimit::kWholeMax), "", ""}},
      {"5-5", {"20", "5", "", ""}, {"20", "5", "", DefaultOf("5-5", StepLimit::kCommonDenomMax)}},
      {"5-7", {"x", "", "", "100"}, {"x", DefaultOf("5-7", StepLimit::kWholeMax), "", "100"}},
      {"6-1", {"8", "2", "", "60"}, {"8", "2", DefaultOf("6-1", StepLimit::kFactorMax), ""}},
      {"5-1", {"8", "2", "4", "60"}, {"", "", "", ""}},
      {nullptr, {"8", "2", "4", "60"}, {"", "", "", ""}},
  };
  // The field order of the Case vectors, so index k of after lines up with the limit passed to
  // WorksheetStepTakes.
  const StepLimit order[] = {StepLimit::kDenomMax, StepLimit::kWholeMax, StepLimit::kFactorMax,
                             StepLimit::kCommonDenomMax};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step ? c.step : "form");
    WorksheetChoices choices;
    choices.m_strDenomMax = c.before[0];
    choices.m_strWholeMax = c.before[1];
    choices.m_strFactorMax = c.before[2];
    choices.m_strCommonDenomMax = c.before[3];
    choices.m_nStep = c.step ? IndexOf(c.step) : 0;
    FollowWorksheetStep(choices);
    EXPECT_EQ(LimitTexts(choices), c.after);
    // A field is open exactly when the step takes its limit, which in these cases is exactly when
    // the field ends non-empty.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(WorksheetStepTakes(choices.m_nStep, order[k]), !c.after[k].empty()) << k;
  }
}

// The title the window proposed follows the choice; one typed stays.
TEST(WorksheetChoices, AProposedTitleFollowsTheStepAndATypedOneStays) {
  WorksheetChoices choices;
  // Starts from the window's proposed title, which the first FollowWorksheetStep call replaces
  // with the step's name.
  choices.m_strTitle = DefaultWorksheetTitle();
  choices.m_nStep = IndexOf("4-6");
  FollowWorksheetStep(choices);
  EXPECT_EQ(choices.m_strTitle, "4年 帯分数のひき算（くり下がりあり）");
  choices.m_nStep = IndexOf("3-1");
  FollowWorksheetStep(choices);
  EXPECT_EQ(choices.m_strTitle, "3年 同分母のたし算（答えが1より小さい）");
  // Back to the form's settings, the proposed title returns to the default.
  choices.m_nStep = 0;
  FollowWorksheetStep(choices);
  EXPECT_EQ(choices.m_strTitle, DefaultWorksheetTitle());
  // A typed title, even an empty one, is kept when a step is chosen.
  for (const char* typed : {"小テスト", ""}) {
    choices.m_strTitle = typed;
    choices.m_nStep = IndexOf("4-6");
    FollowWorksheetStep(choices);
    EXPECT_EQ(choices.m_strTitle, typed);
  }
}

// Each limit field at its step's bounds and just beyond them; a refusal
// names the field.
TEST(WorksheetChoices, AStepsLimitsAcceptTheirRangeAndARefusalNamesTheField) {
  struct Case {
    const char* step;
    // Pointer to the window field under test, so one loop body can set each of the four fields.
    std::string WorksheetChoices::*field;
    StepLimit limit;
    CommandMessage refused;
  };
  const Case cases[] = {
      {"4-6", &WorksheetChoices::m_strDenomMax, StepLimit::kDenomMax, CommandMessage::kStepDenomMaxField},
      {"4-6", &WorksheetChoices::m_strWholeMax, StepLimit::kWholeMax, CommandMessage::kStepWholeMaxField},
      {"6-1", &WorksheetChoices::m_strFactorMax, StepLimit::kFactorMax, CommandMessage::kStepFactorMaxField},
      {"5-5", &WorksheetChoices::m_strCommonDenomMax, StepLimit::kCommonDenomMax,
       CommandMessage::kStepCommonDenomMaxField},
  };
  for (const Case& c : cases) {
    const StepLimitRange& range = *FindStepLimit(*FindStep(c.step), c.limit);
    WorksheetChoices choices;
    choices.m_nStep = IndexOf(c.step);
    // The step's other taken fields get its defaults here, so only the field under test varies.
    FollowWorksheetStep(choices);
    // Both bounds are inclusive: the low and the high value each reach the request as the limit's
    // value.
    for (int value : {range.low, range.high}) {
      SCOPED_TRACE(std::string(c.step) + " " + std::to_string(value));
      choices.*c.field = std::to_string(value);
      const WorksheetCheck check = CheckWorksheetChoices(choices);
      ASSERT_TRUE(check.accepted);
      ASSERT_TRUE(check.request.step.has_value());
      EXPECT_EQ(check.request.step->id, c.step);
      EXPECT_EQ(check.request.step->limits[c.limit], value);
    }
    // Refused texts: one below the range, one above it, empty, full-width digits and a leading
    // space.
    for (const std::string& text : {std::to_string(range.low - 1), std::to_string(range.high + 1), std::string(),
                                    std::string("１０"), std::string(" 5")}) {
      SCOPED_TRACE(std::string(c.step) + " '" + text + "'");
      choices.*c.field = text;
      const WorksheetCheck check = CheckWorksheetChoices(choices);
      EXPECT_FALSE(check.accepted);
      EXPECT_EQ(check.message, c.refused);
      // CheckWorksheetStep must refuse each of these texts as well.
      EXPECT_FALSE(CheckWorksheetStep(choices).accepted);
    }
  }
}

TEST(WorksheetChoices, TheStepReachesTheSheetRequestOfAPickOnly) {
  WorksheetChoices choices;
  choices.m_nStep = IndexOf("4-6");
  FollowWorksheetStep(choices);
  choices.m_strDenomMax = "12";
  choices.m_strWholeMax = "4";
  // A step's limit comes before the pick's count in window order.
  choices.m_strPickCount = "0";
  // Both fields refused at once; the step's whole-number limit is the message reported.
  choices.m_strWholeMax = "0";
  EXPECT_EQ(CheckWorksheetChoices(choices).message, CommandMessage::kStepWholeMaxField);
  choices.m_strPickCount = "20";
  choices.m_strWholeMax = "4";

  const WorksheetCheck pick = CheckWorksheetChoices(choices);
  ASSERT_TRUE(pick.accepted);
  const SheetRequest sheet = ToSheetRequest(pick.request);
  ASSERT_TRUE(sheet.step.has_value());
  EXPECT_EQ(sheet.step->id, "4-6");
  // The typed 12 and 4 replace the step's defaults in the sheet request.
  EXPECT_EQ(sheet.step->limits[StepLimit::kDenomMax], 12);
  EXPECT_EQ(sheet.step->limits[StepLimit::kWholeMax], 4);

  // The file's problems take no step, and do not read its fields.
  choices.m_nSource = 1;
  // An unreadable D shows the step's fields are not read when the source is the file.
  choices.m_strDenomMax = "x";
  const WorksheetCheck file = CheckWorksheetChoices(choices);
  ASSERT_TRUE(file.accepted);
  EXPECT_FALSE(ToSheetRequest(file.request).step.has_value());

  // A step of the form's limits has none of its own: they are read from
  // the form as the sheet is made.
  choices.m_nSource = 0;
  choices.m_nStep = IndexOf("5-1");
  FollowWorksheetStep(choices);
  const WorksheetCheck described = CheckWorksheetChoices(choices);
  ASSERT_TRUE(described.accepted);
  ASSERT_TRUE(described.request.step.has_value());
  EXPECT_EQ(described.request.step->id, "5-1");
  // Every entry of the limits' value array is 0: none is filled from the window.
  for (int v : described.request.step->limits.value) EXPECT_EQ(v, 0);

  choices.m_nStep = 0;
  EXPECT_FALSE(CheckWorksheetChoices(choices).request.step.has_value());
}

// Steps 5-1 to 5-4 take the form's four limits: the form's fields are read
// as generate reads them, and refused with its messages.
TEST(WorksheetChoices, AStepOfTheFormsLimitsCountsAndRefusesWithTheForm) {
  // Builds the expected counter text from the step itself, formatting its count into the
  // problem-count message; a step MakeStep cannot make gives "no step", so the comparison fails.
  const auto counter = [](std::string_view id, const StepLimits& limits) {
    const std::unique_ptr<Step> step = MakeStep(id, limits);
    return step ? FormatMessageText(CommandMessage::kSheetProblemCount, {std::to_string(step->Count())})
                : std::string("no step");
  };
  // No limits of its own: the step's four come from the settings below.
  StepChoice chosen{"5-1", {}};
  ProblemSettings settings;
  settings.m_strDenom1Max = "6";
  settings.m_strDenom2Max = "8";
  settings.m_strCommonDenomMax = "24";
  settings.m_strPrimeDenomMax = "3";
  StepLimits limits;
  limits[StepLimit::kDenom1Max] = 6;
  limits[StepLimit::kDenom2Max] = 8;
  limits[StepLimit::kCommonDenomMax] = 24;
  limits[StepLimit::kPrimeDenomMax] = 3;
  // The step's counter reads the form's four fields as numbers, matching a 5-1 step made from the
  // same values directly, and differs from the form's own counter.
  EXPECT_EQ(WorksheetCounterText(settings, chosen), counter("5-1", limits));
  EXPECT_NE(WorksheetCounterText(settings, chosen), WorksheetCounterText(settings));

  struct Case {
    std::string ProblemSettings::*field;
    const char* text;
    std::string refusal;
  };
  // One refused field each: unreadable, too large, a prime limit of 1, and empty; the first two
  // carry generate's field messages, the last two the refused-limit texts.
  const Case cases[] = {
      {&ProblemSettings::m_strDenom1Max, "x", MessageText(CommandMessage::kDenom1Field)},
      {&ProblemSettings::m_strDenom2Max, "10000", MessageText(CommandMessage::kDenom2Field)},
      {&ProblemSettings::m_strPrimeDenomMax, "1", RefusedLimitText(RefusedLimit::kPrimeLimit)},
      {&ProblemSettings::m_strCommonDenomMax, "", RefusedLimitText(RefusedLimit::kCommonDenomMax)},
  };
  WorksheetRequest request;
  request.step = chosen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProblemSettings refused = settings;
    refused.*c.field = c.text;
    // A refused form field blanks the step's counter, and building the worksheet refuses with that
    // field's text.
    EXPECT_EQ(WorksheetCounterText(refused, chosen), "");
    const WorksheetBuild build = BuildWorksheet(refused, request);
    EXPECT_FALSE(build.accepted);
    EXPECT_EQ(build.message, c.refusal);
  }
}

TEST(WorksheetChoices, AStepsCounterIsTheProblemsItsLimitsAdmit) {
  const ProblemSettings settings;
  StepChoice chosen{"4-6", DefaultLimits(*FindStep("4-6"))};
  const std::string defaults = WorksheetCounterText(settings, chosen);
  const std::unique_ptr<Step> step = MakeStep("4-6", chosen.limits);
  ASSERT_NE(step, nullptr);
  // The counter is the count the step itself reports, set inside the fixed sentence.
  EXPECT_EQ(defaults, "この設定の問題は " + std::to_string(step->Count()) + " 問あります");
  // Lowering the denominator limit to 5 must change the counter's text.
  chosen.limits[StepLimit::kDenomMax] = 5;
  EXPECT_NE(WorksheetCounterText(settings, chosen), defaults);
  // No step chosen gives the form's own counter.
  EXPECT_EQ(WorksheetCounterText(settings, std::nullopt), WorksheetCounterText(settings));
}

}  // namespace
}  // namespace vestro
