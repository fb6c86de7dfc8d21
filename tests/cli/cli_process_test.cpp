// vestro-cli as a script sees it: exit statuses, what goes to standard
// output and what to standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_files.h"
#include "cli/cli_options.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

const char kCreated[] = "問題を作成しました。\n";
const char kWriteFailed[] = "出力ファイルへの書き込みに失敗しました。\n";

// Each test gets a fresh TempFolder, and every run of the program goes through Cli, so the files a
// test reads and writes stay in that folder.
class CliProcess : public ::testing::Test {
 protected:
  Outcome Cli(const std::vector<std::string>& args) {
    return RunProgram(folder / "cli", VESTRO_CLI, args);
  }

  // A compact problem file on the form's defaults.
  std::string CompactFile() {
    const std::string path = folder / "compact.csv";
    // EXPECT rather than ASSERT because the helper returns a value; if generation fails, the path
    // is still returned and the calling test goes on to report the later mismatches.
    EXPECT_EQ(Cli({"generate", "--compact", "-o", path}).status, 0);
    return path;
  }

  TempFolder folder;
};

// The case with an empty --denom1-max still exits 0 and prints kCreated, but it writes an empty
// file.
TEST_F(CliProcess, SuccessAndMysteryPrintToStandardOutputAndExit0) {
  const std::string problems = folder / "problems.csv";
  const struct {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"generate", "--compact", "-o", problems}, kCreated},
      {{"generate", "--denom1-max", "", "-o", folder / "empty.csv"}, kCreated},
      {{"convert", "--answers", "-i", problems, "-o", folder / "worksheet.txt"}, kCreated},
      {{"mystery"}, "残念でした！！\n"},
  };
  // The cases run in order: convert reads the problems.csv that the first case writes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, "");
  }
  // The two lines are 13 characters plus CR LF each, so 15 + 15 = 30 bytes covers exactly the
  // first two CRLF-ended lines.
  EXPECT_EQ(ReadBytes(problems).substr(0, 30), "a,C,1,2,+,1,2\r\nc,A,1,2,+,1,3\r\n");
  EXPECT_EQ(ReadBytes(folder / "empty.csv"), "");
  // 19 bytes take the first worksheet line up to its CR; the demo-job test below also checks the
  // LF by taking 20 bytes.
  EXPECT_EQ(ReadBytes(folder / "worksheet.txt").substr(0, 19), "  1      1      1 \r");
}

TEST_F(CliProcess, ReportedFailuresPrintToStandardErrorAndExit1) {
  const std::string input = CompactFile();
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"generate"}, "出力ファイル名を指定してください。\n"},
      {{"generate", "--denom1-max", "12345", "--common-denom-max", "x", "-o", folder / "p.csv"},
       "J1は9999以下の整数でなければなりません。\n"},
      {{"generate", "-o", folder.path()}, "出力ファイル名が不正です。\n"},
      {{"convert"}, "読み込みファイル名を指定してください。\n"},
      {{"convert", "-i", input}, "出力ファイル名を指定してください。\n"},
      {{"convert", "-i", folder / "missing.csv", "-o", folder / "w.txt"},
       "ファイル名が不正、または、ファイルが存在しません。\n"},
      {{"convert", "-i", input, "-o", folder.path() + "/./compact.csv"},
       "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。\n"},
  };
  // This snapshot shows that no refused command touches the input, including the case whose output
  // names the input again through "/./".
  const std::string before = ReadBytes(input);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
  }
  // A refused command leaves no output file behind when none existed before.
  EXPECT_FALSE(Exists(folder / "p.csv"));
  EXPECT_FALSE(Exists(folder / "w.txt"));
  EXPECT_EQ(ReadBytes(input), before);
}

// The one exception to one message per command, as docs/cli.md states it: a
// refused limit's range message is printed twice, in UTF-8, on standard
// output by the generator and on standard error as the command's message.
TEST_F(CliProcess, RefusedLimitPrintsTheRangeMessageOnBothStreams) {
  const struct {
    const char* flag;
    const char* value;
    const char* range;
  } cases[] = {
      {"--prime-denom-max", "1", "素数の上限は、2以上で、9999までの正の整数としてください。\n"},
      {"--common-denom-max", "1",
       "通分時の分母の上限は、2以上で、9999までの正の整数としてください。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    // The file is seeded with "old" so that the check after the run shows the refusal emptied an
    // existing file rather than leaving it as it was.
    WriteBytes(folder / "p.csv", "old");
    const Outcome outcome = Cli({"generate", c.flag, c.value, "-o", folder / "p.csv"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, c.range);  // the generator's own line
    EXPECT_EQ(outcome.err, c.range);  // the command's message
    EXPECT_EQ(ReadBytes(folder / "p.csv"), "");
  }
}

// On Linux, /dev/full opens normally but fails every write, so each command reaches its write step
// and must turn that failure into kWriteFailed.
TEST_F(CliProcess, WriteErrorOnAFullDeviceIsNotReportedAsSuccess) {
  const std::string input = CompactFile();
  const std::vector<std::string> cases[] = {
      {"generate", "-o", "/dev/full"},
      {"generate", "--compact", "-o", "/dev/full"},
      {"convert", "-i", input, "-o", "/dev/full"},
      {"convert", "--answers", "-i", input, "-o", "/dev/full"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[1]);
    const Outcome outcome = Cli(args);
    // Only a nonzero status is required here, not a specific code.
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.out.find("問題を作成しました。"), std::string::npos);
    EXPECT_EQ(outcome.err, kWriteFailed);
  }
}

TEST_F(CliProcess, OutputHeldByAnotherProcessIsRefused) {
  const std::string input = CompactFile();
  const std::string output = folder / "worksheet.txt";
  // While this handle is open, both commands refuse the path, and each prints its own message.
  COutputFile held;  // what a convert still writing this worksheet holds
  ASSERT_TRUE(held.Open(output, nullptr));
  ASSERT_TRUE(held.Write("partial", 7));
  const char kOutputInvalid[] =
      "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。\n";
  Outcome outcome = Cli({"convert", "-i", input, "-o", output});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, kOutputInvalid);
  outcome = Cli({"generate", "-o", output});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "出力ファイル名が不正です。\n");
  // The refusals left the holder's partial bytes untouched.
  EXPECT_EQ(ReadBytes(output), "partial");
  ASSERT_TRUE(held.Close());
  // Once the hold is released, the same convert succeeds, which ties the earlier refusal to the
  // open handle alone.
  EXPECT_EQ(Cli({"convert", "-i", input, "-o", output}).status, 0);
}

// Usage errors exit 2, print nothing on standard output, and write to standard error a line that
// starts with "vestro-cli: ", names the offending word or the missing command, and includes the
// full UsageText.
TEST_F(CliProcess, UsageErrorsExit2WithTheUsageText) {
  const struct {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "'frobnicate'"},
      {{"generate", "--bogus"}, "'--bogus'"},
      {{"convert", "--compact"}, "'--compact'"},
      {{"generate", "--types", "a,e"}, "'e'"},
      {{"generate", "-o"}, "'-o'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    // rfind from position 0 is a prefix test: it returns 0 only when err starts with the given
    // text.
    EXPECT_EQ(outcome.err.rfind("vestro-cli: ", 0), 0u);
    EXPECT_NE(outcome.err.find(c.named), std::string::npos);
    EXPECT_NE(outcome.err.find(UsageText()), std::string::npos);
  }
}

TEST_F(CliProcess, HelpPrintsTheUsageWithDefaults) {
  for (const char* word : {"--help", "-h"}) {
    const Outcome outcome = Cli({word});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, HelpText());
    EXPECT_EQ(outcome.err, "");
  }
}

// The page must contain HelpText verbatim in a fenced block after the "$ vestro-cli --help" line,
// so changing the help text means updating docs/cli.md too.
TEST_F(CliProcess, CliDocumentShowsTheHelpText) {
  const std::string page = ReadBytes(std::string(VESTRO_SOURCE_DIR) + "/docs/cli.md");
  EXPECT_NE(page.find("```\n$ vestro-cli --help\n" + HelpText() + "```\n"), std::string::npos);
}

TEST_F(CliProcess, DemoJobWritesTheProblemFileAndWorksheet) {
  const std::string out = folder / "demo";
  // The script gets the build folder as its argument and writes into the temporary folder named by
  // VESTRO_OUT; it is expected to print both output paths on standard output.
  const Outcome outcome =
      RunProgram(folder / "demo-job", "/bin/bash",
                 {std::string(VESTRO_SOURCE_DIR) + "/scripts/demo-job.sh", VESTRO_BUILD_DIR},
                 {"VESTRO_OUT=" + out});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_NE(outcome.out.find(out + "/problems.csv"), std::string::npos);
  EXPECT_NE(outcome.out.find(out + "/worksheet.txt"), std::string::npos);
  EXPECT_EQ(ReadBytes(out + "/problems.csv").substr(0, 15), "a,C,1,2,+,1,2\r\n");
  EXPECT_EQ(ReadBytes(out + "/worksheet.txt").substr(0, 20), "  1      1      1 \r\n");
}

}  // namespace
}  // namespace vestro
