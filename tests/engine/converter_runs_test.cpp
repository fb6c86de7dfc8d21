// ConvertProblemFile takes the runs of a generated file straight from the
// reader's buffer; whatever the input, its worksheet and its count of
// rejected pieces must be those of converting each piece alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "engine/converter.h"
#include "engine/generator.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

struct Converted {
  std::string bytes;
  uint64_t rejected = 0;
};

// Each piece as ReadPiece gives it, converted alone by ConvertProblemLine.
Converted PieceByPiece(std::string_view input, int answers) {
  StringSource source(input);
  TextReader in(source);
  in.SkipByteOrderMark();
  Converted c;
  StringSink sink;
  {
    TextWriter out(sink);
    char piece[100];
    while (in.ReadPiece(piece, sizeof piece) > 0) {
      if (piece[0] == '#') continue;
      c.rejected += ConvertProblemLine(out, answers, piece) == 0;
    }
  }
  c.bytes = sink.bytes;
  return c;
}

// Gives `chunk` bytes a read, and leaves after them in the buffer, unreported,
// the input's next bytes with each digit changed: bytes past the end of what
// was read that look like the rest of a line cut there, and are not.
class OverfillingSource final : public ByteSource {
 public:
  OverfillingSource(std::string_view data, size_t chunk) : data_(data), source_(data, chunk) {}
  long Read(char* out, size_t capacity) override {
    const long n = source_.Read(out, capacity);
    if (n <= 0) return n;
    read_ += static_cast<size_t>(n);
    const std::string_view next = data_.substr(read_, std::min<size_t>(capacity - n, 64));
    for (size_t k = 0; k < next.size(); ++k) {
      const char c = next[k];
      out[n + k] = c >= '0' && c <= '9' ? static_cast<char>('1' + (c - '0') % 9) : c;
    }
    return n;
  }

 private:
  std::string_view data_;
  StringSource source_;
  size_t read_ = 0;
};

// The whole input through ConvertProblemFile, read `chunk` bytes at a time
// into a writer whose blocks are its smallest.
Converted Whole(std::string_view input, int answers, size_t chunk, bool overfilling) {
  StringSource plain(input, chunk);
  OverfillingSource overfilled(input, chunk);
  TextReader in(overfilling ? static_cast<ByteSource&>(overfilled) : plain);
  Converted c;
  StringSink sink;
  {
    TextWriter out(sink, TextWriter::kMinCapacity);
    ConvertProblemFile(in, out, answers, &c.rejected);
    EXPECT_TRUE(out.Flush());
  }
  c.bytes = sink.bytes;
  return c;
}

void ExpectSameAsPieceByPiece(const std::string& input, const char* what) {
  for (const int answers : {0, 1}) {
    const Converted expected = PieceByPiece(input, answers);
    // A buffer's worth at a time, and reads that end inside lines: 17 bytes
    // end some of the lines of 19 bytes right before their line end.
    for (const size_t chunk : {size_t{1} << 16, size_t{23}, size_t{17}, size_t{7}}) {
      for (const bool overfilling : {false, true}) {
        const Converted got = Whole(input, answers, chunk, overfilling);
        const auto where = ::testing::Message() << what << ", answers " << answers << ", reads of "
                                                << chunk << (overfilling ? ", overfilled" : "");
        EXPECT_EQ(got.bytes, expected.bytes) << where;
        EXPECT_EQ(got.rejected, expected.rejected) << where;
      }
    }
  }
}

std::string Generated(int denom1, int denom2, int prime, int common) {
  StringSink sink;
  {
    TextWriter out(sink);
    EXPECT_EQ(GenerateProblems(out, denom1, denom2, 0xFF, prime, common, 1), 1);
  }
  return sink.bytes;
}

// The line c/g op j/i with the letters its numbers have by definition,
// worked out in 64 bits: also for numbers the converter rejects as beyond
// its 32-bit arithmetic, which the letters alone must not let through.
std::string Line(int64_t c, int64_t g, char op, int64_t j, int64_t i) {
  const int64_t common = g == 0 || i == 0 ? 0 : std::lcm(g, i);
  char type = 'd';
  if (g == i) {
    type = 'a';
  } else if (g != 0 && i != 0 && std::max(g, i) % std::min(g, i) == 0) {
    type = 'b';
  } else if (common == g * i) {
    type = 'c';
  }
  char cls = 'A';
  if (common != 0) {
    const int64_t d = common / g * c + (op == '+' ? 1 : -1) * (common / i) * j;
    cls = d % common == 0 ? 'C' : std::gcd(d, common) > 1 ? 'B' : 'A';
  }
  return std::string{type, ',', cls, ','} + std::to_string(c) + "," + std::to_string(g) + "," + op +
         "," + std::to_string(j) + "," + std::to_string(i);
}

// The lines of c/g op j/i for j from `from` to `to`.
std::string LineRun(int64_t c, int64_t g, char op, int64_t from, int64_t to, int64_t i) {
  std::string lines;
  for (int64_t j = from; j <= to; ++j) lines += Line(c, g, op, j, i) + "\r\n";
  return lines;
}

// Each line of `lines` with every class letter, and its own type letter,
// then with every other type letter and its own class letter: the lines a
// wrong decision would draw.
std::string EveryLetter(const std::string& lines) {
  std::string out;
  for (size_t at = 0; at < lines.size();) {
    const size_t end = lines.find("\r\n", at) + 2;
    std::string line = lines.substr(at, end - at);
    for (const char cls : {'A', 'B', 'C'}) {
      line[2] = cls;
      out += line;
    }
    line[2] = lines[at + 2];
    for (const char type : {'a', 'b', 'c', 'd'}) {
      line[0] = type;
      if (type != lines[at]) out += line;
    }
    at = end;
  }
  return out;
}

TEST(ConverterRuns, GeneratedFilesConvertAsTheirPiecesDo) {
  const struct {
    int denom1, denom2, prime, common;
  } settings[] = {
      {12, 12, 9999, 9999},
      {25, 9, 3, 9999},      // a second limit below 10: the columns never widen
      {3, 104, 9999, 9999},  // second denominators of three digits, numerators of one to three
      {20, 20, 9999, 60},    // a common limit: runs broken by the pairs left out
  };
  for (const auto& s : settings) {
    const std::string file = Generated(s.denom1, s.denom2, s.prime, s.common);
    ASSERT_FALSE(file.empty());
    ExpectSameAsPieceByPiece(file, (std::to_string(s.denom1) + "/" + std::to_string(s.denom2)).c_str());
  }
  ExpectSameAsPieceByPiece(EveryLetter(Generated(12, 12, 9999, 9999)), "12/12, every letter");
}

// line with its first `from` replaced by `to`.
std::string Edited(std::string line, std::string_view from, std::string_view to) {
  const size_t at = line.find(from);
  EXPECT_NE(at, std::string::npos) << line;
  return line.replace(at, from.size(), to);
}

TEST(ConverterRuns, LinesInsideARunConvertAsTheirPiecesDo) {
  // c,A,5,12,+,13,107 stands between the lines of j up to 12 and from 14.
  const std::string before = LineRun(5, 12, '+', 1, 12, 107);
  const std::string after = LineRun(5, 12, '+', 14, 140, 107);
  const std::string line = Line(5, 12, '+', 13, 107);
  ASSERT_EQ(line, "c,A,5,12,+,13,107");
  const std::string end = "\r\n";
  const struct {
    const char* what;
    std::string middle;
  } cases[] = {
      {"the line itself", line + end},
      {"nothing", ""},
      {"another class letter", Edited(line, "A", "B") + end + Edited(line, "A", "C") + end},
      {"a class letter that is none", Edited(line, "A", "D") + end + Edited(line, "A", "a") + end},
      {"another type letter", Edited(line, "c,", "d,") + end},
      {"another byte for the first comma", Edited(line, "c,", "c.") + end},
      {"another byte for the second comma", Edited(line, "A,", "A.") + end},
      {"another byte for the last comma", Edited(line, ",107", ".107") + end},
      {"a leading zero", Edited(line, ",13,", ",013,") + end + Edited(line, ",13,", ",0013,") + end},
      {"a zero numerator", Line(5, 12, '+', 0, 107) + end},
      {"the first line again", Line(5, 12, '+', 1, 107) + end},
      {"a numerator of five digits", Line(5, 12, '+', 10001, 107) + end},
      {"numerators wider than their denominator", LineRun(5, 12, '+', 998, 1002, 107)},
      {"a sign", Edited(line, ",13,", ",+13,") + end + Edited(line, ",13,", ",-13,") + end},
      {"white space", Edited(line, ",13,", ", 13,") + end},
      {"bytes after the line", line + " " + end + line + "x" + end},
      {"another operator", Edited(line, "+", "-") + end + Line(5, 12, '-', 13, 107) + end},
      {"another denominator", LineRun(5, 12, '+', 1, 3, 108)},
      {"every letter", EveryLetter(LineRun(5, 12, '+', 1, 30, 107))},
      {"a first numerator sharing a prime with L / i", EveryLetter(LineRun(3, 12, '+', 1, 9, 35))},
      {"LF alone", line + "\n"},
      {"CR alone", Edited(line, ",107", "\r,107") + end},
      {"a NUL byte", Edited(line, ",107", std::string(",\0" "107", 5)) + end},
      {"a comment", "#" + line + end},
      {"an empty line", end},
      {"a line of more than 99 bytes", line + std::string(100, ' ') + end},
      {"a Ctrl-Z", line + end + "\x1A"},
      {"a Ctrl-Z inside a line", Edited(line, ",107", "\x1A,107") + end},
  };
  for (const auto& c : cases) ExpectSameAsPieceByPiece(before + c.middle + after, c.what);
}

// What stands before the first run and after the last: the byte-order mark
// the reader drops, a last line without its line end (which the runs leave,
// as it may go on in the next read), empty lines between runs.
TEST(ConverterRuns, TheEdgesOfAFileConvertAsTheirPiecesDo) {
  const std::string run = LineRun(2, 7, '-', 0, 9, 7) + LineRun(1, 4, '+', 1, 7, 6);
  const std::string last = Line(1, 4, '+', 9, 6);
  const std::string bom = "\xEF\xBB\xBF";
  std::string lf_only = run;
  std::erase(lf_only, '\r');
  const struct {
    const char* what;
    std::string input;
  } cases[] = {
      {"a byte-order mark", bom + run},
      {"a byte-order mark twice", bom + bom + run},
      {"a byte-order mark and nothing else", bom},
      {"a last line without its line end", run + last},
      {"a last line ending in CR alone", run + last + "\r"},
      {"a last line of its letters alone", run + "c,"},
      {"empty lines between runs",
       "\r\n" + LineRun(2, 7, '-', 0, 9, 7) + "\r\n\r\n" + LineRun(1, 4, '+', 1, 7, 6) + "\r\n"},
      {"lines ending in LF alone", "\n" + lf_only + last + "\n"},
  };
  for (const auto& c : cases) ExpectSameAsPieceByPiece(c.input, c.what);
}

TEST(ConverterRuns, NumbersAtTheLimitsConvertAsTheirPiecesDo) {
  const struct {
    const char* what;
    std::string input;
  } cases[] = {
      // L = 99970002: L * j fits up to j = 21, L * c up to c = 21
      {"L * j beyond 32 bits", LineRun(1, 9999, '+', 15, 30, 9998)},
      {"L * c beyond 32 bits", LineRun(22, 9999, '+', 1, 5, 9998) + LineRun(21, 9999, '+', 1, 5, 9998)},
      {"results of five digits and more", LineRun(21, 9999, '-', 1, 21, 9998)},
      {"a subtraction below zero", LineRun(1, 3, '-', 0, 4, 2)},
      {"denominators of zero", LineRun(1, 0, '+', 1, 3, 2) + LineRun(1, 2, '+', 1, 3, 0)},
      {"denominators of one", LineRun(1, 1, '+', 0, 3, 1) + LineRun(0, 1, '-', 0, 3, 1)},
      {"L of 9999 and of 10100", LineRun(1, 99, '+', 1, 12, 101) + LineRun(1, 100, '+', 1, 12, 101)},
      {"numerators of 9999 and 10000", LineRun(9999, 2, '-', 9990, 10001, 3) + LineRun(10000, 2, '+', 1, 3, 3)},
  };
  for (const auto& c : cases) ExpectSameAsPieceByPiece(EveryLetter(c.input), c.what);
}

}  // namespace
}  // namespace vestro
