// vestro-cli's curriculum commands as a script sees them: units, count
// --step, problems and sheet --step, their exit statuses, bytes and
// messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "cli/practice_program.h"
#include "tests/cli/cli_interrupt.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

using namespace std::chrono_literals;

// What a command prints on standard output after it has written its -o file.
const char kCreated[] = "問題を作成しました。\n";
// The message for a failed write, whether to a file or to standard output.
const char kWriteFailed[] = "出力ファイルへの書き込みに失敗しました。\n";

// 4-6 at D = 3, W = 2: every problem, with both answer forms where the
// answer is above 1.
const std::vector<std::string> kSmall = {"problems", "--step", "4-6", "--denom-max", "3",
                                         "--whole-max", "2"};
// A header naming the step, its title and the count, then one line per problem, each ended by LF
// alone; the last line's two answer columns match because 2/3 is below 1, while the second line
// shows 1 2/3 beside 5/3.
const char kSmallLines[] =
    "# 4-6 4年 帯分数のひき算（くり下がりあり）, all 3\n"
    "4-6,1 1/3 - 2/3,2/3,2/3\n"
    "4-6,2 1/3 - 2/3,1 2/3,5/3\n"
    "4-6,2 1/3 - 1 2/3,2/3,2/3\n";

// Each test gets a fresh fixture with its own TempFolder; Cli runs the built vestro-cli once and
// returns its exit status and its captured output.
class StepsCli : public ::testing::Test {
 protected:
  Outcome Cli(const std::vector<std::string>& args) {
    return RunProgram(folder / "cli", VESTRO_CLI, args);
  }

  // args with more after them.
  static std::vector<std::string> With(std::vector<std::string> args,
                                       const std::vector<std::string>& more) {
    // args is taken by value, so appending here leaves the caller's vector, such as kSmall,
    // unchanged.
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  TempFolder folder;
};

TEST_F(StepsCli, UnitsListsEveryStepInTheCurriculumsOrder) {
  const Outcome outcome = Cli({"units"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // The whole listing is compared: one tab-separated line per step with its code, its grade and
  // its title, 24 steps from 3-1 to 6-6 in order.
  EXPECT_EQ(outcome.out,
            "3-1\t3年\t3年 同分母のたし算（答えが1より小さい）\n"
            "3-2\t3年\t3年 同分母のたし算（答えが1）\n"
            "3-3\t3年\t3年 同分母のひき算\n"
            "3-4\t3年\t3年 1からひく\n"
            "4-1\t4年\t4年 真分数のたし算（答えが1より大きい）\n"
            "4-2\t4年\t4年 帯分数＋真分数\n"
            "4-3\t4年\t4年 帯分数のたし算（くり上がりなし）\n"
            "4-4\t4年\t4年 帯分数のたし算（くり上がりあり）\n"
            "4-5\t4年\t4年 帯分数のひき算（くり下がりなし）\n"
            "4-6\t4年\t4年 帯分数のひき算（くり下がりあり）\n"
            "4-7\t4年\t4年 整数－分数\n"
            "5-1\t5年\t5年 分母がちがう分数のたし算（約分なし）\n"
            "5-2\t5年\t5年 分母がちがう分数のたし算（約分あり）\n"
            "5-3\t5年\t5年 分母がちがう分数のひき算（約分なし）\n"
            "5-4\t5年\t5年 分母がちがう分数のひき算（約分あり）\n"
            "5-5\t5年\t5年 帯分数のたし算\n"
            "5-6\t5年\t5年 帯分数のひき算\n"
            "5-7\t5年\t5年 3つの分数のたし算・ひき算\n"
            "6-1\t6年\t6年 分数×整数\n"
            "6-2\t6年\t6年 分数÷整数\n"
            "6-3\t6年\t6年 分数×分数\n"
            "6-4\t6年\t6年 分数÷分数\n"
            "6-5\t6年\t6年 整数・帯分数のかけ算とわり算\n"
            "6-6\t6年\t6年 3つの数のかけ算・わり算\n");
}

// A narrowed step can have no problems at all: 3-1 with denominators up to 2 counts 0 and still
// exits 0.
TEST_F(StepsCli, CountOfAStepIsItsProblemsLine) {
  const struct {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"count", "--step", "4-6", "--denom-max", "3", "--whole-max", "2"}, "problems\t3\n"},
      {{"count", "--step", "4-6"}, "problems\t720\n"},
      {{"count", "--step", "3-1", "--denom-max", "2"}, "problems\t0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, "");
  }
  // The problems line states as many problems as the listing has.
  const Outcome all = Cli({"problems", "--step", "4-6"});
  ASSERT_EQ(all.status, 0);
  EXPECT_TRUE(all.out.starts_with("# 4-6 4年 帯分数のひき算（くり下がりあり）, all 720\n"));
  // 721 line ends: the header plus the 720 problems that count --step 4-6 reported above.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 721);
}

// The same bytes on standard output and in the file -o names, which the
// command reports as made.
TEST_F(StepsCli, ProblemsGoToStandardOutputOrTheFile) {
  // Without -o the listing goes to standard output; with -o the same bytes go to the file, and
  // standard output holds only kCreated.
  const Outcome out = Cli(kSmall);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.out, kSmallLines);
  EXPECT_EQ(out.err, "");
  const std::string file = folder / "problems.csv";
  const Outcome made = Cli(With(kSmall, {"-o", file}));
  EXPECT_EQ(made.status, 0);
  EXPECT_EQ(made.out, kCreated);
  EXPECT_EQ(made.err, "");
  EXPECT_EQ(ReadBytes(file), kSmallLines);
}

TEST_F(StepsCli, APickIsTheSameBytesFromTheSameSeed) {
  const std::string first = folder / "first.csv";
  const std::vector<std::string> pick = {"problems", "--step", "4-6", "--pick", "2", "--seed", "42"};
  ASSERT_EQ(Cli(With(pick, {"-o", first})).status, 0);
  const std::string bytes = ReadBytes(first);
  EXPECT_TRUE(bytes.starts_with("# 4-6 4年 帯分数のひき算（くり下がりあり）, pick 2 of 720, seed 42\n4-6,"))
      << bytes;
  // Three line ends, for the header and the two picked problems, and no CR: unlike generate
  // --compact, problem listings end their lines with LF alone.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  // Without -o, the same pick and seed give the same bytes on standard output.
  EXPECT_EQ(Cli(pick).out, bytes);
  // More than the step has: every problem, in the listing's order.
  const Outcome all = Cli(With(kSmall, {"--pick", "100000", "--seed", "3"}));
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, "# 4-6 4年 帯分数のひき算（くり下がりあり）, pick 3 of 3, seed 3\n" +
                         std::string(kSmallLines).substr(std::string(kSmallLines).find('\n') + 1));
  // Without --seed one is drawn, and the header tells it.
  const Outcome drawn = Cli({"problems", "--step", "5-5", "--pick", "30"});
  ASSERT_EQ(drawn.status, 0);
  const std::string header = "# 5-5 5年 帯分数のたし算, pick 30 of 14880, seed ";
  ASSERT_TRUE(drawn.out.starts_with(header)) << drawn.out.substr(0, 80);
  // The seed runs from the end of the header prefix to the first newline; passing it back must
  // reproduce the whole output.
  const std::string seed =
      drawn.out.substr(header.size(), drawn.out.find('\n') - header.size());
  EXPECT_EQ(Cli({"problems", "--step", "5-5", "--pick", "30", "--seed", seed}).out, drawn.out);
}

TEST_F(StepsCli, BadStepOrLimitIsAUsageError) {
  const std::string out = folder / "x.csv";
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"problems", "-o", out}, "'problems' needs '--step'"},
      {{"problems", "--step", "9-9", "-o", out}, "unknown step '9-9' (see vestro-cli units)"},
      {{"count", "--step", "9-9"}, "unknown step '9-9' (see vestro-cli units)"},
      {{"problems", "--step", "4-6", "--denom-max", "100", "-o", out},
       "--denom-max takes a whole number from 1 to 99, not '100'"},
      {{"problems", "--step", "5-5", "--common-denom-max", "10000"},
       "--common-denom-max takes a whole number from 2 to 9999, not '10000'"},
      {{"problems", "--step", "4-6", "--common-denom-max", "60"}, "4-6 takes no --common-denom-max"},
      {{"count", "--whole-max", "3"}, "'--whole-max' needs '--step'"},
      {{"problems", "--step", "4-6", "--seed", "1"}, "'--seed' needs '--pick'"},
      {{"sheet", "-i", out, "--step", "4-6"}, "'-i' does not go with '--step'"},
      {{"count", "--step", "4-6", "--bytes"}, "'--bytes' does not go with '--step'"},
      {{"units", "--pick", "3"}, "unknown flag '--pick' for units"},
  };
  // Each case exits 2 with nothing on standard output, and its first error line is "vestro-cli: "
  // followed by the message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), std::string("vestro-cli: ") + c.error);
  }
  // The cases that name x.csv with -o are refused before anything is written, so the file never
  // appears.
  EXPECT_FALSE(Exists(out));
}

TEST_F(StepsCli, OutputsThatCannotBeWrittenAreReported) {
  // /dev/full accepts the open but fails every write, so the failure shows up only when writing,
  // with status 1.
  const Outcome file = Cli(With(kSmall, {"-o", "/dev/full"}));
  EXPECT_EQ(file.status, 1);
  EXPECT_EQ(file.out, "");
  EXPECT_EQ(file.err, kWriteFailed);
  // A folder given as -o is refused as a bad file name, not as a failed write.
  const Outcome folderOutput = Cli(With(kSmall, {"-o", folder.path()}));
  EXPECT_EQ(folderOutput.status, 1);
  EXPECT_EQ(folderOutput.err, "出力ファイル名が不正です。\n");
  // exec "$0" makes the shell replace itself with vestro-cli, which is passed as $0 after the -c
  // script; the program's own standard output is then /dev/full, and its failed write must be
  // reported with the same message.
  std::string line = "exec \"$0\"";
  for (const std::string& a : kSmall) line += " " + a;
  const Outcome standardOutput =
      RunProgram(folder / "full", "/bin/sh", {"-c", line + " >/dev/full", VESTRO_CLI});
  EXPECT_EQ(standardOutput.status, 1);
  EXPECT_EQ(standardOutput.err, kWriteFailed);
}

// Ctrl-C ends a listing of some hundred thousand million problems after a
// whole line, as it ends generate.
TEST_F(StepsCli, CtrlCEndsTheListingAfterAWholeLine) {
  // With every limit at 9999, the listing is far too long to finish in the 100 ms before the
  // interrupt.
  ChildProcess cli(folder / "long", VESTRO_CLI,
                   {"problems", "--step", "5-1", "--denom1-max", "9999", "--denom2-max", "9999",
                    "--prime-denom-max", "9999", "--common-denom-max", "9999"});
  InterruptAndExpectTheEnd(cli, 100ms);
  // Stop here if the process was not seen to end, since any output checks would then mean nothing.
  if (HasFatalFailure()) return;
  EXPECT_EQ(cli.err(), "");
  const std::string out = cli.out();
  ASSERT_TRUE(out.starts_with("# 5-1 5年 分母がちがう分数のたし算（約分なし）, all ")) << out.substr(0, 80);
  // The output must end at a line end, and every line after the header must be a whole problem: it
  // starts with 5-1 and has three commas, so four fields.
  ASSERT_EQ(out.back(), '\n');
  size_t lines = 0;
  for (size_t start = out.find('\n') + 1, end; (end = out.find('\n', start)) != std::string::npos;
       start = end + 1, ++lines) {
    const std::string problem = out.substr(start, end - start);
    ASSERT_TRUE(problem.starts_with("5-1,")) << problem;
    ASSERT_EQ(std::count(problem.begin(), problem.end(), ','), 3) << problem;
  }
  // At least one problem was written before the interrupt, so an empty listing cannot pass the
  // line checks above.
  EXPECT_GT(lines, 0u);
}

// A build without the practice page (no emscripten) has the command all
// the same, which says so; the page itself is tested in
// practice_cli_test.cpp where the build has it.
TEST_F(StepsCli, PracticeWithoutThePageInTheBuildSaysSo) {
  // Only a build without the practice page runs this test.
  if (HasPracticePage()) GTEST_SKIP() << "this build has the practice page";
  const std::string page = folder / "page.html";
  const Outcome outcome = Cli({"practice", "--step", "4-6", "--seed", "1", "-o", page});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "このプログラムには練習ページを作る機能がありません。\n");
  // The command exits 1 with its message and leaves no page behind.
  EXPECT_FALSE(Exists(page));
}

// A sheet of a step takes the sheet's flags as any sheet does.
TEST_F(StepsCli, SheetOfAStepIsMade) {
  const std::string pdf = folder / "step.pdf";
  // --per-page and --paper are sheet flags accepted alongside --step; the file is checked only for
  // the PDF signature at its start.
  const Outcome outcome = Cli({"sheet", "--step", "4-6", "--denom-max", "5", "--pick", "6", "--seed",
                               "1", "--per-page", "6", "--paper", "b5", "-o", pdf});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, kCreated);
  EXPECT_TRUE(ReadBytes(pdf).starts_with("%PDF-"));
}

}  // namespace
}  // namespace vestro
