// A sheet of a curriculum step through the command layer: its versions are
// the step's picks, its default title the step's name, its footer the
// command that makes it again; the form's settings play no part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/messages.h"
#include "commands/sheet_command.h"
#include "engine/step.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/recording_exporter.h"
#include "tests/support/fixed_measurer.h"

namespace vestro {
namespace {

// Each page's texts with where they are drawn, one line each.
std::vector<std::string> TextsOf(const SheetLayout& layout) {
  std::vector<std::string> all;
  for (const SheetPage& page : layout.pages) {
    all.push_back("page " + std::to_string(page.version));
    for (const SheetText& t : page.texts) {
      all.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + std::to_string(t.size) +
                    " " + t.text);
    }
  }
  return all;
}

bool HasText(const SheetPage& page, const std::string& text) {
  for (const SheetText& t : page.texts) {
    if (t.text == text) return true;
  }
  return false;
}

SheetRequest StepRequest(const char* id) {
  SheetRequest sheet;
  sheet.step = StepChoice{id, DefaultLimits(*FindStep(id))};
  sheet.pickCount = 20;
  sheet.seed = 42;
  sheet.options.steps = true;
  return sheet;
}

class SheetStep : public CommandTest {
 protected:
  void RunCommand() override { RunSheet(settings, sheet); }

  RecordingExporter exporter;
  SheetRequest sheet = StepRequest("4-6");
};

constexpr char kName[] = "4年 帯分数のひき算（くり下がりあり）";
constexpr char kNote[] =
    "vestro-cli sheet --step 4-6 --denom-max 10 --whole-max 3 --pick 20 --seed 42 --versions 2";

// The pages are those of the step's picks, answered in every form, from
// consecutive seeds, titled by the step's name, with the command in the
// footer; a rejected field of the form changes nothing.
TEST_F(SheetStep, VersionsArePicksOfTheStepTitledByItsName) {
  sheet.versions = 2;
  settings.m_strDenom1Max = "x";
  const SheetPages pages = LayOutSheetPick(settings, sheet);
  ASSERT_TRUE(pages.laidOut) << pages.refusal;

  const std::unique_ptr<Step> step = MakeStep("4-6", sheet.step->limits);
  ASSERT_NE(step, nullptr);
  std::vector<SheetVersion> versions(2);
  for (int k = 0; k < 2; ++k) {
    for (const Problem& p : step->Pick(20, 42 + k)) versions[k].problems.push_back(SheetProblem{p, true});
    versions[k].mark = k;
    versions[k].footerNote = std::string(kNote) + (k ? " (B: seed 43)" : " (A: seed 42)");
  }
  SheetOptions options = sheet.options;
  options.title = kName;
  const SheetLayout expected = LayoutSheet(versions, options, FixedMeasurer());
  EXPECT_EQ(TextsOf(pages.layout), TextsOf(expected));
  ASSERT_EQ(pages.layout.pages.size(), 4u);  // A, its key, B, its key
  EXPECT_TRUE(HasText(pages.layout.pages[0], kName));
  EXPECT_TRUE(HasText(pages.layout.pages[3], std::string(kNote) + " (B: seed 43)"));
}

TEST_F(SheetStep, OneVersionsNoteIsTheCommandAlone) {
  const SheetPages pages = LayOutSheetPick(settings, sheet);
  ASSERT_TRUE(pages.laidOut) << pages.refusal;
  ASSERT_EQ(pages.layout.pages.size(), 2u);
  EXPECT_TRUE(HasText(pages.layout.pages[0],
                      "vestro-cli sheet --step 4-6 --denom-max 10 --whole-max 3 --pick 20 --seed 42"));
  // A step of other limits names them, in the step's order.
  sheet = StepRequest("5-2");
  sheet.step->limits[StepLimit::kDenom2Max] = 12;
  const SheetPages described = LayOutSheetPick(settings, sheet);
  ASSERT_TRUE(described.laidOut) << described.refusal;
  EXPECT_TRUE(HasText(described.layout.pages[0],
                      "vestro-cli sheet --step 5-2 --denom1-max 20 --denom2-max 12 "
                      "--common-denom-max 81 --prime-denom-max 10 --pick 20 --seed 42"));
}

TEST_F(SheetStep, ATitleOfItsOwnIsKept) {
  sheet.options.title = "小テスト";
  const SheetPages pages = LayOutSheetPick(settings, sheet);
  ASSERT_TRUE(pages.laidOut) << pages.refusal;
  EXPECT_TRUE(HasText(pages.layout.pages[0], "小テスト"));
  EXPECT_FALSE(HasText(pages.layout.pages[0], kName));
}

// Limits that admit no problem of the step: the sheet is refused as having
// none, and nothing is written.
TEST_F(SheetStep, AStepWithNoProblemIsRefused) {
  sheet.step->limits[StepLimit::kDenomMax] = 2;  // くり下がり needs a denominator of 3 or more
  const SheetPages pages = LayOutSheetPick(settings, sheet);
  EXPECT_FALSE(pages.laidOut);
  EXPECT_EQ(pages.refusal, MessageText(CommandMessage::kSheetNoProblems));

  settings.m_strOutputFile = folder / "sheet.pdf";
  EXPECT_EQ(Run(), Messages{MessageText(CommandMessage::kSheetNoProblems)});
  EXPECT_FALSE(Exists(settings.m_strOutputFile));
}

// RunSheet writes what LayOutSheetPick lays out, under the step's name; a
// compact input file takes the place of the step.
TEST_F(SheetStep, RunSheetWritesTheStepsSheetUnlessAFileIsNamed) {
  settings.m_strOutputFile = folder / "sheet.pdf";
  EXPECT_EQ(Run(), Messages{MessageText(CommandMessage::kCreated)});
  EXPECT_EQ(ReadBytes(settings.m_strOutputFile), "%PDF");
  EXPECT_EQ(exporter.title_, kName);
  EXPECT_EQ(exporter.pages_, 2u);

  settings.m_strInputFile = folder / "problems.csv";
  WriteBytes(settings.m_strInputFile, "c,A,1,2,+,1,3\r\n");
  settings.m_strOutputFile = folder / "file.pdf";
  EXPECT_EQ(Run(), Messages{MessageText(CommandMessage::kCreated)});
  EXPECT_EQ(exporter.title_, "分数のたし算・ひき算");
  SheetRequest plain;
  plain.options.steps = true;
  ASSERT_TRUE(LayOutSheetFile(settings, sheet).laidOut);
  EXPECT_EQ(TextsOf(LayOutSheetFile(settings, sheet).layout), TextsOf(LayOutSheetFile(settings, plain).layout));
}

}  // namespace
}  // namespace vestro

namespace vestro {
namespace {

// A file Excel saved as 「CSV UTF-8」 begins with a byte-order mark: its
// first problem is on the sheet all the same, as in the file without it.
TEST_F(SheetStep, AByteOrderMarkIsNoPartOfTheFirstProblem) {
  SheetRequest plain;
  settings.m_strInputFile = folder / "plain.csv";
  WriteBytes(settings.m_strInputFile, "a,C,1,2,+,1,2\r\nc,A,1,2,+,1,3\r\n");
  const SheetPages without = LayOutSheetFile(settings, plain);
  settings.m_strInputFile = folder / "excel.csv";
  WriteBytes(settings.m_strInputFile, "\xEF\xBB\xBF" "a,C,1,2,+,1,2\r\nc,A,1,2,+,1,3\r\n");
  const SheetPages with = LayOutSheetFile(settings, plain);
  ASSERT_TRUE(without.laidOut);
  ASSERT_TRUE(with.laidOut);
  ASSERT_EQ(with.layout.pages.size(), without.layout.pages.size());
  EXPECT_EQ(with.layout.pages[0].cells.size(), 2u);
  EXPECT_EQ(TextsOf(with.layout), TextsOf(without.layout));
}

}  // namespace
}  // namespace vestro
