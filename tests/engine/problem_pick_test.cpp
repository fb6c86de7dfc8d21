#include "engine/problem_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/memory_stream.h"
#include "engine/problem_count.h"
#include "engine/random.h"
#include "engine/text_stream.h"
#include "tests/support/engine_output.h"
#include "tests/support/setting.h"

namespace vestro {
namespace {

std::string PickedLines(const PickOutcome& pick, int compact) {
  StringSink sink;
  {
    TextWriter out(sink, 4096);
    WritePickedProblems(out, pick.problems, compact);
    EXPECT_TRUE(out.Flush());
  }
  return sink.bytes;
}

PickOutcome Pick(const Setting& s, uint64_t count, uint64_t seed) {
  return PickProblems(s.d1, s.d2, s.options, s.prime, s.common, count, seed);
}

TEST(Random, SplitMix64IsTheDefinedSequence) {
  SplitMix64 random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(random.Next(), 0x06C45D188009454Fu);
}

TEST(Random, UniformBelowStaysInRangeAndRejectsTheBiasedLows) {
  SplitMix64 random(7);
  for (const uint64_t bound : {uint64_t{1}, uint64_t{2}, uint64_t{3}, uint64_t{10},
                               (uint64_t{1} << 63) + 1, ~uint64_t{0}}) {
    for (int k = 0; k < 1000; ++k) ASSERT_LT(UniformBelow(random, bound), bound) << bound;
  }
  // Bound 2^63 + 1: the low half of random * bound falls below 2^64 mod
  // bound (2^63 - 1) for half of all randoms, which are drawn again, so a
  // draw takes two randoms on average.
  SplitMix64 drawn(1);
  for (int k = 0; k < 1000; ++k) (void)UniformBelow(drawn, (uint64_t{1} << 63) + 1);
  const uint64_t next = drawn.Next();
  SplitMix64 plain(1);
  int used = 0;
  while (plain.Next() != next) ++used;
  EXPECT_GT(used, 1800);
  EXPECT_LT(used, 2200);
}

TEST(PickShares, AsEqualAsTheStrataAllow) {
  using Sizes = std::array<uint64_t, kStrata>;
  const struct {
    Sizes sizes;
    uint64_t count;
    Sizes shares;
  } cases[] = {
      // Equal split; the 3 left over go to the first three strata.
      {{10, 10, 10, 10, 10}, 8, {2, 2, 2, 1, 1}},
      // Empty strata take no part.
      {{0, 10, 0, 10, 10}, 7, {0, 3, 0, 2, 2}},
      // Small strata give all they have, the rest is shared again.
      {{1, 100, 2, 100, 100}, 40, {1, 13, 2, 12, 12}},
      {{5, 5, 100}, 40, {5, 5, 30}},
      // No more than the count: every stratum gives all.
      {{3, 0, 4, 1}, 8, {3, 0, 4, 1}},
      {{3, 0, 4, 1}, 40, {3, 0, 4, 1}},
      // A share of one stratum that is just large enough.
      {{4, 4, 4, 5}, 17, {4, 4, 4, 5}},
      {{4, 4, 4, 5}, 16, {4, 4, 4, 4}},
      {{}, 40, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PickShares(c.sizes, c.count), c.shares) << c.count;
  }
  // All sixteen strata, more than enough in each: 40 = 16 * 2 + 8.
  Sizes big;
  big.fill(1000);
  Sizes expected;
  for (int s = 0; s < kStrata; ++s) expected[s] = s < 8 ? 3 : 2;
  EXPECT_EQ(PickShares(big, 40), expected);
}

// Settings with every stratum, with some strata smaller than their share,
// a single operation, and single reduction groups.
constexpr Setting kSettings[] = {
    {20, 20, 10, 81, 0xFF}, {12, 10, 7, 60, 0xFF}, {30, 30, 9999, 9999, 0xFF},
    {9, 9, 2, 2, 0xFF},     {40, 25, 13, 300, 0x7E}, {25, 40, 3, 200, 0xBD},
};

TEST(Pick, IsAnOrderedSubsetKeepingTheShares) {
  for (const Setting& s : kSettings) {
    const CountOutcome count = CountProblems(s.d1, s.d2, s.options, s.prime, s.common);
    std::array<uint64_t, kStrata> sizes{};
    for (const char op : {'+', '-'}) {
      for (char type = 'a'; type <= 'd'; ++type) {
        for (char cls = 'A'; cls <= 'C'; ++cls) {
          sizes[StratumOf(op, type, cls)] += count.counts.Of(op, type, cls);
        }
      }
    }
    for (const int compact : {1, 0}) {
      const std::vector<std::string> all = SplitLines(Generated(s, compact));
      for (const uint64_t n : {uint64_t{1}, uint64_t{17}, uint64_t{40}, uint64_t{1000}}) {
        for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, ~uint64_t{0}}) {
          const std::string what = std::to_string(s.d1) + "/" + std::to_string(s.d2) + " n=" +
                                   std::to_string(n) + " seed=" + std::to_string(seed) +
                                   (compact ? " compact" : " full");
          const PickOutcome pick = Pick(s, n, seed);
          ASSERT_TRUE(pick.accepted);
          EXPECT_EQ(pick.admitted, all.size()) << what;
          const std::vector<std::string> lines = SplitLines(PickedLines(pick, compact));
          EXPECT_EQ(lines.size(), std::min<uint64_t>(n, all.size())) << what;
          // A sub-sequence of the full output: each line found after the one before.
          size_t at = 0;
          for (const std::string& line : lines) {
            while (at < all.size() && all[at] != line) ++at;
            ASSERT_LT(at, all.size()) << what << ": out of order or not generated: " << line;
            ++at;  // the next line must come later: no line twice
          }
          std::array<uint64_t, kStrata> taken{};
          for (const PickedProblem& p : pick.problems) ++taken[StratumOf(p.op, p.type, p.cls)];
          EXPECT_EQ(taken, PickShares(sizes, n)) << what;
        }
      }
    }
  }
}

TEST(Pick, AllAdmittedWhenNoMoreThanAskedForIsTheWholeOutput) {
  const Setting s{20, 20, 10, 81, 0xFF};
  for (const int compact : {1, 0}) {
    const PickOutcome pick = Pick(s, 6674, 99);
    EXPECT_EQ(PickedLines(pick, compact), Generated(s, compact));
    EXPECT_EQ(PickedLines(Pick(s, kPickMax, 5), compact), Generated(s, compact));
  }
}

TEST(Pick, SameSeedSameBytesNextSeedAnotherPick) {
  const Setting s{100, 100, 9999, 9999, 0xFF};
  const std::string first = PickedLines(Pick(s, 40, 12345), 0);
  EXPECT_EQ(PickedLines(Pick(s, 40, 12345), 0), first);
  EXPECT_NE(PickedLines(Pick(s, 40, 12346), 0), first);
  EXPECT_EQ(SplitLines(first).size(), 40u);
}

TEST(Pick, RefusesTheLimitsGenerateRefuses) {
  EXPECT_FALSE(PickProblems(20, 20, 0xFF, 1, 81, 40, 0).accepted);
  EXPECT_EQ(PickProblems(20, 20, 0xFF, 10, 10000, 40, 0).refused, RefusedLimit::kCommonDenomMax);
  const PickOutcome none = PickProblems(1, 20, 0xFF, 10, 81, 40, 0);
  EXPECT_TRUE(none.accepted);
  EXPECT_EQ(none.admitted, 0u);
  EXPECT_TRUE(none.problems.empty());
}

TEST(Pick, HeaderLine) {
  StringSink sink;
  {
    TextWriter out(sink, 4096);
    WritePickHeader(out, 40, 554406256298u, ~uint64_t{0});
    EXPECT_TRUE(out.Flush());
  }
  EXPECT_EQ(sink.bytes, "# pick 40 of 554406256298, seed 18446744073709551615\r\n");
}

// Chi-square bound that a uniform choice stays below with probability
// 0.999, for dof degrees of freedom (Wilson and Hilferty).
double ChiSquareBound(int dof) {
  const double v = 2.0 / (9.0 * dof);
  return dof * std::pow(1 - v + 3.09 * std::sqrt(v), 3);
}

// Within one stratum every subset of the share's size turns up about
// equally often over a fixed list of seeds: pairs of unequal size, and a
// group ('B' and 'C') reached by rank among each first numerator's partners.
TEST(Pick, ChoiceWithinAStratumIsUniform) {
  const struct {
    Setting setting;
    uint64_t count;  // all of it from the one stratum the options admit
    int subsets;     // C(size, count)
    int seeds;
  } cases[] = {
      // (+, c, A): pairs 2/3, 3/2 with 2 problems, 3/4, 4/3 with 4; 3 of 12.
      {{4, 4, 10, 81, GEN_ADD | GEN_PRODUCT_DENOM | GEN_REDUCE_NOT_NEEDED}, 3, 220, 11000},
      // (-, a, B or C): 1 + 2 + 4 + 4 + 4 problems for g = 2 .. 6; 3 of 15.
      {{6, 6, 10, 81, GEN_SUB | GEN_SAME_DENOM | GEN_REDUCE_NEEDED}, 3, 455, 22750},
  };
  for (const auto& c : cases) {
    std::map<std::vector<std::string>, int> seen;
    const int expected_each = c.seeds / c.subsets;
    for (int seed = 0; seed < c.seeds; ++seed) {
      const PickOutcome pick = Pick(c.setting, c.count, static_cast<uint64_t>(seed));
      ASSERT_EQ(pick.problems.size(), c.count);
      ++seen[SplitLines(PickedLines(pick, 1))];
    }
    ASSERT_EQ(static_cast<int>(seen.size()), c.subsets);
    double chi = 0;
    for (const auto& [subset, times] : seen) {
      chi += double(times - expected_each) * (times - expected_each) / expected_each;
    }
    EXPECT_LT(chi, ChiSquareBound(c.subsets - 1)) << c.setting.d1;
  }
}

}  // namespace
}  // namespace vestro
