// How many problems a setting admits, and how many bytes its problem file
// has, without writing or enumerating the problems.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/generator.h"

namespace vestro {

// Problem counts split by operation, type letter and class letter.
struct ProblemCounts {
  // [0 addition, 1 subtraction][type 'a' .. 'd'][class 'A' .. 'C']
  uint64_t n[2][4][3] = {};

  uint64_t& Of(char op, char type, char cls) { return n[op == '-'][type - 'a'][cls - 'A']; }
  uint64_t Of(char op, char type, char cls) const { return n[op == '-'][type - 'a'][cls - 'A']; }
  [[nodiscard]] uint64_t Total() const;
};

// The problems of one denominator pair (g, i) and one operation, by the
// closed forms. For c coprime to g and j coprime to i only a prime p with
// the same exponent in g and i can divide the result numerator, and for
// each such p exactly one residue of j mod p makes it divide, whatever c is
// (a raised c changes the numerator by a multiple of L). So each first
// numerator has the same number of class 'A' partners, phi(i) times
// (p - 2) / (p - 1) for each such p; class 'C' needs g == i, and then each
// first numerator has exactly one (j = g - c in an addition, j = c in a
// subtraction).
struct PairCounts {
  uint64_t first_numerators;       // phi(g)
  uint64_t irreducible_per_first;  // class 'A' partners of each first numerator
  uint64_t reducible_per_first;    // classes 'B' and 'C'
  uint64_t whole_per_first;        // class 'C': 1 when g == i, else 0

  uint64_t Of(char cls) const {
    const uint64_t per = cls == 'A'   ? irreducible_per_first
                         : cls == 'C' ? whole_per_first
                                      : reducible_per_first - whole_per_first;
    return first_numerators * per;
  }
};

class DenominatorPairs;
struct PairData;

// The counts of the pair (g, i) of the setting, whatever its options; pair
// as DenominatorPairs::Describe gives it.
[[nodiscard]] PairCounts CountPairProblems(int g, int i, const PairData& pair,
                                           const DenominatorPairs& denominators);

// The outcome of a count. When accepted is false, refused names the limit
// outside 2 .. 9999 (the same check, in the same order, as
// GenerateProblems) and nothing else is set.
struct CountOutcome {
  bool accepted = false;
  RefusedLimit refused = RefusedLimit::kPrimeLimit;
  ProblemCounts counts;  // exactly the lines GenerateProblems would write
  // Upper bounds of the file's size in either line form, from each line's
  // largest possible numbers (cheap: no line is looked at).
  uint64_t compact_bytes_bound = 0;
  uint64_t full_bytes_bound = 0;
  // CountProblemsAndBytes only: the file's exact size (see
  // CountProblemBytes), kBytesRefused or kBytesStopped.
  int64_t bytes = 0;
};

inline constexpr int64_t kBytesRefused = -1;
inline constexpr int64_t kBytesStopped = -2;

// Counts the problems GenerateProblems would write for these arguments, by
// the closed forms over the setting's denominator pairs (a fraction of a
// second at the largest setting). Prints nothing.
[[nodiscard]] CountOutcome CountProblems(int denom1Max, int denom2Max, GenOptions options,
                                         int primeLimit, int commonDenomMax);

// The exact size in bytes of the file GenerateProblems would write for these
// arguments (compact lines when compact is non-zero); kBytesRefused when a
// limit is refused. Lines are not formatted: runs of lines whose lengths
// follow from their numbers' digit counts are summed in closed form, and
// only the lines of pairs whose results can be reduced are looked at one
// by one where their class matters, so it takes a small part of the time
// writing the file takes, though at large settings still minutes. When
// *stop (may be null) turns true, from a signal handler or another thread,
// it returns kBytesStopped within a pair of denominators.
[[nodiscard]] int64_t CountProblemBytes(int denom1Max, int denom2Max, GenOptions options,
                                        int primeLimit, int commonDenomMax, int compact,
                                        const std::atomic<bool>* stop = nullptr);

// CountProblems and CountProblemBytes together, in one pass over the pairs.
[[nodiscard]] CountOutcome CountProblemsAndBytes(int denom1Max, int denom2Max, GenOptions options,
                                                 int primeLimit, int commonDenomMax, int compact,
                                                 const std::atomic<bool>* stop = nullptr);

}  // namespace vestro
