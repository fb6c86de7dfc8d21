/*
 * Tests the command-line parser and its help text. Each case is an argument list that Parse hands
 * to ParseCommandLine, and the test checks the returned CliRequest: its command, exact error text,
 * form settings, step choice, sheet options and practice request. The expected form settings are a
 * default ProblemSettings with the case's own change applied, so a case names only what its flags
 * alter. The help tests build their expected text from the constants and step tables the parser
 * uses, so a limit or default changed in its one place has to show up in the help too. The step
 * tests walk StepInfos rather than listing limits by hand, so a step or limit added to the table
 * is covered without a new case.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/problem_pick.h"
#include "engine/step.h"
#include "sheet/sheet_options.h"
#include "sheet/sheet_texts.h"
#include "tests/web/page_request.h"
#include "web/practice_request.h"

namespace vestro {
namespace {

// The vector is taken by value, so putting the program name in front leaves the caller's list
// alone, and ParseCommandLine gets an argc and argv shaped as main receives them.
CliRequest Parse(std::vector<const char*> args) {
  // The cases list only the words after the program name; an empty case therefore reaches the
  // parser as the program name alone, which gives "no command given".
  args.insert(args.begin(), "vestro-cli");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// The arguments as a command line, for a trace.
std::string Line(const std::vector<const char*>& args) {
  // Each argument gets a leading space and no quotes, so {"count", "--step", "4-6"} becomes "
  // count --step 4-6". An empty argument shows only as a doubled space.
  std::string line;
  for (const char* a : args) line += std::string(" ") + a;
  return line;
}

// A bare command word has to leave every field at ProblemSettings' defaults and report no error.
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
    // The comparison goes through operator==, so a failure reports only false and not which field
    // differs.
    EXPECT_TRUE(request.settings == ProblemSettings{}) << c.word;
    EXPECT_EQ(request.error, "");
  }
}

// Each case's change is a captureless lambda, which converts to this plain function pointer; it
// edits a default ProblemSettings into what the flags should produce.
TEST(CliOptions, EachFlagSetsItsSettings) {
  using Change = void (*)(ProblemSettings&);
  // The text fields are kept as given and are not read as numbers here: "0020", "", "-3" and "7 "
  // all pass through unchanged. A repeated -o keeps its last value. The --ops and --types lists
  // name what stays on, and everything left out is switched off, so "b,d,b" clears a and c, and
  // "sub,add" changes nothing.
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
      {{"generate", "--ops", "add"}, [](ProblemSettings& s) { s.m_bSub = false; }},
      {{"generate", "--ops", "sub,add"}, [](ProblemSettings&) {}},
      {{"generate", "--ops", ""}, [](ProblemSettings& s) { s.m_bAdd = s.m_bSub = false; }},
      {{"generate", "--types", ""},
       [](ProblemSettings& s) {
         s.m_bSameDenom = s.m_bMultipleDenom = s.m_bProductDenom = s.m_bSmallerDenom = false;
       }},
      {{"generate", "--types", "b,d,b"},
       [](ProblemSettings& s) { s.m_bSameDenom = s.m_bProductDenom = false; }},
      {{"generate", "--types=c"},
       [](ProblemSettings& s) { s.m_bSameDenom = s.m_bMultipleDenom = s.m_bSmallerDenom = false; }},
      {{"generate", "--reduce", "not-needed"},
       [](ProblemSettings& s) { s.m_bReduceNeeded = false; }},
      {{"generate", "--reduce", "needed"},
       [](ProblemSettings& s) { s.m_bReduceNotNeeded = false; }},
      {{"generate", "--compact"}, [](ProblemSettings& s) { s.m_bCompact = true; }},
      {{"convert", "--answers", "-i", "in.csv", "-o", "out.txt"},
       [](ProblemSettings& s) {
         s.m_bShowAnswers = true;
         s.m_strInputFile = "in.csv";
         s.m_strOutputFile = "out.txt";
       }},
  };
  for (const auto& c : cases) {
    std::string line;
    // Each argument is wrapped in single quotes so that values such as "" and "7 " can be seen in
    // the trace, where Line would hide them.
    for (const char* a : c.args) line += std::string(" '") + a + "'";
    SCOPED_TRACE(line);
    // Start from the defaults and apply only this case's change, so every field the case does not
    // name must come out as its default.
    ProblemSettings expected;
    c.change(expected);
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.error, "");
    EXPECT_TRUE(request.settings == expected);
  }
}

// Command words are case-sensitive, and only long flags split at '='. That makes "-o=x" an unknown
// flag while "--denom1-max=5" works. A trailing comma in a list counts as an empty word and is
// refused by name.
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
    // The expected message is streamed with the failure so that a wrong command also shows which
    // case produced it.
    EXPECT_EQ(request.command, CliCommand::kUsageError) << c.error;
    EXPECT_EQ(request.error, c.error);
  }
}

// -h or --help anywhere after the command, even after other flags and values, turns the request
// into kHelp.
TEST(CliOptions, HelpIsAskedForAnywhere) {
  const std::vector<const char*> cases[] = {
      {"--help"},
      {"-h"},
      {"generate", "--help"},
      {"convert", "-o", "x", "-h"},
      {"mystery", "--help"},
  };
  // The failure names the case only by its argument count. Two cases share a count of 2, so it
  // narrows the search without pinning down the case.
  for (const auto& args : cases) EXPECT_EQ(Parse(args).command, CliCommand::kHelp) << args.size();
  // A value flag takes the next argument whatever it looks like.
  const CliRequest request = Parse({"generate", "-o", "--help"});
  // Because -o takes "--help" as its value, the command stays kGenerate and the text lands in the
  // output file field.
  EXPECT_EQ(request.command, CliCommand::kGenerate);
  EXPECT_EQ(request.settings.m_strOutputFile, "--help");
}

// The lines for the four limit flags, with their defaults of 20, 20, 81 and 10, must appear word
// for word, column padding included.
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
  // rfind starting at position 0 can only match at position 0, so this checks that the help begins
  // with the usage text.
  EXPECT_EQ(help.rfind(UsageText(), 0), 0u);
}

// The help states the limits the flags are checked against, the sheet's
// defaults and its texts, so that one changed in its one place shows here.
TEST(CliOptions, HelpNamesTheLimitsTheFlagsTake) {
  const std::string help = HelpText();
  // The expected text is built from kPickMin and kPickMax, so changing either constant without
  // updating the help fails here.
  EXPECT_NE(help.find("write N problems (" + std::to_string(kPickMin) + "-" + std::to_string(kPickMax) + ")"),
            std::string::npos);
  EXPECT_NE(help.find("practice: N problems on the page (" + std::to_string(kPickMin) + "-" +
                      std::to_string(kPracticePickMax) + ")"),
            std::string::npos);
  EXPECT_NE(help.find("problems --pick N picks (default " + std::to_string(kPracticeDefaultPick) + ")"),
            std::string::npos);
  // The sheet's flags, where the build has the sheet (the Windows build
  // leaves the command out of its help).
  if (help.find("--columns") == std::string::npos) return;
  // A default-constructed SheetOptions supplies the columns and perPage defaults that the help has
  // to state.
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

// The step's default limits, each of changes then set.
StepChoice ChoiceOf(const char* id, std::vector<std::pair<StepLimit, int>> changes = {}) {
  // Start from the step's own default limits, then apply each change in turn. Only ids of existing
  // steps are passed, because FindStep's result is dereferenced directly.
  StepChoice choice{id, DefaultLimits(*FindStep(id))};
  for (const auto& [limit, value] : changes) choice.limits[limit] = value;
  return choice;
}

// Two choices match when the ids are equal and every entry of the limits array is equal, compared
// element by element.
bool SameChoice(const StepChoice& a, const StepChoice& b) {
  return a.id == b.id && std::equal(std::begin(a.limits.value), std::end(a.limits.value),
                                    std::begin(b.limits.value));
}

// With --step the limit flags are the step's, in any order, the last one
// given winning; the form's fields keep their defaults. Without it the
// form's four limits are the form's, as before.
TEST(CliOptions, StepTakesItsLimitsFromTheLimitFlags) {
  // The second case gives --denom-max twice, 5 and then 7, so 7 must win, and it puts --step in
  // the middle in its '=' form. The third shows that with --step the form's four limit flags
  // become the step's limits, read as numbers, so "0013" is stored as 13.
  const struct {
    std::vector<const char*> args;
    CliCommand command;
    std::optional<StepChoice> step;
  } cases[] = {
      {{"count", "--step", "4-6"}, CliCommand::kCount, ChoiceOf("4-6")},
      {{"count", "--denom-max", "5", "--step=4-6", "--whole-max=99", "--denom-max", "7"},
       CliCommand::kCount,
       ChoiceOf("4-6", {{StepLimit::kDenomMax, 7}, {StepLimit::kWholeMax, 99}})},
      {{"problems", "--step", "5-1", "--denom1-max", "0", "--denom2-max", "9999",
        "--common-denom-max", "2", "--prime-denom-max", "0013"},
       CliCommand::kProblems,
       ChoiceOf("5-1", {{StepLimit::kDenom1Max, 0},
                        {StepLimit::kDenom2Max, 9999},
                        {StepLimit::kCommonDenomMax, 2},
                        {StepLimit::kPrimeDenomMax, 13}})},
      {{"problems", "--step", "5-5", "--common-denom-max", "9999", "--denom-max", "1"},
       CliCommand::kProblems,
       ChoiceOf("5-5", {{StepLimit::kCommonDenomMax, 9999}, {StepLimit::kDenomMax, 1}})},
      {{"sheet", "--step", "6-1", "--factor-max", "2", "--columns", "1"}, CliCommand::kSheet,
       ChoiceOf("6-1", {{StepLimit::kFactorMax, 2}})},
      {{"count", "--denom1-max", "7"}, CliCommand::kCount, std::nullopt},
      {{"units"}, CliCommand::kUnits, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Line(c.args));
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.error, "");
    EXPECT_EQ(request.command, c.command);
    ASSERT_EQ(request.step.has_value(), c.step.has_value());
    ProblemSettings settings;
    // Without --step, the only setting a case changes is count's --denom1-max, which is kept as
    // the text "7".
    if (!c.step) {
      if (c.command == CliCommand::kCount) settings.m_strDenom1Max = "7";
      EXPECT_TRUE(request.settings == settings);
      continue;
    }
    EXPECT_TRUE(SameChoice(*request.step, *c.step));
    // With --step, the form's fields stay at their defaults even when the flags used carry the
    // form's names.
    EXPECT_TRUE(request.settings == settings);
    // Only the sheet command copies the step choice into its sheet request, and that copy must
    // match too.
    EXPECT_EQ(request.sheet.step.has_value(), c.command == CliCommand::kSheet);
    if (request.sheet.step) {
      EXPECT_TRUE(SameChoice(*request.sheet.step, *c.step));
    }
  }
  // Under --step the sheet's own flags still reach the sheet options, so --columns 1 gives one
  // column.
  EXPECT_EQ(Parse({"sheet", "--step", "6-1", "--columns", "1"}).sheet.options.columns, 1);
}

// Every limit of every step has its flag, which takes the ends of the
// limit's range and refuses what lies beyond them.
TEST(CliOptions, EveryStepsLimitsAreFlagsCheckedAgainstTheirRanges) {
  // Each limit of each step is tried at both ends of its range, which must be accepted and stored,
  // and one beyond each end, which must be refused.
  for (const StepInfo* info : StepInfos()) {
    for (const StepLimitRange& range : info->limits) {
      const std::string id(info->id);
      SCOPED_TRACE(id + " " + range.flag);
      for (const int value : {range.low, range.high}) {
        const std::string text = std::to_string(value);
        // Accepted values are tried under count and refused ones under problems, so range checking
        // is exercised for both commands.
        const CliRequest request = Parse({"count", "--step", id.c_str(), range.flag, text.c_str()});
        EXPECT_EQ(request.error, "");
        ASSERT_TRUE(request.step.has_value());
        EXPECT_EQ(request.step->limits[range.limit], value);
      }
      for (const int value : {range.low - 1, range.high + 1}) {
        const std::string text = std::to_string(value);
        // The message is built from the range, so a range of 1 to 99 with input 100 gives
        // "--denom-max takes a whole number from 1 to 99, not '100'".
        EXPECT_EQ(Parse({"problems", "--step", id.c_str(), range.flag, text.c_str()}).error,
                  std::string(range.flag) + " takes a whole number from " +
                      std::to_string(range.low) + " to " + std::to_string(range.high) + ", not '" +
                      text + "'");
      }
    }
  }
}

// Step limit values must be exact whole numbers, so " 5" is refused, unlike the form's text
// fields. "4-06" is not taken as "4-6". A limit flag needs --step and must belong to that step.
// The form-only flags, -i among them, cannot be combined with --step. For problems, --seed needs
// --pick, and --pick goes up to 100000.
TEST(CliOptions, StepUsageErrorsNameTheStepOrFlag) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"problems"}, "'problems' needs '--step'"},
      {{"problems", "--denom-max", "5"}, "'problems' needs '--step'"},
      {{"problems", "--step"}, "'--step' needs a value"},
      {{"problems", "--step", "9-9"}, "unknown step '9-9' (see vestro-cli units)"},
      {{"count", "--step", ""}, "unknown step '' (see vestro-cli units)"},
      {{"sheet", "--step", "4-06"}, "unknown step '4-06' (see vestro-cli units)"},
      {{"problems", "--step", "4-6", "--denom-max", "100"},
       "--denom-max takes a whole number from 1 to 99, not '100'"},
      {{"problems", "--step", "4-6", "--denom-max", " 5"},
       "--denom-max takes a whole number from 1 to 99, not ' 5'"},
      {{"problems", "--step", "4-6", "--whole-max="},
       "--whole-max takes a whole number from 1 to 99, not ''"},
      {{"count", "--step", "4-6", "--common-denom-max", "60"}, "4-6 takes no --common-denom-max"},
      {{"sheet", "--denom2-max", "5", "--step", "5-6"}, "5-6 takes no --denom2-max"},
      {{"count", "--step", "5-2", "--denom-max", "5"}, "5-2 takes no --denom-max"},
      {{"count", "--denom-max", "5"}, "'--denom-max' needs '--step'"},
      {{"sheet", "--whole-max", "5"}, "'--whole-max' needs '--step'"},
      {{"count", "--step", "4-6", "--bytes"}, "'--bytes' does not go with '--step'"},
      {{"count", "--ops", "add", "--step", "4-6"}, "'--ops' does not go with '--step'"},
      {{"sheet", "--step", "4-6", "--types", "a"}, "'--types' does not go with '--step'"},
      {{"sheet", "--step", "4-6", "-i", "in.csv"}, "'-i' does not go with '--step'"},
      {{"problems", "--step", "4-6", "--seed", "5"}, "'--seed' needs '--pick'"},
      {{"problems", "--step", "4-6", "--pick", "100001"},
       "--pick takes a whole number from 1 to 100000, not '100001'"},
      {{"problems", "--step", "4-6", "--ops", "add"}, "unknown flag '--ops' for problems"},
      {{"problems", "--step", "4-6", "-i", "in.csv"}, "unknown flag '-i' for problems"},
      {{"generate", "--step", "4-6"}, "unknown flag '--step' for generate"},
      {{"generate", "--denom-max", "5"}, "unknown flag '--denom-max' for generate"},
      {{"units", "--step", "4-6"}, "unknown flag '--step' for units"},
      {{"units", "4-6"}, "unexpected argument '4-6' for units"},
  };
  for (const auto& c : cases) {
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.command, CliCommand::kUsageError) << c.error;
    EXPECT_EQ(request.error, c.error);
  }
}

// The page's request: the step with its limits as problems takes them,
// a pick of 10 unless --pick says (at most 100, where problems takes
// 100000), the seed, which needs no --pick, and the title as its name.
TEST(CliOptions, PracticeIsAPageRequestOfAStep) {
  using testing::PageRequest;
  // PageRequest takes the step id, limit changes, pick, seed and title. With no --pick the pick is
  // 10; with no --seed the seed is 0 and hasSeed is false. The largest 64-bit seed is accepted,
  // and the title may be empty or non-ASCII.
  const struct {
    std::vector<const char*> args;
    PracticeRequest page;
    bool hasSeed;
  } cases[] = {
      {{"practice", "--step", "4-6", "-o", "p.html"}, PageRequest("4-6", {}, 10, 0, ""), false},
      {{"practice", "-o", "p.html", "--whole-max", "2", "--step=4-6", "--denom-max", "7", "--pick", "100",
        "--seed", "42", "--title", "3年2組 ひき算"},
       PageRequest("4-6", {{StepLimit::kDenomMax, 7}, {StepLimit::kWholeMax, 2}}, 100, 42, "3年2組 ひき算"),
       true},
      {{"practice", "--step", "5-1", "--denom1-max", "12", "--prime-denom-max", "0007", "--pick=1"},
       PageRequest("5-1", {{StepLimit::kDenom1Max, 12}, {StepLimit::kPrimeDenomMax, 7}}, 1, 0, ""), false},
      {{"practice", "--step", "6-6", "--factor-max", "99", "--seed", "18446744073709551615", "--title", ""},
       PageRequest("6-6", {{StepLimit::kFactorMax, 99}}, 10, 18446744073709551615u, ""), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Line(c.args));
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.error, "");
    EXPECT_EQ(request.command, CliCommand::kPractice);
    // The block holds every field of the request, the step's limits among them.
    EXPECT_EQ(PracticeRequestJson(request.practice), PracticeRequestJson(c.page));
    EXPECT_EQ(request.hasSeed, c.hasSeed);
    // Every request the parser builds for practice must also pass the page's own validation.
    EXPECT_TRUE(ValidPracticeRequest(request.practice));
  }
  // For practice, -o still goes into the form's output file field, not into the page request.
  EXPECT_EQ(Parse({"practice", "--step", "4-6", "-o", "p.html"}).settings.m_strOutputFile, "p.html");
  // problems accepts a pick of 101, which practice refuses, because its limit is 100000 rather
  // than 100.
  EXPECT_EQ(Parse({"problems", "--step", "4-6", "--pick", "101"}).pickCount, 101u);
}

// Practice limits --pick to 1 through 100 and rejects the whole of "10x" rather than reading 10.
// --seed covers the full unsigned 64-bit range, so "-1" is refused. --title exists only for
// practice, and a near miss such as --steps is an unknown flag.
TEST(CliOptions, PracticeUsageErrorsNameTheStepOrFlag) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"practice"}, "'practice' needs '--step'"},
      {{"practice", "--pick", "5", "-o", "p.html"}, "'practice' needs '--step'"},
      {{"practice", "--denom1-max", "5"}, "'practice' needs '--step'"},
      {{"practice", "--step", "9-9"}, "unknown step '9-9' (see vestro-cli units)"},
      {{"practice", "--step", "4-6", "--pick", "101"}, "--pick takes a whole number from 1 to 100, not '101'"},
      {{"practice", "--step", "4-6", "--pick", "0"}, "--pick takes a whole number from 1 to 100, not '0'"},
      {{"practice", "--step", "4-6", "--pick", "10x"}, "--pick takes a whole number from 1 to 100, not '10x'"},
      {{"practice", "--step", "4-6", "--seed", "-1"},
       "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"practice", "--step", "4-6", "--denom-max", "100"},
       "--denom-max takes a whole number from 1 to 99, not '100'"},
      {{"practice", "--step", "4-6", "--common-denom-max", "60"}, "4-6 takes no --common-denom-max"},
      {{"practice", "--step", "4-6", "--title"}, "'--title' needs a value"},
      {{"practice", "--step", "4-6", "-i", "in.csv"}, "unknown flag '-i' for practice"},
      {{"practice", "--step", "4-6", "--ops", "add"}, "unknown flag '--ops' for practice"},
      {{"practice", "--step", "4-6", "--steps"}, "unknown flag '--steps' for practice"},
      {{"practice", "--step", "4-6", "4-7"}, "unexpected argument '4-7' for practice"},
      {{"problems", "--step", "4-6", "--title", "x"}, "unknown flag '--title' for problems"},
  };
  for (const auto& c : cases) {
    const CliRequest request = Parse(c.args);
    EXPECT_EQ(request.command, CliCommand::kUsageError) << c.error;
    EXPECT_EQ(request.error, c.error);
  }
}

// The help lists the limits of every step with their ranges and defaults,
// from the steps' own table.
TEST(CliOptions, HelpNamesEachStepsLimits) {
  // Steps that share limits are grouped under one range of ids. This exact text, including its
  // newlines and column padding, must appear for the group 3-1 to 4-7.
  const std::string help = HelpText();
  for (const char* shown : {"\n  3-1 to 4-7   --denom-max 1-99 (default 10)\n"
                            "               --whole-max 1-99 (default 3)\n  5-1 to 5-4   ",
                            "  vestro-cli problems --step ID [-o FILE] [--denom-max N]",
                            "  vestro-cli practice --step ID [-o FILE] [--denom-max N]",
                            "  vestro-cli units\n"}) {
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
  }
  for (const StepInfo* info : StepInfos()) {
    for (const StepLimitRange& range : info->limits) {
      // Each limit has a line of the form "flag low-high (default n)", so --denom-max with range 1
      // to 99 and default 10 must appear as "--denom-max 1-99 (default 10)" followed by a newline.
      EXPECT_NE(help.find(std::string(range.flag) + " " + std::to_string(range.low) + "-" +
                          std::to_string(range.high) + " (default " +
                          std::to_string(range.byDefault) + ")\n"),
                std::string::npos)
          << info->id << " " << range.flag;
    }
  }
}

}  // namespace
}  // namespace vestro
