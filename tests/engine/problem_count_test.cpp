#include "engine/problem_count.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/denominator_pairs.h"
#include "engine/integer_helpers.h"
#include "engine/memory_stream.h"
#include "engine/problem_line.h"
#include "engine/text_stream.h"
#include "tests/support/engine_output.h"
#include "tests/support/setting.h"

namespace vestro {
namespace {

std::string GenerateBytes(const Setting& s, GenOptions options, int compact) {
  return Generated(s.d1, s.d2, options, s.prime, s.common, compact);
}

// The counts by operation, type and class of a compact file's lines.
ProblemCounts CountLines(const std::string& compact) {
  ProblemCounts counts;
  size_t start = 0;
  for (size_t end; (end = compact.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = compact.substr(start, end - start);
    int c, g, j, i;
    char type, cls, op;
    EXPECT_EQ(std::sscanf(line.c_str(), "%c,%c,%d,%d,%c,%d,%d", &type, &cls, &c, &g, &op, &j, &i),
              7)
        << line;
    ++counts.Of(op, type, cls);
  }
  return counts;
}

std::string Describe(const Setting& s, GenOptions options) {
  char text[80];
  std::snprintf(text, sizeof text, "%d/%d prime %d common %d options 0x%02X", s.d1, s.d2, s.prime,
                s.common, options);
  return text;
}

// Settings small enough to enumerate, with coprime, same, multiple and
// small-L pairs, prime limits that bite, a common limit below the maxima
// and one at the top, numbers of one to four digits.
constexpr Setting kSettings[] = {
    {4, 4, 10, 81},   {20, 20, 10, 81}, {12, 10, 7, 60},  {24, 24, 9999, 9999},
    {25, 40, 3, 200}, {40, 25, 13, 300}, {9, 9, 2, 2},    {60, 18, 9999, 36},
    {130, 32, 2, 130},  // 1/128 - 15/16: the raised 129/128 two digits longer
};

// Every options byte with all bits, each bit taken away, none, and a few
// single-operation, single-class mixes.
std::vector<GenOptions> OptionBytes() {
  std::vector<GenOptions> options{0xFF, 0x00, 0x81, 0x62, 0x5D};
  for (int bit = 0; bit < 8; ++bit) options.push_back(static_cast<GenOptions>(0xFF ^ (1 << bit)));
  return options;
}

TEST(ProblemCount, MatchesTheEnumerationByCombinationAndInBytes) {
  for (const Setting& s : kSettings) {
    for (const GenOptions options : OptionBytes()) {
      const std::string what = Describe(s, options);
      const std::string compact = GenerateBytes(s, options, 1);
      const std::string full = GenerateBytes(s, options, 0);
      const CountOutcome outcome = CountProblems(s.d1, s.d2, options, s.prime, s.common);
      ASSERT_TRUE(outcome.accepted) << what;
      const ProblemCounts expected = CountLines(compact);
      for (const char op : {'+', '-'}) {
        for (char type = 'a'; type <= 'd'; ++type) {
          for (char cls = 'A'; cls <= 'C'; ++cls) {
            EXPECT_EQ(outcome.counts.Of(op, type, cls), expected.Of(op, type, cls))
                << what << " " << op << type << cls;
          }
        }
      }
      EXPECT_EQ(CountProblemBytes(s.d1, s.d2, options, s.prime, s.common, 1),
                static_cast<int64_t>(compact.size()))
          << what;
      EXPECT_EQ(CountProblemBytes(s.d1, s.d2, options, s.prime, s.common, 0),
                static_cast<int64_t>(full.size()))
          << what;
      EXPECT_GE(outcome.compact_bytes_bound, compact.size()) << what;
      EXPECT_GE(outcome.full_bytes_bound, full.size()) << what;
    }
  }
}

// The closed forms of every pair up to 60 against each problem's class,
// for both operations (a subtraction's first numerator raised as the
// generator raises it).
TEST(ProblemCount, PairClosedFormsMatchEachProblemsClass) {
  constexpr int kMax = 60;
  const DenominatorPairs pairs({kMax, kMax, 9999, kMax * kMax, 0xFF});
  for (int g = 2; g <= kMax; ++g) {
    for (int i = 2; i <= kMax; ++i) {
      const int L = Lcm(g, i);
      PairData pair;
      ASSERT_TRUE(pairs.Describe(g, i, &pair));
      const PairCounts counts = CountPairProblems(g, i, pair, pairs);
      for (const char op : {'+', '-'}) {
        uint64_t by_class[3] = {};
        for (int c = 1; c < g; ++c) {
          if (Gcd(c, g) != 1) continue;
          uint64_t irreducible = 0;
          for (int j = 1; j < i; ++j) {
            if (Gcd(j, i) != 1) continue;
            const int first = op == '-' && c * i < j * g ? c + g : c;
            const int d = L / g * first + (op == '+' ? 1 : -1) * (L / i) * j;
            const char cls = ResultClassLetter(d, L);
            ++by_class[cls - 'A'];
            irreducible += cls == 'A';
          }
          ASSERT_EQ(irreducible, counts.irreducible_per_first) << g << " " << i << " c=" << c;
        }
        for (char cls = 'A'; cls <= 'C'; ++cls) {
          EXPECT_EQ(counts.Of(cls), by_class[cls - 'A']) << g << op << i << " " << cls;
        }
      }
    }
  }
}

TEST(ProblemCount, RefusesTheLimitsGenerateRefuses) {
  const struct {
    int prime, common;
    bool accepted;
    RefusedLimit refused;
  } cases[] = {
      {1, 81, false, RefusedLimit::kPrimeLimit},    {10000, 81, false, RefusedLimit::kPrimeLimit},
      {0, 0, false, RefusedLimit::kPrimeLimit},     {10, 1, false, RefusedLimit::kCommonDenomMax},
      {10, 10000, false, RefusedLimit::kCommonDenomMax},
      {2, 2, true, RefusedLimit::kPrimeLimit},      {9999, 9999, true, RefusedLimit::kPrimeLimit},
  };
  for (const auto& c : cases) {
    const CountOutcome outcome = CountProblems(20, 20, 0xFF, c.prime, c.common);
    EXPECT_EQ(outcome.accepted, c.accepted) << c.prime << " " << c.common;
    if (!c.accepted) {
      EXPECT_EQ(outcome.refused, c.refused) << c.prime << " " << c.common;
      EXPECT_EQ(outcome.counts.Total(), 0u);
    }
    EXPECT_EQ(CountProblemBytes(20, 20, 0xFF, c.prime, c.common, 1) < 0, !c.accepted);
  }
  // Denominator limits below 2 give nothing, as the generator's do.
  EXPECT_EQ(CountProblems(1, 20, 0xFF, 10, 81).counts.Total(), 0u);
  EXPECT_EQ(CountProblemBytes(20, 0, 0xFF, 10, 81, 0), 0);
}

// The form's defaults admit 6 674 problems; the largest setting's count
// needs more than 32 bits.
TEST(ProblemCount, DefaultsAndLargestSetting) {
  EXPECT_EQ(CountProblems(20, 20, 0xFF, 10, 81).counts.Total(), 6674u);
  const CountOutcome largest = CountProblems(9999, 9999, 0xFF, 9999, 9999);
  EXPECT_GT(largest.counts.Total(), uint64_t{1} << 32);
}

}  // namespace
}  // namespace vestro
