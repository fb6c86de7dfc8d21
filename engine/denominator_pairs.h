// What every operation over the problems of a setting shares: the sieve of
// smallest prime factors, the numerators coprime to a denominator, the
// checked and trimmed limits, and the data of a denominator pair (type, L,
// multipliers, the primes that can divide a result). The generator, the
// count and the pick all take them from here, so they cannot disagree on
// which problems a setting admits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/generator.h"
#include "engine/integer_helpers.h"
#include "engine/prime_set.h"

namespace vestro {

// Smallest prime factor of every n in 0 .. limit (0 and 1 map to 0).
[[nodiscard]] std::vector<uint16_t> SmallestPrimeFactors(int limit);

// Euler's totient of n in 1 .. spf.size() - 1.
[[nodiscard]] int Totient(int n, const std::vector<uint16_t>& spf);

// Appends the numerators 1 .. n-1 coprime to n, ascending, by striking out
// the multiples of n's primes (marks is scratch space).
void AppendCoprimeNumerators(int n, const std::vector<uint16_t>& spf, std::vector<uint8_t>& marks,
                             std::vector<uint16_t>& out);

// The reduced numerators of every second denominator. They are kept for all
// denominators when they fit in a few MiB (every realistic setting, up to a
// second limit of about 2630); past that they are rebuilt on each use so
// memory stays bounded at any limit.
class SecondNumerators {
 public:
  static constexpr size_t kCacheBudget = size_t{2} << 20;  // entries (4 MiB)

  // cacheBudget: the most numerators kept (0 keeps none: every use rebuilds,
  // as past the budget; the tests take that road at small limits).
  SecondNumerators(int maxDenom, const std::vector<uint16_t>& spf,
                   size_t cacheBudget = kCacheBudget);

  // The numerators coprime to n (2 <= n <= maxDenom), ascending, and how
  // many. Valid until the next call.
  std::pair<const uint16_t*, size_t> For(int n) {
    if (!offsets_.empty()) {
      return {values_.data() + offsets_[n], offsets_[n + 1] - offsets_[n]};
    }
    scratch_.clear();
    AppendCoprimeNumerators(n, spf_, marks_, scratch_);
    return {scratch_.data(), scratch_.size()};
  }

 private:
  const std::vector<uint16_t>& spf_;
  std::vector<size_t> offsets_;
  std::vector<uint16_t> values_;
  std::vector<uint16_t> scratch_;
  std::vector<uint8_t> marks_;
};

// The options bit that admits a type letter ('a' .. 'd').
[[nodiscard]] GenOptions TypeBit(char type);

// A setting's limits as the enumeration uses them: checked, and the
// denominator limits trimmed to the common limit (a denominator above it
// pairs with nothing, since L >= it).
struct ProblemLimits {
  int first_max;
  int second_max;
  int prime_limit;
  int common_max;
  GenOptions options;
};

// The outcome of checking a setting. When accepted is false, refused names
// the limit outside 2 .. 9999 (the prime limit is checked first) and limits
// is unset.
struct LimitCheck {
  bool accepted;
  RefusedLimit refused;
  ProblemLimits limits;
};

// Checks primeLimit and commonDenomMax against 2 .. 9999 and trims the rest
// as GenerateProblems does. denom1Max and denom2Max are expected in
// 0 .. 9999; below 2 they simply give no problems.
[[nodiscard]] LimitCheck CheckLimits(int denom1Max, int denom2Max, GenOptions options,
                                     int primeLimit, int commonDenomMax);

// A number's distinct primes, ascending, with their exponents (a number
// below 10000 has at most five: 2 * 3 * 5 * 7 * 11 * 13 > 10000).
struct PrimeFactors {
  static constexpr int kMax = 5;
  int count = 0;
  uint16_t prime[kMax] = {};
  uint8_t exponent[kMax] = {};
};

// Everything about a denominator pair (g, i) that does not depend on the
// numerators.
//
// The primes that can divide the result numerator d of c/g +- j/i over
// L = lcm(g, i), for c coprime to g and j coprime to i, are those with the
// same exponent in g and in i. Any other prime p of L divides exactly one
// of the multipliers L/g and L/i, and the numerator beside that multiplier
// is coprime to p (p divides its denominator), so d = (L/g) c +- (L/i) j is
// not a multiple of p; raising c to c + g keeps it coprime to g. For
// coprime g and i there are none: every such problem is already reduced.
struct PairData {
  char type = 0;
  int common = 0;        // L
  int first_scale = 0;   // L / g
  int second_scale = 0;  // L / i
  PrimeSet primes;       // those that can divide a result numerator
  int prime_count = 0;   // and the same primes as a list, ascending
  uint16_t prime_list[PrimeFactors::kMax] = {};
  Divisor common_divisor;  // divisibility by L
};

// The class letter of a result numerator d of a pair with these primes and
// this L: 'A' coprime to L, 'B' sharing a prime with it, 'C' a multiple of
// it (0 included). Multiplications only: the generator asks it per line.
inline char ResultClass(const PrimeSet& primes, const Divisor& common, uint32_t d) {
  if (!primes.SharesFactorWith(d)) return 'A';
  return common.Divides(d) ? 'C' : 'B';
}

// The denominators of a setting: which are admissible and which pairs the
// options admit. Holds the sieve up to the common limit, with each number's
// cofactor n / spf[n] and totient, so that factoring takes no division.
class DenominatorPairs {
 public:
  explicit DenominatorPairs(const ProblemLimits& limits);

  const ProblemLimits& limits() const { return limits_; }
  const std::vector<uint16_t>& spf() const { return spf_; }

  // For n in 1 .. common_max.
  int Totient(int n) const { return totients_[n]; }
  PrimeFactors Factor(int n) const;
  PrimeSet PrimesOf(int n) const;

  // Only primes above the prime limit are refused; n in 2 .. common_max.
  bool Admissible(int n) const { return n <= limits_.prime_limit || spf_[n] != n; }

  // True when (g, i) is a pair of the setting: both admissible, i == g only
  // with GEN_SAME_DENOM, Lcm(g, i) within the common limit and the pair's
  // type admitted; then *pair holds its data. g and i in 2 .. their maxima;
  // common, when not 0, is Lcm(g, i) already known.
  bool Describe(int g, int i, PairData* pair, int common = 0) const;

 private:
  ProblemLimits limits_;
  std::vector<uint16_t> spf_;
  std::vector<uint16_t> cofactors_;  // n / spf[n]
  std::vector<uint16_t> totients_;
};

// Calls fn(g, i, const PairData&) for every pair of the setting, in the
// generator's order (g ascending, then i ascending). Only the i whose Lcm
// with g is within the common limit are reached: they are i = e * k for a
// divisor e of g and a k coprime to g / e with g * k <= common_max (then
// Gcd(g, i) = e and L = g * k), a few per g instead of every i up to the
// limit, so even the largest setting takes a fraction of a second.
template <class Fn>
void ForEachPair(const DenominatorPairs& pairs, Fn&& fn) {
  const ProblemLimits& limits = pairs.limits();
  std::vector<int> seconds;
  for (int g = 2; g <= limits.first_max; ++g) {
    if (!pairs.Admissible(g)) continue;
    seconds.clear();
    const int k_max = limits.common_max / g;
    // Each i with its L / g in the high bits, so one sort orders them by i
    // and L comes along.
    const auto add_for_divisor = [&](int e) {
      const int rest = g / e;
      for (int k = 1; k <= k_max && e * k <= limits.second_max; ++k) {
        if (e * k >= 2 && Gcd(k, rest) == 1) seconds.push_back(e * k << 16 | k);
      }
    };
    for (int e = 1; e * e <= g; ++e) {
      if (g % e != 0) continue;
      add_for_divisor(e);
      if (e * e != g) add_for_divisor(g / e);
    }
    std::sort(seconds.begin(), seconds.end());
    for (const int entry : seconds) {
      const int i = entry >> 16, k = entry & 0xFFFF;
      PairData pair;
      if (pairs.Describe(g, i, &pair, g * k)) fn(g, i, static_cast<const PairData&>(pair));
    }
  }
}

}  // namespace vestro
