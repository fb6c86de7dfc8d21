// A picked sheet, asked for on the command line and in the worksheet
// window: the same request gives the same pages, and each page's footer
// names the flags and the seed that make it again.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "commands/sheet_command.h"
#include "sheet/sheet_exporter.h"
#include "commands/worksheet.h"
#include "commands/worksheet_choices.h"
#include "tests/support/recording_exporter.h"

namespace vestro {
namespace {

// Every item of every page, one line each, for comparing two layouts.
std::string Items(const SheetLayout& layout) {
  std::ostringstream out;
  for (const SheetPage& page : layout.pages) {
    out << "page " << page.width << "x" << page.height << " kind " << static_cast<int>(page.kind)
        << " version " << page.version << "\n";
    for (const SheetText& t : page.texts) {
      out << "text " << t.x << "," << t.y << " " << t.size << " " << static_cast<int>(t.font) << " "
          << static_cast<int>(t.ink) << " " << t.text << "\n";
    }
    for (const SheetLine& l : page.lines) {
      out << "line " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2 << " " << l.width << "\n";
    }
    for (const SheetBox& b : page.boxes) {
      out << "box " << b.rect.x << "," << b.rect.y << " " << b.rect.width << "x" << b.rect.height << "\n";
    }
    for (size_t k = 0; k < page.cells.size(); ++k) {
      out << "cell " << page.labels.at(k) << " " << page.cells[k].x << "," << page.cells[k].y << "\n";
    }
  }
  return out.str();
}

// Every text of the pages of one version, joined.
std::string TextsOf(const SheetLayout& layout, int version) {
  std::string all;
  for (const SheetPage& page : layout.pages) {
    if (page.version != version) continue;
    for (const SheetText& t : page.texts) all += t.text + "\n";
  }
  return all;
}

CliRequest Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "vestro-cli");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(SheetPick, TheWindowAndTheCommandLineLayOutTheSamePages) {
  RecordingExporter exporter;
  const CliRequest cli = Parse({"sheet", "-o", "out.pdf", "--denom1-max", "12", "--ops", "sub",
                                "--pick", "7", "--seed", "41", "--versions", "2", "--paper", "b5",
                                "--columns", "3", "--answers", "inline"});
  ASSERT_EQ(cli.error, "");
  const SheetPages command = LayOutSheetPick(cli.settings, cli.sheet);
  ASSERT_TRUE(command.laidOut) << command.refusal;

  ProblemSettings form;
  form.m_strDenom1Max = "12";
  form.m_bAdd = false;
  WorksheetChoices choices;
  choices.m_strPickCount = "7";
  choices.m_strSeed = "41";
  choices.m_strVersions = "2";
  choices.m_nPaper = 1;
  choices.m_strColumns = "3";
  choices.m_nAnswers = 1;
  const WorksheetCheck check = CheckWorksheetChoices(choices);
  ASSERT_TRUE(check.accepted);
  const WorksheetBuild window = BuildWorksheet(form, check.request);
  ASSERT_TRUE(window.accepted) << window.message;

  EXPECT_EQ(Items(window.pages->GetLayout()), Items(command.layout));
  const std::string flags =
      "vestro-cli sheet --denom1-max 12 --denom2-max 20 --common-denom-max 81 --prime-denom-max 10 "
      "--ops sub --types a,b,c,d --reduce needed,not-needed --pick 7 --seed 41 --versions 2";
  for (int v = 0; v < 2; ++v) {
    const std::string note = flags + " (" + (v ? "B" : "A") + ": seed " + std::to_string(41 + v) + ")";
    EXPECT_NE(TextsOf(window.pages->GetLayout(), v).find(note), std::string::npos)
        << TextsOf(window.pages->GetLayout(), v);
  }
}

// A single version: the note is the command without --versions, with the
// form's fields as they are typed.
TEST(SheetPick, AWindowPicksFooterNamesTheFormsFieldsAndTheSeed) {
  RecordingExporter exporter;
  ProblemSettings form;
  form.m_strDenom2Max = "0015";
  form.m_bReduceNeeded = false;
  form.m_bSameDenom = false;
  form.m_bCompact = true;         // not the sheet's concern
  form.m_strInputFile = "x.csv";  // a pick reads no file
  WorksheetChoices choices;
  choices.m_strPickCount = "5";
  choices.m_strSeed = "18446744073709551615";
  const WorksheetCheck check = CheckWorksheetChoices(choices);
  ASSERT_TRUE(check.accepted);
  const WorksheetBuild build = BuildWorksheet(form, check.request);
  ASSERT_TRUE(build.accepted) << build.message;
  const std::string texts = TextsOf(build.pages->GetLayout(), 0);
  EXPECT_NE(texts.find("vestro-cli sheet --denom1-max 20 --denom2-max 0015 --common-denom-max 81 "
                       "--prime-denom-max 10 --ops add,sub --types b,c,d --reduce not-needed "
                       "--pick 5 --seed 18446744073709551615"),
            std::string::npos)
      << texts;
  EXPECT_EQ(texts.find("--versions"), std::string::npos) << texts;
}

}  // namespace
}  // namespace vestro
