// Choosing N of the problems a setting admits, reproducibly from a seed and
// balanced over operation, type and whether the result needs reducing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/generator.h"

namespace vestro {

class TextWriter;

// A picked problem, with everything its line holds.
struct PickedProblem {
  char op;     // '+' or '-'
  char type;   // 'a' .. 'd'
  char cls;    // 'A' .. 'C'
  int c;       // first numerator as the line has it (raised to c + g in a
               // subtraction whose first fraction is the smaller)
  int g;       // first denominator
  int j;       // second numerator
  int i;       // second denominator
  int common;  // L = Lcm(g, i)
  int result;  // d, the result numerator over L

  friend bool operator==(const PickedProblem&, const PickedProblem&) = default;
};

// The strata of a pick, in their order: operation ('+' first), type ('a'
// to 'd'), then reduction needed (class 'B' or 'C') before not needed ('A').
inline constexpr int kStrata = 16;
[[nodiscard]] inline int StratumOf(char op, char type, char cls) {
  return (op == '-') * 8 + (type - 'a') * 2 + (cls == 'A');
}

// How many problems each stratum gives to a pick of count, given how many
// each holds: shares as equal as the sizes allow. A stratum holding no more
// than an equal share of what is left gives all it has, and the rest is
// shared among the others again; what an equal split leaves over goes one
// each to the earliest strata still taking. Empty strata take no part;
// when the sizes add up to count or less, every stratum gives all.
[[nodiscard]] std::array<uint64_t, kStrata> PickShares(const std::array<uint64_t, kStrata>& sizes,
                                                       uint64_t count);

class SplitMix64;

// k distinct numbers of 0 .. n - 1 (k <= n), every such set equally likely:
// Floyd's algorithm, one draw of UniformBelow per number, ascending; k == n
// takes all without a draw. Every seeded pick draws its indices here.
[[nodiscard]] std::vector<uint64_t> DrawSubset(SplitMix64& random, uint64_t k, uint64_t n);

inline constexpr uint64_t kPickMin = 1;
inline constexpr uint64_t kPickMax = 100000;

// The outcome of a pick. When accepted is false, refused names the limit
// outside 2 .. 9999 (checked as GenerateProblems checks it) and nothing
// else is set.
struct PickOutcome {
  bool accepted = false;
  RefusedLimit refused = RefusedLimit::kPrimeLimit;
  uint64_t admitted = 0;  // the problems the setting admits
  // The picked problems, in the order GenerateProblems writes them.
  std::vector<PickedProblem> problems;
};

// Picks count problems (kPickMin .. kPickMax) of those GenerateProblems
// would write for these arguments, or all of them when there are no more.
// Each stratum gives its share (PickShares); within a stratum every subset
// of that size is equally likely, drawn by Floyd's algorithm from
// SplitMix64(seed) with UniformBelow, strata in their order. The draws
// index the stratum's problems pair by pair, each pair's in blocks of equal
// size per first numerator (see PairCounts), so only the pairs and first
// numerators drawn are looked at: a fraction of a second at any setting.
[[nodiscard]] PickOutcome PickProblems(int denom1Max, int denom2Max, GenOptions options,
                                       int primeLimit, int commonDenomMax, uint64_t count,
                                       uint64_t seed);

// "# pick N of M, seed S" and a line end: the first line of a picked file.
void WritePickHeader(TextWriter& out, uint64_t picked, uint64_t admitted, uint64_t seed);

// The problems' lines, compact when compact is non-zero, byte for byte as
// GenerateProblems writes them.
void WritePickedProblems(TextWriter& out, const std::vector<PickedProblem>& problems, int compact);

}  // namespace vestro
