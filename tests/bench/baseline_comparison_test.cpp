// The engine against the plain implementation in bench/baseline: both must
// write the same bytes for every setting and every input. The baseline is
// the rules written the way they read, so a speed trick in the engine that
// changes a single byte shows up here.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/baseline/baseline.h"
#include "engine/converter.h"
#include "engine/denominator_pairs.h"
#include "engine/generator.h"
#include "engine/generator_internals.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "tests/support/setting.h"

namespace vestro {
namespace {

std::string FormatSetting(const Setting& s, int compact) {
  char text[96];
  std::snprintf(text, sizeof text, "%d/%d common %d prime %d options 0x%02X %s", s.d1, s.d2,
                s.common, s.prime, s.options, compact ? "compact" : "full");
  return text;
}

// Everything a stdio stream received, read back.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&data_, &size_)) {}
  ~MemoryFile() {
    if (file_) std::fclose(file_);
    std::free(data_);
  }
  std::FILE* get() { return file_; }
  std::string Bytes() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
};

struct Generated {
  int result;
  std::string bytes;
  std::string stdout_text;
};

Generated BaselineGenerate(const Setting& s, int compact) {
  MemoryFile file;
  testing::internal::CaptureStdout();
  const int result =
      baseline::GenerateProblems(file.get(), s.d1, s.d2, s.options, s.prime, s.common, compact);
  std::fflush(stdout);
  const std::string text = testing::internal::GetCapturedStdout();
  return {result, file.Bytes(), text};
}

// cacheBudget: how many second numerators the generator keeps for reuse; 0
// makes it rebuild them for every pair, its road for very large limits.
Generated EngineGenerate(const Setting& s, int compact,
                         size_t cacheBudget = SecondNumerators::kCacheBudget) {
  StringSink sink;
  testing::internal::CaptureStdout();
  int result;
  {
    TextWriter out(sink, 4096);
    result = GenerateProblemsWithCacheBudget(out, s.d1, s.d2, s.options, s.prime, s.common,
                                             compact, cacheBudget);
    EXPECT_TRUE(out.Flush());
  }
  std::fflush(stdout);
  const std::string text = testing::internal::GetCapturedStdout();
  return {result, sink.bytes, text};
}

std::string BaselineConvert(std::string_view input, int answers) {
  std::FILE* in = std::tmpfile();
  EXPECT_NE(in, nullptr);
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  MemoryFile out;
  baseline::ConvertProblemFile(in, out.get(), answers);
  std::fclose(in);
  return out.Bytes();
}

// `chunk` is how many bytes each read of the source delivers, so the
// reader's refills fall at different places in the lines.
std::string EngineConvert(std::string_view input, int answers, size_t chunk = 1 << 16) {
  StringSource source(input, chunk);
  StringSink sink;
  {
    TextReader in(source, 256);
    TextWriter out(sink, 512);
    ConvertProblemFile(in, out, answers);
    EXPECT_TRUE(out.Flush());
  }
  return sink.bytes;
}

void ExpectSameGeneration(const Setting& s, int compact,
                          size_t cacheBudget = SecondNumerators::kCacheBudget) {
  const Generated plain = BaselineGenerate(s, compact);
  const Generated engine = EngineGenerate(s, compact, cacheBudget);
  EXPECT_EQ(engine.result, plain.result) << FormatSetting(s, compact);
  EXPECT_EQ(engine.stdout_text, plain.stdout_text) << FormatSetting(s, compact);
  // Compared as a whole, but reported by its first differing byte: the
  // files run to megabytes.
  ASSERT_EQ(engine.bytes.size(), plain.bytes.size()) << FormatSetting(s, compact);
  const auto diff = std::mismatch(engine.bytes.begin(), engine.bytes.end(), plain.bytes.begin());
  EXPECT_TRUE(diff.first == engine.bytes.end())
      << FormatSetting(s, compact) << ": first difference at byte "
      << (diff.first - engine.bytes.begin());
}

TEST(BaselineComparison, GeneratorMatchesOnSettingsTable) {
  const Setting settings[] = {
      {4, 4, 10, 81, 0xFF},        // the smallest full run
      {20, 20, 10, 81, 0xFF},      // the form's defaults
      {24, 18, 9999, 9999, 0xFF},  // no common or prime limit
      {18, 24, 9999, 9999, 0xFF},
      {6, 6, 3, 12, 0x8F},         // addition, types c and d
      {40, 40, 2, 200, 0xFF},      // prime limit 2: only 2 among the primes
      {30, 30, 7, 9999, 0x7E},     // subtraction, reduction needed only
      {30, 30, 9999, 9999, 0x91},  // addition, type b, no reduction needed
      {30, 30, 9999, 50, 0xE3},    // type a only
      {60, 12, 13, 120, 0xCB},     // lopsided limits, types b and c
      {12, 60, 13, 120, 0xC7},     // and the other way round, types c and d
      {23, 23, 22, 9999, 0xFF},    // 23 is a prime just above the limit
      {2, 2, 2, 2, 0xFF},          // the lowest limits
      {300, 300, 9999, 3, 0xFF},   // a common limit that stops almost every pair
      {1, 20, 10, 81, 0xFF},       // no first denominator
      {20, 0, 10, 81, 0xFF},       // no second denominator
      {20, 20, 10, 81, 0x82},      // no type bit: nothing qualifies
      {20, 20, 10, 81, 0xFC},      // no reduction bit: nothing qualifies
      {20, 20, 10, 81, 0x3F},      // no operation
  };
  // Once with the second numerators kept, as every realistic setting runs,
  // and once with none kept, the road of second limits above about 2630.
  for (const size_t budget : {SecondNumerators::kCacheBudget, size_t{0}}) {
    SCOPED_TRACE(testing::Message() << "second numerators kept: " << budget);
    for (const Setting& s : settings) {
      ExpectSameGeneration(s, 1, budget);
      ExpectSameGeneration(s, 0, budget);
    }
  }
}

TEST(BaselineComparison, GeneratorMatchesOnEveryOptionByte) {
  for (int options = 0; options < 256; ++options) {
    const Setting s{14, 16, 7, 60, static_cast<GenOptions>(options)};
    ExpectSameGeneration(s, 1);
    ExpectSameGeneration(s, 0);
  }
}

TEST(BaselineComparison, RefusedLimitsMatch) {
  const Setting settings[] = {
      {20, 20, 1, 81, 0xFF},     {20, 20, 10000, 81, 0xFF}, {20, 20, 10, 1, 0xFF},
      {20, 20, 10, 10000, 0xFF}, {20, 20, 0, 0, 0xFF},      {20, 20, 10, -5, 0xFF},
  };
  for (const Setting& s : settings) {
    const Generated engine = EngineGenerate(s, 1);
    EXPECT_EQ(engine.result, 0) << FormatSetting(s, 1);
    EXPECT_EQ(engine.bytes, "") << FormatSetting(s, 1);
    ExpectSameGeneration(s, 1);
  }
}

TEST(BaselineComparison, ConverterMatchesOnGeneratedFiles) {
  const Setting settings[] = {
      {20, 20, 10, 81, 0xFF},
      {30, 30, 9999, 9999, 0xFF},
      {40, 40, 3, 9999, 0xFF},
  };
  for (const Setting& s : settings) {
    const std::string file = EngineGenerate(s, 1).bytes;
    ASSERT_FALSE(file.empty());
    for (int answers : {0, 1}) {
      const std::string plain = BaselineConvert(file, answers);
      EXPECT_EQ(EngineConvert(file, answers), plain) << FormatSetting(s, 1) << " answers " << answers;
      EXPECT_EQ(EngineConvert(file, answers, 7), plain) << FormatSetting(s, 1) << " answers " << answers;
    }
  }
}

// Numbers of one to five digits in every column, so that drawings of
// numbers below 10000 and of larger ones, and every mix of column widths,
// are compared; each line comes with every pair of letters, so the right
// one is drawn and the others are rejected. Lines whose products would pass
// 32 bits are left out (see OddLines).
TEST(BaselineComparison, ConverterMatchesAcrossNumberWidths) {
  const int numerators[] = {0, 1, 9, 10, 99, 999, 1000, 9999, 10000, 12345};
  const int denominators[] = {1, 2, 9, 10, 99, 100, 999, 9999, 10000};
  std::string file;
  for (const int g : denominators) {
    for (const int i : denominators) {
      for (const int c : numerators) {
        for (const int j : numerators) {
          if (int64_t{g} * i * std::max(c, j) > 0x3FFFFFFF) continue;
          for (const char op : {'+', '-'}) {
            for (const char type : {'a', 'b', 'c', 'd'}) {
              for (const char cls : {'A', 'B', 'C'}) {
                file += std::string{type, ',', cls, ','} + std::to_string(c) + ',' +
                        std::to_string(g) + ',' + op + ',' + std::to_string(j) + ',' +
                        std::to_string(i) + "\r\n";
              }
            }
          }
        }
      }
    }
  }
  for (int answers : {0, 1}) {
    const std::string plain = BaselineConvert(file, answers);
    ASSERT_FALSE(plain.empty());
    const std::string engine = EngineConvert(file, answers);
    // The outputs run to megabytes: show where they part, not all of them.
    const size_t at = static_cast<size_t>(
        std::mismatch(engine.begin(), engine.end(), plain.begin(), plain.end()).first - engine.begin());
    const size_t from = at < 120 ? 0 : at - 120;
    EXPECT_TRUE(engine == plain) << "answers " << answers << ", first difference at byte " << at
                                 << "\nengine:   " << engine.substr(from, 200)
                                 << "\nbaseline: " << plain.substr(from, 200);
  }
}

// Inputs a hand-edited file may hold. Numbers beyond the 32-bit range are
// left out: sscanf wraps them, the engine rejects the line, and either is a
// sound reading of a line the generator never writes.
std::vector<std::string> OddLines() {
  using namespace std::string_view_literals;
  std::vector<std::string> lines;
  for (const std::string_view line : {
           "c,A,1,2,+,1,3\r\n"sv,
           "c,A,1,2,+,1,3\n"sv,                       // LF alone
           "c,A, 1,\t2,+,\v1,\f3\r\n"sv,              // white space before the numbers
           "c,A,+1,+2,+,+1,+3\r\n"sv,                 // plus signs
           "c,A,1 ,2,+,1,3\r\n"sv,                    // white space before a comma
           "c,A,1,2,+,1,3junk after the seventh field\r\n"sv,
           "c,A,1,2,+,1,3\rc,B,1,2,+,1,3\r\n"sv,      // a lone CR is an ordinary byte
           "c,A,0001,0002,+,01,003\r\n"sv,            // leading zeros
           "a,A,1,2,+,1,2\r\n"sv,                     // wrong class letter
           "b,A,1,2,+,1,3\r\n"sv,                     // wrong type letter
           "c,A,1,2,*,1,3\r\n"sv,                     // wrong operator
           "e,A,1,2,+,1,3\r\n"sv,
           "c,D,1,2,+,1,3\r\n"sv,
           "#c,A,1,2,+,1,3\r\n"sv,                    // comment
           "c,A,1,2,+,1\r\n"sv,                       // six fields
           "c,A,1,2,+,1,\r\n"sv,
           "c,A,1,2,+,-,3\r\n"sv,                     // a sign without digits
           ",,1,2,+,1,3\r\n"sv,                       // commas as letters
           " c,A,1,2,+,1,3\r\n"sv,                    // white space as the type letter
           "\r\n"sv,
           "\n"sv,
           "c,B,1,3,-,1,2\r\n"sv,                     // a negative result: Gcd(d, L) is L
           "c,A,1,3,-,1,2\r\n"sv,
           "a,C,-5,1,-,-7,1\r\n"sv,                   // negative numerators
           "a,C,1,-2,+,1,-2\r\n"sv,                   // negative denominators
           "a,B,2,-4,+,2,-4\r\n"sv,
           "b,A,1,-4,+,1,6\r\n"sv,
           "d,B,1,-4,+,1,6\r\n"sv,
           "d,A,1,-4,+,1,6\r\n"sv,
           "c,A,1,0,+,1,3\r\n"sv,                     // zero denominators
           "a,C,1,0,+,1,0\r\n"sv,
           "c,A,1,3,+,1,0\r\n"sv,
           "a,C,0,-3,+,0,-3\r\n"sv,
           "a,C,123456789,1,+,5,1\r\n"sv,             // too wide for the width rule
           "a,C,-9999999,1,+,-9999999,1\r\n"sv,
           "a,C,-1000000,1,+,10000000,1\r\n"sv,
           "d,A,7,12,+,11,18\r\n"sv,
           "c,A,9998,9999,+,1,2\r\n"sv,
           "b,C,3,2,-,1,4\r\n"sv,
           "(a)\x93\xAF\x95\xAA\x95\xEA\x8C\x5E,(C)1,/,2,-,1,/,2,=,1,/,2,-,1,/,2,=,0,/,2,=,0\r\n"sv,
           "c,A,1,2,+,1,3\x00,9,9\r\n"sv,             // a NUL byte ends the piece for the parser
       }) {
    lines.emplace_back(line);
  }
  const std::string problem = "c,A,1,2,+,1,3";
  // Long lines arrive in pieces of 99 bytes, each handled as a line.
  lines.push_back(problem + std::string(100, ' ') + problem + "\r\n");
  lines.push_back("#" + std::string(98, ' ') + problem + " and more\r\n");
  // 98 bytes before CR LF: the line end fits in the first piece; 99 bytes:
  // the line end is a piece of its own.
  lines.push_back(problem + std::string(98 - problem.size(), ' ') + "\r\n");
  lines.push_back(problem + std::string(99 - problem.size(), ' ') + "\r\n");
  lines.push_back(std::string(98, '1') + "\r\n");
  lines.push_back(problem);  // no line end at the end of the file
  return lines;
}

TEST(BaselineComparison, ConverterMatchesOnOddLines) {
  std::string whole;
  for (const std::string& line : OddLines()) {
    whole += line;
    for (int answers : {0, 1}) {
      EXPECT_EQ(EngineConvert(line, answers), BaselineConvert(line, answers))
          << "line \"" << line << "\" answers " << answers;
    }
  }
  for (int answers : {0, 1}) {
    const std::string plain = BaselineConvert(whole, answers);
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{3}, size_t{64}, size_t{1} << 16}) {
      EXPECT_EQ(EngineConvert(whole, answers, chunk), plain)
          << "chunk " << chunk << " answers " << answers;
    }
  }
}

TEST(BaselineComparison, ConverterMatchesAroundCtrlZAndCarriageReturns) {
  const std::string_view inputs[] = {
      "c,A,1,2,+,1,3\r\n\x1A" "c,A,1,2,+,1,3\r\n",  // nothing after Ctrl-Z is read
      "c,A,1,2,+,1,3\x1A\r\n",                      // Ctrl-Z ends a line without its end
      "\x1A",
      "",
      "c,A,1,2,+,1,3\r",                            // a CR at the very end
      "c,A,1,2,+,1,3\r\r\n",                        // CR CR LF
      "c,A,1,2,+,1,3\r\x1A",
      "\r\r\r\n\n\r",
  };
  for (const std::string_view input : inputs) {
    for (int answers : {0, 1}) {
      const std::string plain = BaselineConvert(input, answers);
      for (size_t chunk : {size_t{1}, size_t{2}, size_t{1} << 16}) {
        EXPECT_EQ(EngineConvert(input, answers, chunk), plain)
            << "input \"" << input << "\" chunk " << chunk << " answers " << answers;
      }
    }
  }
}

}  // namespace
}  // namespace vestro
