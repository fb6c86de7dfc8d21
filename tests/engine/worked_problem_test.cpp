/*
 * Checks the worked solution that AcceptProblemLine fills in from a compact problem line. It
 * traces every intermediate value for hand-worked lines and requires acceptance to match
 * ConvertProblemLine on good and bad lines. It also compares the working with the full-form lines
 * that the generator writes for the same problems, and checks how ToMixedNumber splits a fraction.
 */
#include "engine/worked_problem.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

// Each row traces one line, whose fields are two letters, the first fraction, the operator and the
// second fraction. For "d,B,5,6,+,7,10" the common denominator is 30 and the multipliers are
// 30/6=5 and 30/10=3, giving scaled numerators 25 and 21. They sum to 46, the reducer gcd(46,30)
// is 2, and the answer is 23/15. A zero result, as in "a,C,1,2,-,1,2", still gets reducer 2 and
// becomes 0/1.
TEST(WorkedProblem, EveryStepOfTheWorking) {
  const struct {
    const char* line;
    int L, m1, m2, s1, s2, d, G, rn, rd;
  } cases[] = {
      {"c,A,1,2,+,1,3", 6, 3, 2, 3, 2, 5, 1, 5, 6},
      {"a,B,1,4,+,1,4", 4, 1, 1, 1, 1, 2, 2, 1, 2},
      {"a,C,1,2,-,1,2", 2, 1, 1, 1, 1, 0, 2, 0, 1},
      {"d,A,7,12,+,11,18", 36, 3, 2, 21, 22, 43, 1, 43, 36},
      {"c,A,4,3,-,1,2", 6, 2, 3, 8, 3, 5, 1, 5, 6},
      {"b,B,1,6,+,1,3", 6, 1, 2, 1, 2, 3, 3, 1, 2},
      {"a,C,1,3,+,2,3", 3, 1, 1, 1, 2, 3, 3, 1, 1},
      {"d,B,5,6,+,7,10", 30, 5, 3, 25, 21, 46, 2, 23, 15},
  };
  for (const auto& c : cases) {
    CompactFields f;
    WorkedProblem w;
    ASSERT_TRUE(AcceptProblemLine(c.line, &f, &w)) << c.line;
    const std::vector<int> got = {w.common,     w.firstMultiplier, w.secondMultiplier,
                                  w.firstScaled, w.secondScaled,   w.result,
                                  w.reducer,    w.answerNumerator, w.answerDenominator};
    EXPECT_EQ(got, (std::vector<int>{c.L, c.m1, c.m2, c.s1, c.s2, c.d, c.G, c.rn, c.rd}))
        << c.line;
  }
}

// AcceptProblemLine takes exactly the pieces the converter draws.
TEST(WorkedProblem, AcceptsWhatTheConverterDraws) {
  const char* lines[] = {
      "c,A,1,2,+,1,3",   "a,A,1,2,+,1,2",        "b,A,1,2,+,1,3",         "c,A,1,2,*,1,3",
      "c,B,1,3,-,1,2",   "c,A,1,3,-,1,2",        "d,A,1,-2,+,1,3",        "c,C,0,-2148,-,0,1",
      "a,C,1,0,+,1,0",   "c,A,357913942,2,+,1,3", "a,C,2147483647,1,+,-2147483647,1",
      "c,A, 1,2,+,1,3",  "e,A,1,2,+,1,3",        "c,A,1,2,+,1",           "",
  };
  for (const char* line : lines) {
    CompactFields f;
    WorkedProblem w;
    StringSink sink;
    TextWriter out(sink);
    // Acceptance must agree, line by line, with a conversion that reports 1, whether the line is
    // taken or refused. A fresh sink and writer for each line keep one line's output apart from
    // the next.
    EXPECT_EQ(AcceptProblemLine(line, &f, &w), ConvertProblemLine(out, 1, line) == 1) << line;
  }
}

// The working of every generated problem is the one its full problem line
// spells out: L * c / g, L * j / i, d over L, and the reduced tail.
TEST(WorkedProblem, AgreesWithTheFullProblemLines) {
  std::string compact, full;
  for (int form = 0; form < 2; ++form) {
    StringSink sink;
    {
      TextWriter out(sink);
      // Both runs pass the same generator arguments and differ only in the last flag, so the k-th
      // compact line and the k-th full line describe the same problem.
      ASSERT_EQ(GenerateProblems(out, 12, 12, 0xFF, 10, 60, form == 0), 1);
      ASSERT_TRUE(out.Flush());
    }
    (form == 0 ? compact : full) = sink.bytes;
  }
  std::istringstream compactLines(compact), fullLines(full);
  std::string line, fullLine;
  int count = 0;
  while (std::getline(compactLines, line) && std::getline(fullLines, fullLine)) {
    CompactFields f;
    WorkedProblem w;
    ASSERT_TRUE(AcceptProblemLine(line.c_str(), &f, &w)) << line;
    // Fields 3 onwards of the full line, after its two labels.
    std::vector<std::string> fields;
    std::stringstream split(fullLine.substr(0, fullLine.size() - 1));  // without the CR
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    ASSERT_GE(fields.size(), 21u);
    // Field numbers given to n are 1-based, so n(11) reads fields[10].
    const auto n = [&fields](size_t k) { return std::stoi(fields[k - 1]); };
    EXPECT_EQ(n(11), w.firstScaled) << line;
    EXPECT_EQ(n(13), w.common) << line;
    EXPECT_EQ(n(15), w.secondScaled) << line;
    EXPECT_EQ(n(19), w.result) << line;
    if (w.cls == 'C') {
      EXPECT_EQ(n(23), w.answerNumerator) << line;
      EXPECT_EQ(w.answerDenominator, 1) << line;
    } else if (w.cls == 'B') {
      EXPECT_EQ(n(23), w.answerNumerator) << line;
      EXPECT_EQ(n(25), w.answerDenominator) << line;
      EXPECT_EQ(w.common / w.reducer, w.answerDenominator) << line;
    } else {
      // For the remaining classes the test requires only that the reducer is 1.
      EXPECT_EQ(w.reducer, 1) << line;
    }
    ++count;
  }
  EXPECT_GT(count, 1000);
}

TEST(WorkedProblem, MixedNumbers) {
  const struct {
    int n, d, whole, numerator;
  } cases[] = {
      {17, 12, 1, 5}, {5, 6, 0, 5}, {2, 1, 2, 0}, {0, 1, 0, 0}, {12, 5, 2, 2}, {-7, 3, -2, -1},
  };
  for (const auto& c : cases) {
    // The split truncates toward zero. 17/12 gives 1 and 5, while -7/3 gives -2 and -1, both parts
    // negative; the denominator passes through unchanged.
    const MixedNumber m = ToMixedNumber(c.n, c.d);
    EXPECT_EQ(m.whole, c.whole) << c.n << "/" << c.d;
    EXPECT_EQ(m.numerator, c.numerator) << c.n << "/" << c.d;
    EXPECT_EQ(m.denominator, c.d);
  }
}

}  // namespace
}  // namespace vestro
