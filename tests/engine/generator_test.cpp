/*
 * Tests GenerateProblems through Generate, which runs it into an in-memory sink while capturing
 * standard output, so each test sees the return value, the written lines and any console message
 * together. The tests cover the compact lines for small limits, how subtraction raises a first
 * fraction, the prime and common-denominator limits, the option masks, refused limits and limits
 * that yield nothing. They also check that the full lines match WriteFullLine one for one and that
 * every compact line passes ConvertProblemLine.
 */
#include "engine/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/converter.h"
#include "engine/integer_helpers.h"
#include "engine/memory_stream.h"
#include "engine/problem_line.h"
#include "engine/text_stream.h"

#include "tests/support/engine_output.h"

namespace vestro {
namespace {

// Every bit of GenOptions is set here; other tests pass masks with bits cleared (0x8F, 0x82, 0xFE,
// 0xFD) to turn gates off.
constexpr GenOptions kAll = 0xFF;

// result is GenerateProblems' return value, bytes is what reached the sink, and console is the
// captured standard output.
struct GenRun {
  int result;
  std::string bytes;
  std::string console;
};

GenRun Generate(int d1, int d2, GenOptions options, int prime, int common, int compact) {
  StringSink sink;
  GenRun run;
  ::testing::internal::CaptureStdout();
  {
    // The writer lives only in this block and is flushed inside it, so sink.bytes is complete
    // before it is copied; capture stops after the block, so it still catches anything written
    // while flushing.
    TextWriter out(sink, 4096);
    run.result = GenerateProblems(out, d1, d2, options, prime, common, compact);
    EXPECT_TRUE(out.Flush());
  }
  run.console = ::testing::internal::GetCapturedStdout();
  run.bytes = sink.bytes;
  return run;
}

TEST(Generator, SmallLimitsAllOptions) {
  const GenRun run = Generate(4, 4, kAll, 10, 81, 1);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.console, "");
  const std::vector<std::string> lines = SplitLines(run.bytes);
  ASSERT_EQ(lines.size(), 50u);
  const std::vector<std::string> first(lines.begin(), lines.begin() + 5);
  EXPECT_EQ(first, (std::vector<std::string>{"a,C,1,2,+,1,2", "c,A,1,2,+,1,3", "c,A,1,2,+,2,3",
                                             "b,A,1,2,+,1,4", "b,A,1,2,+,3,4"}));
  // In the additions the first numerator and denominator are one digit each, so the operator sits
  // at byte 8, as in "a,C,1,2,+,1,2".
  for (size_t k = 0; k < 25; ++k) EXPECT_EQ(lines[k][8], '+') << lines[k];
  // substr(4) skips the type and class letters, so ",-," can only match the operator field.
  for (size_t k = 25; k < 50; ++k) EXPECT_EQ(lines[k].substr(4).find(",-,") != std::string::npos, true) << lines[k];
  EXPECT_EQ(lines[25], "a,C,1,2,-,1,2");
  EXPECT_EQ(lines[26], "c,A,1,2,-,1,3");
  EXPECT_EQ(lines[27], "c,A,3,2,-,2,3");
}

TEST(Generator, SubtractionRaisesTheSmallerFirstFraction) {
  const std::string bytes = Generate(3, 3, kAll, 10, 81, 1).bytes;
  // When 1/3 is below 2/3 the first numerator is raised by its denominator, giving 4/3 - 2/3; 2/3
  // - 1/2 is kept as is, and the unraised 1/3 - 1/2 must not appear.
  EXPECT_NE(bytes.find("a,A,4,3,-,2,3\r\n"), std::string::npos);  // 1/3 - 2/3
  EXPECT_NE(bytes.find("c,A,4,3,-,1,2\r\n"), std::string::npos);  // 1/3 - 1/2
  EXPECT_NE(bytes.find("c,A,2,3,-,1,2\r\n"), std::string::npos);  // 2/3 - 1/2 stays
  EXPECT_EQ(bytes.find("c,A,1,3,-,1,2"), std::string::npos);
}

TEST(Generator, PrimeAndCommonLimitsAndTypeGates) {
  // With prime limit 3, no denominator of 5 appears, but 4 and 6 still do; with common limit 12,
  // 1/4 + 1/6 (Lcm 12, type d) is the largest that passes.
  const std::vector<std::string> lines = SplitLines(Generate(6, 6, 0x8F, 3, 12, 1).bytes);
  EXPECT_EQ(lines.size(), 20u);
  bool saw_4 = false, saw_6 = false;
  for (const std::string& line : lines) {
    int c, g, j, i;
    char type, cls, op;
    ASSERT_EQ(std::sscanf(line.c_str(), "%c,%c,%d,%d,%c,%d,%d", &type, &cls, &c, &g, &op, &j, &i), 7);
    EXPECT_TRUE(type == 'c' || type == 'd') << line;
    EXPECT_EQ(op, '+');
    EXPECT_NE(g, 5);
    EXPECT_NE(i, 5);
    EXPECT_LE(Lcm(g, i), 12) << line;
    saw_4 = saw_4 || g == 4 || i == 4;
    saw_6 = saw_6 || g == 6 || i == 6;
  }
  EXPECT_TRUE(saw_4 && saw_6);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "d,A,1,4,+,1,6"), lines.end());
}

TEST(Generator, ReductionGates) {
  // No type bit: nothing, but the enumeration ran.
  const GenRun none = Generate(20, 20, 0x82, 10, 81, 1);
  EXPECT_EQ(none.result, 1);
  EXPECT_EQ(none.bytes, "");
  // Only "reduction needed": classes B and C, whole numbers and 0 included.
  for (const std::string& line : SplitLines(Generate(8, 8, 0xFE, 10, 81, 1).bytes)) {
    EXPECT_NE(line[2], 'A') << line;
  }
  for (const std::string& line : SplitLines(Generate(8, 8, 0xFD, 10, 81, 1).bytes)) {
    EXPECT_EQ(line[2], 'A') << line;
  }
  EXPECT_NE(Generate(8, 8, 0xFE, 10, 81, 1).bytes.find("a,C,1,2,-,1,2\r\n"), std::string::npos);
}

TEST(Generator, RefusedLimitsWriteTheMessageToStandardOutputOnly) {
  const std::string prime = "素数の上限は、2以上で、9999までの正の整数としてください。\n";
  const std::string common = "通分時の分母の上限は、2以上で、9999までの正の整数としてください。\n";
  const struct {
    int prime, common;
    const std::string& message;
  } cases[] = {{1, 81, prime}, {10000, 81, prime}, {0, 0, prime}, {-5, 81, prime},
               {10, 0, common}, {10, 1, common}, {10, 10000, common}};
  for (const auto& c : cases) {
    const GenRun run = Generate(20, 20, kAll, c.prime, c.common, 0);
    EXPECT_EQ(run.result, 0) << c.prime << " " << c.common;
    EXPECT_EQ(run.bytes, "");
    EXPECT_EQ(run.console, c.message);
  }
  EXPECT_EQ(RangeMessage(RefusedLimit::kPrimeLimit), prime);
  EXPECT_EQ(RangeMessage(RefusedLimit::kCommonDenomMax), common);
  // The edges themselves are accepted.
  EXPECT_EQ(Generate(4, 4, kAll, 2, 2, 1).result, 1);
  EXPECT_EQ(Generate(4, 4, kAll, 9999, 9999, 1).result, 1);
}

// Unlike refused limits, these still return 1; there are just no denominators to enumerate.
TEST(Generator, DenominatorLimitsBelowTwoGiveNothing) {
  for (const auto& [d1, d2] : {std::pair{1, 20}, {20, 1}, {0, 0}, {-3, 20}}) {
    const GenRun run = Generate(d1, d2, kAll, 10, 81, 1);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.bytes, "");
  }
}

// Line for line, the full lines are those the reference writer
// (WriteFullLine) makes of the compact line's problem, so the pieces the
// generator composes its full lines from can never drift from the format.
TEST(Generator, FullLinesFollowTheCompactOnesOneForOne) {
  const std::vector<std::string> compact = SplitLines(Generate(12, 10, kAll, 7, 60, 1).bytes);
  const std::vector<std::string> full = SplitLines(Generate(12, 10, kAll, 7, 60, 0).bytes);
  ASSERT_EQ(compact.size(), full.size());
  StringSink reference;
  {
    TextWriter out(reference);
    for (const std::string& line : compact) {
      int c, g, j, i;
      char type, cls, op;
      ASSERT_EQ(std::sscanf(line.c_str(), "%c,%c,%d,%d,%c,%d,%d", &type, &cls, &c, &g, &op, &j, &i), 7);
      // L and d are recomputed from the compact fields in int, giving WriteFullLine the same
      // values the generator derives.
      const int L = Lcm(g, i);
      const int d = op == '+' ? L / g * c + L / i * j : L / g * c - L / i * j;
      WriteFullLine(out, type, cls, c, g, op, j, i, L, d);
    }
  }
  EXPECT_EQ(SplitLines(reference.bytes), full);
  for (size_t k = 0; k < compact.size(); ++k) {
    // "T,R,c,g,o,j,i" against the full line's fields 3..9: "c,/,g,o,j,/,i".
    int c, g, j, i;
    char type, cls, op;
    ASSERT_EQ(std::sscanf(compact[k].c_str(), "%c,%c,%d,%d,%c,%d,%d", &type, &cls, &c, &g, &op, &j, &i), 7);
    // For "c,A,1,2,+,1,3" this builds "1,/,2,+,1,/,3,=,", which must appear in the matching full
    // line.
    const std::string numbers = std::to_string(c) + ",/," + std::to_string(g) + "," + op + "," +
                                std::to_string(j) + ",/," + std::to_string(i) + ",=,";
    EXPECT_NE(full[k].find(numbers), std::string::npos) << compact[k];
  }
}

// Every compact line the generator writes passes the converter's checks.
TEST(Generator, EveryCompactLinePassesTheConverter) {
  const GenRun run = Generate(60, 45, kAll, 23, 900, 1);
  const std::vector<std::string> lines = SplitLines(run.bytes);
  EXPECT_GT(lines.size(), 100000u);
  CountingSink drawn;
  TextWriter out(drawn);
  for (const std::string& line : lines) {
    // The line end is appended because the converter receives a piece with its line end;
    // CountingSink keeps no drawing, only the result matters.
    ASSERT_EQ(ConvertProblemLine(out, 1, (line + "\n").c_str()), 1) << line;
  }
}

}  // namespace
}  // namespace vestro
