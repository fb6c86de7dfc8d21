#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/problem_pick.h"
#include "sheet/sheet_options.h"
#include "sheet/sheet_texts.h"

namespace vestro {
namespace {

CliRequest Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "vestro-cli");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CliOptions, CommandsWithoutFlagsRunOnTheFormsDefaults) {
  const struct {
    const char* word;
    CliCommand command;
  } cases[] = {{"generate", CliCommand::kGenerate},
               {"convert", CliCommand::kConvert},
               {"mystery", CliCommand::kMystery}};
  for (const auto& c : cases) {
    const CliRequest request = Parse({c.word});
    EXPECT_EQ(request.command, c.command) << c.word;
    EXPECT_TRUE(request.settings == ProblemSettings{}) << c.word;
    EXPECT_EQ(request.error, "");
  }
}

TEST(CliOptions, EachFlagSetsItsSettings) {
  using Change = void (*)(ProblemSettings&);
  const struct {
    std::vector<const char*> args;
    Change change;
  } cases[] = {
      {{"generate", "-o", "out.csv"}, [](ProblemSettings& s) { s.m_strOutputFile = "out.csv"; }},
      {{"generate", "-o", "a", "-o", "b"}, [](ProblemSettings& s) { s.m_strOutputFile = "b"; }},
      {{"generate", "--denom1-max", "0020"}, [](ProblemSettings& s) { s.m_strDenom1Max = "0020"; }},
      {{"generate", "--denom1-max", ""}, [](ProblemSettings& s) { s.m_strDenom1Max = ""; }},
      {{"generate", "--denom1-max", "-3"}, [](ProblemSettings& s) { s.m_strDenom1Max = "-3"; }},
      {{"generate", "--denom1-max=5"}, [](ProblemSettings& s) { s.m_strDenom1Max = "5"; }},
      {{"generate", "--denom2-max", "12345"},
       [](ProblemSettings& s) { s.m_strDenom2Max = "12345"; }},
      {{"generate", "--common-denom-max", "30"},
       [](ProblemSettings& s) { s.m_strCommonDenomMax = "30"; }},
      {{"generate", "--prime-denom-max", "7 "},
       [](ProblemSettings& s) { s.m_strPrimeDenomMax = "7 "; }},
      {{"generate", "--ops", "add"}, [](ProblemSettings& s) { s.m_bSub = FALSE; }},
      {{"generate", "--ops", "sub,add"}, [](ProblemSettings&) {}},
      {{"generate", "--ops", ""}, [](ProblemSettings& s) { s.m_bAdd = s.m_bSub = FALSE; }},
      {{"generate", "--types", ""},
       [](ProblemSettings& s) {
         s.m_bSameDenom = s.m_bMultipleDenom = s.m_bProductDenom = s.m_bSmallerDenom = FALSE;
       }},
      {{"generate", "--types", "b,d,b"},
       [](ProblemSettings& s) { s.m_bSameDenom = s.m_bProductDenom = FALSE; }},
      {{"generate", "--types=c"},
       [](ProblemSettings& s) { s.m_bSameDenom = s.m_bMultipleDenom = s.m_bSmallerDenom = FALSE; }},
      {{"generate", "--reduce", "not-needed"},
       [](ProblemSettings& s) { s.m_bReduceNeeded = FALSE; }},
      {{"generate", "--reduce", "needed"},
       [](ProblemSettings& s) { s.m_bReduceNotNeeded = FALSE; }},
      {{"generate", "--compact"}, [](ProblemSettings& s) { s.m_bCompact = TRUE; }},
      {{"convert", "--answers", "-i", "in.csv", "-o", "out.txt"},
       [](ProblemSettings& s) {
         s.m_bShowAnswers = TRUE;
         s.m_strInputFile = "in.csv";
         s.m_strOutputFile = "out.txt";
       }},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const char* a : c.args) line += std::string(" '") + a + "'";
    SCOPED_TRACE(line);
    ProblemSettings expected;
    c.change(expected);
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.error, "");
    EXPECT_TRUE(request.settings == expected);
  }
}

TEST(CliOptions, UsageErrorsNameTheWordOrFlag) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"Generate"}, "unknown command 'Generate'"},
      {{"generate", "--bogus"}, "unknown flag '--bogus' for generate"},
      {{"generate", "-i", "in.csv"}, "unknown flag '-i' for generate"},
      {{"convert", "--compact"}, "unknown flag '--compact' for convert"},
      {{"mystery", "-o", "x"}, "unknown flag '-o' for mystery"},
      {{"generate", "stray"}, "unexpected argument 'stray' for generate"},
      {{"generate", "-o"}, "'-o' needs a value"},
      {{"generate", "-o=x"}, "unknown flag '-o=x' for generate"},
      {{"generate", "--ops"}, "'--ops' needs a value"},
      {{"generate", "--compact=yes"}, "'--compact' takes no value"},
      {{"generate", "--ops", "mul"}, "unknown word 'mul' in --ops (expected add, sub)"},
      {{"generate", "--types", "a,e"}, "unknown word 'e' in --types (expected a, b, c, d)"},
      {{"generate", "--types", "A"}, "unknown word 'A' in --types (expected a, b, c, d)"},
      {{"generate", "--types", "a,"}, "unknown word '' in --types (expected a, b, c, d)"},
      {{"generate", "--reduce", "needed,none"},
       "unknown word 'none' in --reduce (expected needed, not-needed)"},
  };
  for (const auto& c : cases) {
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.command, CliCommand::kUsageError) << c.error;
    EXPECT_EQ(request.error, c.error);
  }
}

TEST(CliOptions, HelpIsAskedForAnywhere) {
  const std::vector<const char*> cases[] = {
      {"--help"},
      {"-h"},
      {"generate", "--help"},
      {"convert", "-o", "x", "-h"},
      {"mystery", "--help"},
  };
  for (const auto& args : cases) EXPECT_EQ(Parse(args).command, CliCommand::kHelp) << args.size();
  // A value flag takes the next argument whatever it looks like.
  const CliRequest request = Parse({"generate", "-o", "--help"});
  EXPECT_EQ(request.command, CliCommand::kGenerate);
  EXPECT_EQ(request.settings.m_strOutputFile, "--help");
}

TEST(CliOptions, HelpShowsTheFormsDefaults) {
  const std::string help = HelpText();
  for (const char* shown :
       {"--denom1-max TEXT        largest denominator of the first fraction (default 20)",
        "--denom2-max TEXT        largest denominator of the second fraction (default 20)",
        "--common-denom-max TEXT  largest common denominator (default 81)",
        "--prime-denom-max TEXT   largest prime allowed as a denominator (default 10)",
        "(default add,sub)", "(default a,b,c,d)", "(default needed,not-needed)",
        "Exit status: 0 success or mystery, 1 the command reported a failure, 2 usage error."}) {
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
  }
  EXPECT_EQ(help.rfind(UsageText(), 0), 0u);
}

// The help states the limits the flags are checked against, the sheet's
// defaults and its texts, so that one changed in its one place shows here.
TEST(CliOptions, HelpNamesTheLimitsTheFlagsTake) {
  const std::string help = HelpText();
  EXPECT_NE(help.find("write N problems (" + std::to_string(kPickMin) + "-" + std::to_string(kPickMax) + ")"),
            std::string::npos);
  // The sheet's flags, where the build has the sheet (the Windows build
  // leaves the command out of its help).
  if (help.find("--columns") == std::string::npos) return;
  const SheetOptions defaults;
  for (const std::string& shown :
       {"columns of problems, 1 to " + std::to_string(kMaxSheetColumns) + " (default " +
            std::to_string(defaults.columns) + ")",
        "problems per page, 1 to " + std::to_string(kMaxPerPage) + " (default " +
            std::to_string(defaults.perPage) + ")",
        "marked " + std::string(SheetVersionMark(0)) + " to " +
            std::string(SheetVersionMark(kMaxSheetVersions - 1)) + ",",
        "the title (default " + std::string(Utf8(SheetJpText::kTitle)) + ")"}) {
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace vestro
