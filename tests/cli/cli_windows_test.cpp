// vestro-cli.exe as a Windows script or scheduled task sees it: run with
// no console, its text in the ANSI code page (932 here, as on a Japanese
// Windows) with CR LF, names from the wide command line, the refusals.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/commands/temp_folder.h"
#include "tests/engine/sjis_test_util.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

using testing::ToSjis;

// A line of terminal text as the program writes it with no console.
std::string Line(const std::string& utf8) { return ToSjis(utf8) + "\r\n"; }

class CliWindows : public ::testing::Test {
 protected:
  Outcome Cli(const std::vector<std::string>& args) {
    return RunProgram(folder / "cli", VESTRO_CLI, args);
  }

  TempFolder folder;
};

// Wine gives a process the code pages of its locale: the suites run under
// ja_JP.UTF-8 to be a Japanese Windows.
TEST_F(CliWindows, TheAnsiCodePageIs932) { EXPECT_EQ(GetACP(), 932u); }

TEST_F(CliWindows, MessagesWithNoConsoleAreInTheAnsiCodePage) {
  const std::string problems = folder / "problems.csv";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"mystery"}, 0, Line("残念でした！！"), ""},
      {{"generate", "--compact", "-o", problems}, 0, Line("問題を作成しました。"), ""},
      {{"generate", "--denom1-max", "12345", "-o", problems}, 1, "",
       Line("J1は9999以下の整数でなければなりません。")},
      // The generator's own line on standard output, the message on standard error.
      {{"generate", "--prime-denom-max", "1", "-o", problems}, 1,
       Line("素数の上限は、2以上で、9999までの正の整数としてください。"),
       Line("素数の上限は、2以上で、9999までの正の整数としてください。")},
      {{"count", "--ops", "add", "--types", "a", "--denom1-max", "3", "--denom2-max", "3"}, 0,
       "problems\t5\r\n+\ta\tA\t2\r\n+\ta\tC\t3\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// The steps' list is terminal text, in the ANSI code page with CR LF; a
// step's problems keep their own bytes, UTF-8 with LF, on standard output
// as in the file -o names.
TEST_F(CliWindows, UnitsAreTerminalTextAndProblemsKeepTheirBytes) {
  const Outcome units = Cli({"units"});
  EXPECT_EQ(units.status, 0);
  EXPECT_TRUE(units.out.starts_with(Line("3-1\t3年\t3年 同分母のたし算（答えが1より小さい）") +
                                    Line("3-2\t3年\t3年 同分母のたし算（答えが1）")));
  const char kLines[] =
      "# 4-6 4年 帯分数のひき算（くり下がりあり）, all 3\n"
      "4-6,1 1/3 - 2/3,2/3,2/3\n"
      "4-6,2 1/3 - 2/3,1 2/3,5/3\n"
      "4-6,2 1/3 - 1 2/3,2/3,2/3\n";
  std::vector<std::string> args = {"problems", "--step", "4-6", "--denom-max", "3", "--whole-max", "2"};
  const Outcome out = Cli(args);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.out, kLines);
  EXPECT_EQ(out.err, "");
  const std::string file = folder / "problems.csv";
  args.insert(args.end(), {"-o", file});
  const Outcome made = Cli(args);
  EXPECT_EQ(made.status, 0);
  EXPECT_EQ(made.out, Line("問題を作成しました。"));
  EXPECT_EQ(ReadBytes(file), kLines);
}

// Paths come from the wide command line, so names code page 932 has no
// bytes for reach the file system whole.
TEST_F(CliWindows, NamesOutsideCodePage932WorkFromTheCommandLine) {
  ASSERT_TRUE(std::filesystem::create_directory(FsPath(folder / "分数の問題")));
  const std::string problems = folder.path() + "\\分数の問題\\분수 문제.csv";
  const std::string worksheet = folder / "𠮷.csv";
  EXPECT_EQ(Cli({"generate", "--compact", "-o", problems}).status, 0);
  EXPECT_EQ(Cli({"convert", "--answers", "-i", problems, "-o", worksheet}).status, 0);
  const std::string compact = Generated(20, 20, 0xFF, 10, 81, 1);
  EXPECT_TRUE(ReadBytes(problems) == compact);
  EXPECT_TRUE(ReadBytes(worksheet) == Converted(compact, 1));
}

// The refusal under other spellings, through the program: exit 1, the
// message, the input as it was.
TEST_F(CliWindows, SameFileUnderAnotherSpellingIsRefused) {
  const std::string input = folder / "problems.csv";
  ASSERT_EQ(Cli({"generate", "--compact", "-o", input}).status, 0);
  const std::string before = ReadBytes(input);
  for (const std::string& output :
       {folder.path() + "\\PROBLEMS.CSV", folder.path() + "\\.\\problems.csv", folder / "x/../problems.csv"}) {
    SCOPED_TRACE(output);
    const Outcome outcome = Cli({"convert", "-i", input, "-o", output});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              Line("出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。"));
    EXPECT_TRUE(ReadBytes(input) == before);
  }
}

TEST_F(CliWindows, PathsLongerThan259CharactersWork) {
  const std::string deep = folder / std::string(200, 'd');
  ASSERT_TRUE(std::filesystem::create_directory(FsPath(deep)));
  const std::string problems = deep + "\\" + std::string(150, 'p');
  const std::string worksheet = deep + "/" + std::string(150, 'w');
  EXPECT_EQ(Cli({"generate", "--compact", "-o", problems}).status, 0);
  EXPECT_EQ(Cli({"convert", "-i", problems, "-o", worksheet}).status, 0);
  EXPECT_TRUE(ReadBytes(worksheet) == Converted(Generated(20, 20, 0xFF, 10, 81, 1), 0));
}

// The sheet is printed to "Microsoft Print to PDF", which Wine does not
// have: one message says so and no file is left; the help offers the
// command and its flags as on Linux.
TEST_F(CliWindows, SheetWithoutThePdfPrinterSaysSo) {
  const Outcome sheet = Cli({"sheet", "-o", folder / "sheet.pdf"});
  EXPECT_EQ(sheet.status, 1);
  EXPECT_EQ(sheet.out, "");
  EXPECT_EQ(sheet.err, Line("PDFを作るプリンター「Microsoft Print to PDF」が見つかりません。Windowsの機能で有効にしてください。"));
  EXPECT_FALSE(Exists(folder / "sheet.pdf"));
  const Outcome help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* offered : {"vestro-cli sheet", "--paper", "--versions"}) {
    EXPECT_NE(help.out.find(offered), std::string::npos) << offered;
  }
}

}  // namespace
}  // namespace vestro
