#include "engine/converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/generator.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "sjis_test_util.h"

namespace vestro {
namespace {

using testing::CrLfLines;
using testing::ToSjis;

const std::string kFiveEmptyLines = "\r\n\r\n\r\n\r\n\r\n";

// The worksheet bytes of three drawn lines (UTF-8 in, Shift_JIS out).
std::string Drawing(std::string_view numerators, std::string_view bars,
                    std::string_view denominators) {
  return ToSjis(std::string(numerators) + "\r\n" + std::string(bars) + "\r\n" +
                std::string(denominators) + "\r\n") +
         kFiveEmptyLines;
}

struct LineResult {
  int result;
  std::string bytes;
};

LineResult ConvertLine(const std::string& line, int answers) {
  StringSink sink;
  LineResult r;
  {
    TextWriter out(sink, 64);
    r.result = ConvertProblemLine(out, answers, line.c_str());
    EXPECT_TRUE(out.Flush());
  }
  r.bytes = sink.bytes;
  return r;
}

std::string ConvertFile(std::string_view input, int answers) {
  StringSource source(input);
  TextReader in(source);
  StringSink sink;
  {
    TextWriter out(sink, 64);
    ConvertProblemFile(in, out, answers);
    EXPECT_TRUE(out.Flush());
  }
  EXPECT_FALSE(in.Failed());
  return sink.bytes;
}

TEST(Converter, DrawsProblemsWithAndWithoutAnswers) {
  const struct {
    const char* line;
    int answers;
    const char* l1;
    const char* l2;
    const char* l3;
  } cases[] = {
      {"c,A,1,2,+,1,3", 0, "  1      1", " --- ＋ --- ＝", "  2      3"},
      {"c,A,1,2,+,1,3", 1, "  1      1      5 ", " --- ＋ --- ＝ ---", "  2      3      6 "},
      {"d,A,7,12,+,11,18", 1, "   7      11      43 ", " ---- ＋ ---- ＝ ----", "  12      18      36 "},
      {"d,A,7,12,+,11,18", 0, "   7      11", " ---- ＋ ---- ＝", "  12      18"},
      {"c,A,4,3,-,1,2", 1, "  4      1      5 ", " --- － --- ＝ ---", "  3      2      6 "},
      {"a,C,1,2,+,1,2", 1, "  1      1      1 ", " --- ＋ --- ＝ ---", "  2      2      1 "},
      {"a,C,1,2,-,1,2", 1, "  1      1      0 ", " --- － --- ＝ ---", "  2      2      1 "},
      {"a,B,1,4,+,1,4", 1, "  1      1      1 ", " --- ＋ --- ＝ ---", "  4      4      2 "},
      // numerator wider than its denominator: the denominator is padded
      {"a,A,13,6,-,2,6", 1, "  13      2      11 ", " ---- － --- ＝ ----", "   6      6       6 "},
      {"c,A,1,10,+,1,3", 1, "   1      1      13 ", " ---- ＋ --- ＝ ----", "  10      3      30 "},
      // a negative result, which the generator never writes: 0 over 1
      {"c,B,1,3,-,1,2", 1, "  1      1      0 ", " --- － --- ＝ ---", "  3      2      1 "},
      // negative denominators that make no step fail are drawn like any
      // other: L = Lcm(-3, -3) = -3, d = 2, Gcd(2, -3) = 2
      {"a,B,1,-3,+,1,-3", 1, "   1       1       1 ", " ---- ＋ ---- ＝ ----", "  -3      -3      -1 "},
      // white space and signs before the numbers, trailing text ignored
      {"c,A, +1,2,+,\t1,3 trailing", 0, "  1      1", " --- ＋ --- ＝", "  2      3"},
      {"c,A,1,2,+,1,3\n", 0, "  1      1", " --- ＋ --- ＝", "  2      3"},
  };
  for (const auto& c : cases) {
    const LineResult r = ConvertLine(c.line, c.answers);
    EXPECT_EQ(r.result, 1) << c.line;
    EXPECT_EQ(r.bytes, Drawing(c.l1, c.l2, c.l3)) << c.line << " answers=" << c.answers;
  }
}

TEST(Converter, RejectsWrongLettersAndMalformedLines) {
  const char* rejected[] = {
      "a,A,1,2,+,1,2",    // class should be C
      "b,A,1,2,+,1,3",    // type should be c
      "c,A,1,2,*,1,3",    // operator
      "e,A,1,2,+,1,3",    // type letter
      "c,D,1,2,+,1,3",    // class letter
      "c,a,1,2,+,1,3",
      "c,A,1,3,-,1,2",    // negative result is class B
      "c,A,1,2,+,1",      // six fields
      "c,A,1,2,+,1,",
      "c,A,1 ,2,+,1,3",   // a comma must follow the number at once
      "c ,A,1,2,+,1,3",
      "c,A,1,2, +,1,3",   // the operator is one byte, taken literally
      "c,A,,2,+,1,3",
      "c,A,+,2,+,1,3",
      "",
      "\n",
      "c",
      "#c,A,1,2,+,1,3",
  };
  for (const char* line : rejected) {
    const LineResult r = ConvertLine(line, 1);
    EXPECT_EQ(r.result, 0) << line;
    EXPECT_EQ(r.bytes, "") << line;
  }
}

TEST(Converter, FileSkipsCommentsAndConvertsEveryPiece) {
  const std::string one = Drawing("  1      1", " --- ＋ --- ＝", "  2      3");
  EXPECT_EQ(ConvertFile("", 0), "");
  EXPECT_EQ(ConvertFile("#c,A,1,2,+,1,3\r\n", 0), "");
  EXPECT_EQ(ConvertFile("c,A,1,2,+,1,3\r\n#comment\r\nc,A,1,2,+,1,3", 0), one + one);
  EXPECT_EQ(ConvertFile("c,A,1,2,+,1,3\nc,A,1,2,+,1,3\n", 0), one + one);   // LF only
  EXPECT_EQ(ConvertFile("c,A,1,2,+,1,3\rc,A,1,2,+,1,3\r\n", 0), one);      // lone CR: one line
  EXPECT_EQ(ConvertFile("c,A,1,2,+,1,3\r\n\x1A" "c,A,1,2,+,1,3\r\n", 0), one);  // Ctrl-Z ends
  EXPECT_EQ(ConvertFile(std::string("c,A,1,2,+,1,3\0junk\r\nc,A,1,2,+,1,3", 33), 0), one + one);
}

// A spreadsheet saving "CSV UTF-8" puts EF BB BF before the first line; the
// mark is dropped there and nowhere else.
TEST(Converter, ByteOrderMarkAtTheStartIsNoPartOfTheFirstLine) {
  const std::string lines = "a,C,1,2,+,1,2\r\nc,A,1,2,+,1,3\r\n";
  const std::string both = ConvertFile(lines, 0);
  const std::string second = ConvertFile("c,A,1,2,+,1,3\r\n", 0);
  ASSERT_EQ(std::count(both.begin(), both.end(), '\n'), 16);  // two drawings
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {bom + lines, both},
      {bom + "#comment\r\n" + lines, both},          // a comment after the mark is still one
      {bom, ""},
      {bom + bom + lines, second},                    // only one mark is dropped
      {"a,C,1,2,+,1,2\r\n" + bom + "c,A,1,2,+,1,3\r\n", ConvertFile("a,C,1,2,+,1,2\r\n", 0)},
      {"\xEF\xBB" "a,C,1,2,+,1,2\r\nc,A,1,2,+,1,3\r\n", second},  // not the whole mark
      {"\xEF\xBB", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertFile(c.input, 0), c.expected) << ::testing::PrintToString(c.input);
  }
}

// The count of rejected pieces, which vestro-cli reports: comments are not
// counted, an empty line is.
TEST(Converter, FileCountsTheRejectedPieces) {
  const struct {
    std::string input;
    uint64_t rejected;
  } cases[] = {
      {"", 0},
      {"c,A,1,2,+,1,3\r\nc,A,1,2,+,1,3", 0},
      {"# pick 1 of 9, seed 1\r\nc,A,1,2,+,1,3\r\n", 0},
      {"\xEF\xBB\xBF" "c,A,1,2,+,1,3\r\n", 0},
      {"\r\n", 1},
      {"b,A,1,2,+,1,3\r\nc,A,1,2,+,1,3\r\nx\r\n", 2},
      {"c,A,1,2,+,1,3" + std::string(86, ' ') + "\r\n", 1},  // the line end's piece
      {std::string(250, '7'), 3},                              // three pieces of one line
  };
  for (const auto& c : cases) {
    StringSource source(c.input);
    TextReader in(source);
    StringSink sink;
    uint64_t rejected = 99;
    {
      TextWriter out(sink, 64);
      ConvertProblemFile(in, out, 1, &rejected);
    }
    EXPECT_EQ(rejected, c.rejected) << ::testing::PrintToString(c.input);
  }
}

TEST(Converter, LongLinesArriveAsPiecesOfTheirOwn) {
  const std::string one = Drawing("  1      1", " --- ＋ --- ＝", "  2      3");
  // 99 bytes of padding after a problem: the first piece is drawn, the
  // second (its line end only) is rejected.
  const std::string padded = "c,A,1,2,+,1,3" + std::string(86, ' ');
  ASSERT_EQ(padded.size(), 99u);
  EXPECT_EQ(ConvertFile(padded + "\r\n", 0), one);
  // A comment longer than 99 bytes: only its first piece is a comment; the
  // continuation is an ordinary line and is converted.
  const std::string comment = "#" + std::string(98, 'x') + "c,A,1,2,+,1,3\r\n";
  EXPECT_EQ(ConvertFile(comment, 0), one);
  // A problem pushed past the 99th byte of a long line is converted too.
  EXPECT_EQ(ConvertFile(std::string(99, 'z') + "c,A,1,2,+,1,3\r\n", 0), one);
}

TEST(Converter, FullFormFileGivesNothing) {
  StringSink full;
  {
    TextWriter out(full);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(GenerateProblems(out, 12, 12, 0xFF, 10, 81, 0), 1);
    (void)::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(out.Flush());
  }
  ASSERT_GT(full.bytes.size(), 10000u);
  EXPECT_EQ(ConvertFile(full.bytes, 1), "");
  EXPECT_EQ(ConvertFile(full.bytes, 0), "");
}

TEST(Converter, ParseCompactFieldsReadsLikeTheScanPattern) {
  CompactFields f{};
  ASSERT_TRUE(ParseCompactFields(" , ,\n-0012,+7,x,\v 3,\f-4", &f));
  EXPECT_EQ(f.type, ' ');
  EXPECT_EQ(f.cls, ' ');
  EXPECT_EQ(f.c, -12);
  EXPECT_EQ(f.g, 7);
  EXPECT_EQ(f.op, 'x');
  EXPECT_EQ(f.j, 3);
  EXPECT_EQ(f.i, -4);
  ASSERT_TRUE(ParseCompactFields("a,C,-2147483648,2147483647,+,0,000000000000001", &f));
  EXPECT_EQ(f.c, -2147483647 - 1);
  EXPECT_EQ(f.g, 2147483647);
  EXPECT_EQ(f.i, 1);
  EXPECT_FALSE(ParseCompactFields("a,C,2147483648,1,+,0,1", &f));
  EXPECT_FALSE(ParseCompactFields("a,C,-2147483649,1,+,0,1", &f));
  EXPECT_FALSE(ParseCompactFields("a,C,1,2,+,1,- 3", &f));
  EXPECT_FALSE(ParseCompactFields("a,C,1,2,+,1,３", &f));  // full-width digit
}

}  // namespace
}  // namespace vestro
