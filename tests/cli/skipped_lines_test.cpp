// The line vestro-cli adds on standard error when convert skipped lines of
// its input, and what a file saved by a spreadsheet or an editor in another
// form gives: on Linux and, built for Windows, under Wine.
#include "cli/skipped_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"
#ifdef _WIN32
#include "tests/engine/sjis_test_util.h"
#endif

namespace vestro {
namespace {

TEST(SkippedLines, TheLineSaysHowManyInEnglish) {
  const struct {
    const char* command;
    uint64_t count;
    const char* line;
  } cases[] = {
      {"convert", 0, ""},
      {"convert", 1, "convert: 1 line was not a problem and was skipped\n"},
      {"convert", 3, "convert: 3 lines were not problems and were skipped\n"},
      {"sheet", 18446744073709551615u,
       "sheet: 18446744073709551615 lines were not problems and were skipped\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(SkippedLinesLine(c.command, c.count), c.line) << c.count;
}

// A line of terminal text as vestro-cli writes it to a file: UTF-8 on Linux;
// on Windows with no console, code page 932 with CR LF.
std::string TerminalLine(std::string_view utf8) {
  if (utf8.empty()) return "";
#ifdef _WIN32
  utf8.remove_suffix(1);
  return testing::ToSjis(utf8) + "\r\n";
#else
  return std::string(utf8);
#endif
}

// What the converter draws of input, and the pieces it rejects.
struct Conversion {
  std::string worksheet;
  uint64_t rejected = 0;
};

Conversion Converted(std::string_view input) {
  StringSource source(input);
  TextReader in(source);
  StringSink sink;
  Conversion conversion;
  {
    TextWriter out(sink);
    ConvertProblemFile(in, out, 0, &conversion.rejected);
  }
  conversion.worksheet = sink.bytes;
  return conversion;
}

std::string Utf16LittleEndian(std::string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char c : text) bytes += std::string{c, '\0'};
  return bytes;
}

class SkippedLinesCli : public ::testing::Test {
 protected:
  Outcome Convert(const std::string& input) {
    WriteBytes(folder / "in.csv", input);
    return RunProgram(folder / "cli", VESTRO_CLI,
                      {"convert", "-i", folder / "in.csv", "-o", folder / "out.txt"});
  }

  TempFolder folder;
};

// A problem file saved again by a spreadsheet or an editor: convert still
// succeeds, and says on standard error how many lines were no problem.
TEST_F(SkippedLinesCli, ConvertSaysHowManyLinesWereNoProblem) {
  const std::string lines = "a,C,1,2,+,1,2\r\nc,A,1,2,+,1,3\r\n";
  std::string many;
  for (int k = 0; k < 20; ++k) many += lines;
  std::string crOnly = many;
  std::erase(crOnly, '\n');
  const struct {
    const char* name;
    std::string input;
    bool skips;  // some line was no problem
  } cases[] = {
      {"a compact file", lines, false},
      {"saved as CSV UTF-8, with the byte-order mark", "\xEF\xBB\xBF" + lines, false},
      {"saved as UTF-16", Utf16LittleEndian(lines), true},
      {"saved with CR alone ending the lines", crOnly, true},
      {"a full-form file", "(1)  a  C  1/2 + 1/2 = 1\r\n", true},
      {"an empty line between problems", "a,C,1,2,+,1,2\r\n\r\nc,A,1,2,+,1,3\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Conversion expected = Converted(c.input);
    EXPECT_EQ(expected.rejected > 0, c.skips) << expected.rejected;
    const Outcome outcome = Convert(c.input);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, TerminalLine("問題を作成しました。\n"));
    EXPECT_EQ(outcome.err, TerminalLine(SkippedLinesLine("convert", expected.rejected)));
    EXPECT_EQ(ReadBytes(folder / "out.txt"), expected.worksheet);
  }
  // The mark is dropped: both problems are drawn, as without it.
  EXPECT_EQ(Converted("\xEF\xBB\xBF" + lines).worksheet, Converted(lines).worksheet);
}

// A refused conversion prints its message alone.
TEST_F(SkippedLinesCli, RefusedConvertPrintsNoCount) {
  WriteBytes(folder / "in.csv", "x\r\ny\r\n");
  const Outcome outcome = RunProgram(folder / "cli", VESTRO_CLI,
                                     {"convert", "-i", folder / "in.csv", "-o", folder / "no/out.txt"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err,
            TerminalLine("出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。\n"));
}

}  // namespace
}  // namespace vestro
