// The converter on input no generator wrote: random bytes, endless lines,
// NUL bytes, numbers at and past the 32-bit limits, zero and negative
// denominators, overflowing products. Every such input must convert to
// completion, draw only problems whose numbers work out, and draw the same
// problems with and without answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

struct Conversion {
  std::string bytes;
  bool read_failed;
  uint64_t rejected;  // pieces that were no problem
};

Conversion ConvertText(const std::string& input, int showAnswers) {
  StringSource source(input);
  TextReader in(source);
  StringSink sink;
  uint64_t rejected = 0;
  {
    TextWriter out(sink);
    ConvertProblemFile(in, out, showAnswers, &rejected);
    EXPECT_TRUE(out.Flush());
  }
  return {sink.bytes, in.Failed(), rejected};
}

int ConvertOne(const char* line, int showAnswers, std::string* drawn = nullptr) {
  StringSink sink;
  int result;
  {
    TextWriter out(sink);
    result = ConvertProblemLine(out, showAnswers, line);
  }
  if (drawn) *drawn = sink.bytes;
  if (result == 0) {
    EXPECT_EQ(sink.bytes, "") << line;
  }
  return result;
}

// The number of problems a worksheet draws (eight lines each).
size_t Drawings(const std::string& worksheet) {
  const size_t lines = CountLineEnds(worksheet);
  EXPECT_EQ(lines % 8, 0u);
  return lines / 8;
}

const char kGood[] = "c,A,1,2,+,1,3\r\n";

// Every number a line can hold, with and without answers: a line is drawn
// (eight lines) when every step of its arithmetic fits in 32 bits and
// divides by no zero, and is rejected without a byte written otherwise.
TEST(ConverterInput, NumbersAtAndBeyondTheLimits) {
  struct Case {
    const char* line;
    int drawn;  // the same with and without answers
  };
  const Case cases[] = {
      // At the 32-bit limits: accepted when every step fits.
      {"a,C,2147483647,1,+,-2147483647,1", 1},
      {"a,C,-2147483648,1,+,0,1", 1},
      {"a,C,2147483647,1,+,0,1", 1},         // 2147483647/1 + 0/1
      {"c,A,357913941,2,+,1,3", 1},          // L*c = 6*357913941 = 2147483646
      // Beyond them: rejected.
      {"c,A,357913942,2,+,1,3", 0},          // L*c = 2147483652 overflows
      {"a,C,2147483647,2,+,1,2", 0},         // L*c overflows
      {"a,C,1,2,+,2147483647,2", 0},         // L*j overflows
      {"a,C,2147483647,1,+,1,1", 0},         // d = 2^31 overflows
      {"a,C,-2147483648,1,-,1,1", 0},        // d = -2^31 - 1 overflows
      {"c,A,1,65536,+,1,65537", 0},          // g*i overflows
      {"c,A,1,100000,+,1,99999", 0},
      {"a,C,0,2147483647,+,0,2147483647", 0},// g*i overflows though L would fit
      {"a,C,1,-2147483648,+,1,-2147483648", 0},
      {"c,A,99999999999,2,+,1,3", 0},        // does not fit in 32 bits at all
      {"c,A,1,2,+,1,99999999999", 0},
      {"a,A,1,2,+,1,99999999999", 0},
      {"c,A,2147483648,2,+,1,3", 0},
      {"a,A,1,2,+,1,2147483648", 0},
      {"c,A,-2147483649,2,+,1,3", 0},
      // Zero denominators.
      {"a,C,1,0,+,1,0", 0},
      {"b,A,1,0,+,1,3", 0},
      {"b,C,1,0,+,1,3", 0},
      {"b,A,1,2,+,1,0", 0},
      {"b,C,1,-3,+,1,0", 0},
      {"a,C,0,0,-,0,0", 0},
      // Negative denominators: drawn when nothing divides by zero or overflows...
      {"d,A,1,-2,+,1,3", 1},                 // L = -2, d = 1
      {"c,B,1,3,-,1,2", 1},                  // negative result: Gcd(d, L) is L
      // ...rejected when a letter is wrong, Gcd or a quotient comes out 0 or a
      // division overflows.
      {"b,A,1,2,+,1,-2", 0},                 // Gcd(2, -2) is 2, fine, but wrong letter
      {"c,C,0,-2148,-,0,1", 0},              // d = 0, L < 0: Gcd(0, L) = 0 (fuzz finding)
      {"a,C,0,-2,+,0,-2", 0},                // the same with equal denominators
      {"a,C,-2147483648,-1,+,0,-1", 0},      // L*c = -1 * INT_MIN = 2^31 overflows
      {"b,C,-2147483648,-1,+,0,1", 0},
  };
  for (const Case& c : cases) {
    std::string plain, answered;
    EXPECT_EQ(ConvertOne(c.line, 0, &plain), c.drawn) << c.line;
    EXPECT_EQ(ConvertOne(c.line, 1, &answered), c.drawn) << c.line << " (with answers)";
    if (c.drawn) {
      EXPECT_EQ(CountLineEnds(plain), 8u) << c.line;
      EXPECT_EQ(CountLineEnds(answered), 8u) << c.line;
    }
  }
}

// A line whose answer cannot be reduced (Gcd(d, L) = 0) used to appear on
// the worksheet without answers and vanish from the one with answers, so
// the two sheets made from one file listed different problems.
TEST(ConverterInput, WorksheetAndAnswerSheetDrawTheSameProblems) {
  const std::string input = std::string(kGood) + "c,C,0,-2148,-,0,1A,1,2,\r\n" + kGood;
  EXPECT_EQ(Drawings(ConvertText(input, 0).bytes), 2u);
  EXPECT_EQ(Drawings(ConvertText(input, 1).bytes), 2u);
}

TEST(ConverterInput, RandomBytesConvertToCompletion) {
  std::mt19937 random(20261216);
  std::string input(1 << 20, '\0');
  for (char& byte : input) {
    byte = static_cast<char>(random());
    if (byte == '\x1A') byte = 'Z';  // Ctrl-Z would end the input early
  }
  // A good line at the very end shows the whole input was read.
  input += std::string("\r\n") + kGood;
  const Conversion plain = ConvertText(input, 0);
  const Conversion answered = ConvertText(input, 1);
  EXPECT_FALSE(plain.read_failed);
  EXPECT_TRUE(plain.bytes.ends_with(ConvertText(kGood, 0).bytes));
  EXPECT_EQ(Drawings(answered.bytes), Drawings(plain.bytes));
}

TEST(ConverterInput, TenMegabyteLineWithoutLineEnd) {
  // Read as 99-byte pieces, none of which is a problem; the conversion ends
  // at the end of the data with an empty worksheet.
  const std::string endless(10 << 20, '7');
  EXPECT_EQ(ConvertText(endless, 0).bytes, "");
  EXPECT_EQ(ConvertText(endless, 1).bytes, "");
  // After the long line ends, the next line is converted as usual.
  EXPECT_EQ(ConvertText(endless + "\r\n" + kGood, 0).bytes, ConvertText(kGood, 0).bytes);
}

TEST(ConverterInput, NulBytes) {
  // A NUL ends the piece the checks see; the rest of that piece is ignored.
  const std::string good = ConvertText(kGood, 0).bytes;
  EXPECT_EQ(ConvertText(std::string("c,A,1,2,+,1,3\0junk\r\n", 20), 0).bytes, good);
  EXPECT_EQ(ConvertText(std::string("c,A,1,2,+,1,\0003\r\n", 16), 0).bytes, "");
  EXPECT_EQ(ConvertText(std::string("\0c,A,1,2,+,1,3\r\n", 16), 0).bytes, "");
  EXPECT_EQ(ConvertText(std::string(1 << 20, '\0') + "\r\n" + kGood, 0).bytes, good);
}

// text's bytes as UTF-16, little- or big-endian, after its byte-order mark:
// what a spreadsheet's 「Unicode テキスト」 or an editor's "UTF-16" writes of an
// ASCII file.
std::string Utf16(std::string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) {
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}

// A problem file edited and saved again by another program. Saved as UTF-8
// with its mark, nothing is lost; in UTF-16 every problem is lost, and with
// CR alone ending its lines the file is one long line, of which only the
// 99-byte pieces that happen to start with a problem are drawn. The count of
// rejected pieces, which vestro-cli reports, shows both.
TEST(ConverterInput, FilesSavedInOtherEncodingsAndLineEnds) {
  const std::string file = Generated(6, 6, 0xFF, 10, 81, 1);
  const size_t problems = CountLineEnds(file);
  ASSERT_GT(problems, 200u);
  std::string crOnly = file;
  std::erase(crOnly, '\n');
  std::string lfOnly = file;
  std::erase(lfOnly, '\r');
  const size_t crPieces = (crOnly.size() + 98) / 99;
  const struct {
    const char* name;
    std::string input;
    size_t drawings;  // at most
    uint64_t rejected;
  } cases[] = {
      {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + file, problems, 0},
      {"LF alone", lfOnly, problems, 0},
      // Each LF ends a piece; little-endian, its 00 after the last one is a
      // piece too.
      {"UTF-16 little-endian", Utf16(file, false), 0, problems + 1},
      {"UTF-16 big-endian", Utf16(file, true), 0, problems},
      {"CR alone", crOnly, crPieces / 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int answers : {0, 1}) {
      const Conversion converted = ConvertText(c.input, answers);
      const size_t drawings = Drawings(converted.bytes);
      EXPECT_LE(drawings, c.drawings);
      if (c.drawings == problems) {
        EXPECT_EQ(converted.bytes, ConvertText(file, answers).bytes);
        EXPECT_EQ(converted.rejected, 0u);
      } else if (c.rejected != 0) {
        EXPECT_EQ(converted.rejected, c.rejected);
      } else {
        // Every piece is drawn or counted as rejected.
        EXPECT_GE(drawings, 1u);
        EXPECT_EQ(converted.rejected, crPieces - drawings);
      }
    }
  }
}

}  // namespace
}  // namespace vestro
