// The worksheet window's maker: what it keeps from one change of the
// choices to the next never shows on the pages or in the count line, which
// stay those of the sheet command and the counter for the choices of the
// moment; its pages are drawn one at a time as the preview asks for them.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/messages.h"
#include "commands/sheet_command.h"
#include "commands/worksheet.h"
#include "engine/step.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/recording_exporter.h"

namespace vestro {
namespace {

// A page's texts with where they are drawn, one line each.
std::string TextsOf(const SheetPage& page) {
  std::string all = "page " + std::to_string(page.version) + " " + std::to_string(static_cast<int>(page.kind)) + "\n";
  for (const SheetText& t : page.texts) {
    all += std::to_string(t.x) + "," + std::to_string(t.y) + " " + std::to_string(t.size) + " " + t.text + "\n";
  }
  return all;
}

std::string TextsOf(const SheetLayout& layout) {
  std::string all;
  for (const SheetPage& page : layout.pages) all += TextsOf(page);
  return all;
}

// The sheet command's pages for request: its step given the form's limits
// when it takes them.
SheetPages CommandPages(const ProblemSettings& settings, const WorksheetRequest& request) {
  SheetRequest sheet = ToSheetRequest(request);
  std::string refusal;
  if (sheet.step) EXPECT_TRUE(ApplyFormLimits(settings, &*sheet.step, &refusal)) << refusal;
  return request.fromInputFile ? LayOutSheetFile(settings, sheet) : LayOutSheetPick(settings, sheet);
}

StepChoice Step(const char* id) { return {id, DefaultLimits(*FindStep(id))}; }

class WorksheetMakerTest : public CommandTest {
 protected:
  RecordingExporter exporter;
  WorksheetMaker maker;
};

// Choices changed one at a time, as in the window, some of them back to
// what they were: each sheet is the sheet command's for the same choices,
// whether the change picks again (seed, count, versions, step, limits) or
// only lays the same problems out anew (title, paper, answers, working).
TEST_F(WorksheetMakerTest, EachChangeLaysOutWhatTheSheetCommandLaysOut) {
  settings.m_strInputFile = folder / "problems.csv";
  WorksheetRequest request;
  request.seed = 1;
  const struct {
    const char* change;
    void (*apply)(WorksheetRequest&);
  } changes[] = {
      {"the first", [](WorksheetRequest&) {}},
      {"a title", [](WorksheetRequest& r) { r.title = "小テスト"; }},
      {"mixed numbers and the working", [](WorksheetRequest& r) { r.mixedNumbers = r.steps = true; }},
      {"a seed", [](WorksheetRequest& r) { r.seed = 2; }},
      {"the paper and columns", [](WorksheetRequest& r) { r.paper = 2, r.columns = 3; }},
      {"the seed back", [](WorksheetRequest& r) { r.seed = 1; }},
      {"a step", [](WorksheetRequest& r) { r.step = Step("4-6"); }},
      {"its denominators", [](WorksheetRequest& r) { r.step->limits[StepLimit::kDenomMax] = 12; }},
      {"no title: the step's", [](WorksheetRequest& r) { r.title.clear(); }},
      {"another step of the same limits", [](WorksheetRequest& r) { r.step->id = "4-5"; }},
      {"two versions", [](WorksheetRequest& r) { r.versions = 2; }},
      {"more problems", [](WorksheetRequest& r) { r.pickCount = 30; }},
      {"answers in place", [](WorksheetRequest& r) { r.answers = 1; }},
      {"a step of the form's limits", [](WorksheetRequest& r) { r.step = StepChoice{"5-2", {}}; }},
      {"the form's settings again", [](WorksheetRequest& r) { r.step.reset(); }},
      {"the input file", [](WorksheetRequest& r) { r.fromInputFile = true; }},
      {"the input file rewritten", [](WorksheetRequest&) {}},
  };
  WriteBytes(settings.m_strInputFile, "c,A,1,2,+,1,3\r\n");
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    c.apply(request);
    if (std::string(c.change) == "the input file rewritten") {
      WriteBytes(settings.m_strInputFile, "c,A,1,2,+,1,3\r\nd,A,7,12,+,11,18\r\n");
    }
    const WorksheetBuild build = maker.Build(settings, request);
    const SheetPages command = CommandPages(settings, request);
    ASSERT_TRUE(build.accepted) << build.message;
    ASSERT_TRUE(command.laidOut) << command.refusal;
    EXPECT_EQ(TextsOf(build.pages->GetLayout()), TextsOf(command.layout));
    EXPECT_EQ(build.pages->GetLayout().digitSize, command.layout.digitSize);
  }
}

// A refusal is the sheet command's, and the choices after it are laid out
// as ever.
TEST_F(WorksheetMakerTest, ARefusalIsTheSheetCommandsAndLeavesNothingBehind) {
  WorksheetRequest request;
  request.step = Step("4-6");
  request.step->limits[StepLimit::kDenomMax] = 2;  // no くり下がり below a denominator of 3
  const WorksheetBuild none = maker.Build(settings, request);
  EXPECT_FALSE(none.accepted);
  EXPECT_EQ(none.message, MessageText(CommandMessage::kSheetNoProblems));
  request.step = Step("4-6");
  request.perPage = 200;  // too many rows for the paper
  const WorksheetBuild small = maker.Build(settings, request);
  EXPECT_FALSE(small.accepted);
  EXPECT_EQ(small.message, MessageText(CommandMessage::kSheetTooSmall));
  request.perPage = 20;
  const WorksheetBuild build = maker.Build(settings, request);
  ASSERT_TRUE(build.accepted) << build.message;
  EXPECT_EQ(TextsOf(build.pages->GetLayout()), TextsOf(CommandPages(settings, request).layout));
}

// Pages asked for out of order, and again, are the pages of the whole
// layout; past the last there is none.
TEST_F(WorksheetMakerTest, PagesAreDrawnAsTheyAreAskedFor) {
  WorksheetRequest request;
  request.pickCount = 100;
  request.versions = 2;
  request.perPage = 10;
  const WorksheetBuild build = maker.Build(settings, request);
  ASSERT_TRUE(build.accepted) << build.message;
  const WorksheetPages& pages = *build.pages;
  ASSERT_EQ(pages.GetPageCount(), 40u);  // 10 pages and their key, twice
  std::vector<std::string> asked;
  const size_t order[] = {39, 0, 17, 18, 17, 0, 1, 2, 3, 39, 25};
  for (size_t k : order) asked.push_back(TextsOf(pages.GetPage(k)));
  EXPECT_THROW((void)pages.GetPage(40), std::out_of_range);
  const SheetLayout& layout = pages.GetLayout();
  ASSERT_EQ(layout.pages.size(), 40u);
  for (size_t k = 0; k < std::size(order); ++k) EXPECT_EQ(asked[k], TextsOf(layout.pages[order[k]])) << order[k];
  EXPECT_EQ(&pages.GetPage(5), &layout.pages[5]);
}

// The count line for steps and limits in turn, some counted before: each
// time the count of the step at those limits.
TEST_F(WorksheetMakerTest, TheCountLineIsTheStepsCountAtItsLimits) {
  const auto line = [](const StepChoice& step) {
    return FormatMessageText(CommandMessage::kSheetProblemCount,
                             {std::to_string(MakeStep(step.id, step.limits)->Count())});
  };
  StepChoice twelve = Step("4-6");
  twelve.limits[StepLimit::kDenomMax] = 12;
  StepChoice other = twelve;
  other.id = "4-5";
  const std::optional<StepChoice> asked[] = {Step("4-6"), twelve, Step("4-6"), other, twelve, std::nullopt, other};
  for (const auto& step : asked) {
    SCOPED_TRACE(step ? step->id + " " + std::to_string(step->limits[StepLimit::kDenomMax]) : "the form's");
    EXPECT_EQ(maker.CounterText(settings, step), step ? line(*step) : WorksheetCounterText(settings));
  }
  // A step of the form's limits counts at the form's values; refused ones
  // have no count.
  settings.m_strDenom2Max = "12";
  StepChoice form = Step("5-2");
  form.limits[StepLimit::kDenom2Max] = 12;
  EXPECT_EQ(maker.CounterText(settings, StepChoice{"5-2", {}}), line(form));
  settings.m_strDenom2Max = "x";
  EXPECT_EQ(maker.CounterText(settings, StepChoice{"5-2", {}}), "");
}

}  // namespace
}  // namespace vestro
