/*
 * Builds the number tables that the problem enumeration shares: a sieve of smallest prime factors,
 * totients, and the numerators coprime to each denominator, kept in one flat array when they fit
 * the budget. DenominatorPairs derives each number's cofactor and totient from the sieve, so
 * Factor walks n down by table lookups alone. Describe filters a pair by admissibility, options
 * and the common limit. It then records the pair's multipliers and the primes with equal exponents
 * in both denominators.
 */
#include "engine/denominator_pairs.h"

#include <algorithm>

#include "engine/integer_helpers.h"
#include "engine/problem_line.h"

namespace vestro {

std::vector<uint16_t> SmallestPrimeFactors(int limit) {
  std::vector<uint16_t> spf(static_cast<size_t>(limit) + 1, 0);
  for (int n = 2; n <= limit; ++n) {
    // A nonzero entry marks a composite. Primes are visited ascending, so the first prime to reach
    // a multiple is its smallest factor.
    if (spf[n] != 0) continue;
    for (int m = n; m <= limit; m += n) {
      if (spf[m] == 0) spf[m] = static_cast<uint16_t>(n);
    }
  }
  return spf;
}

int Totient(int n, const std::vector<uint16_t>& spf) {
  int result = n;
  for (int m = n; m > 1;) {
    const int p = spf[m];
    // At this point p still divides result, so this multiplies by (1 - 1/p) exactly: for n = 12,
    // 12 becomes 6 at p = 2 and 4 at p = 3.
    result -= result / p;
    while (m % p == 0) m /= p;
  }
  return result;
}

void AppendCoprimeNumerators(int n, const std::vector<uint16_t>& spf, std::vector<uint8_t>& marks,
                             std::vector<uint16_t>& out) {
  marks.assign(static_cast<size_t>(n), 1);
  for (int m = n; m > 1;) {
    const int p = spf[m];
    // Strikes every multiple of each distinct prime: for n = 6 it strikes 2, 4 and 3, leaving 1
    // and 5.
    for (int k = p; k < n; k += p) marks[k] = 0;
    while (m % p == 0) m /= p;
  }
  for (int k = 1; k < n; ++k) {
    if (marks[k]) out.push_back(static_cast<uint16_t>(k));
  }
}

SecondNumerators::SecondNumerators(int maxDenom, const std::vector<uint16_t>& spf,
                                   size_t cacheBudget)
    : spf_(spf) {
  size_t total = 0;
  for (int n = 2; n <= maxDenom; ++n) total += static_cast<size_t>(Totient(n, spf_));
  // Over budget, offsets_ stays empty, and For rebuilds the list on every call.
  if (total > cacheBudget) return;
  // Two extra entries, so offsets_[n + 1] exists even for n = maxDenom.
  offsets_.assign(static_cast<size_t>(maxDenom) + 2, 0);
  values_.reserve(total);
  for (int n = 0; n <= maxDenom; ++n) {
    offsets_[n] = values_.size();
    if (n >= 2) AppendCoprimeNumerators(n, spf_, marks_, values_);
  }
  offsets_[maxDenom + 1] = values_.size();
}

GenOptions TypeBit(char type) {
  switch (type) {
    case 'a': return GEN_SAME_DENOM;
    case 'b': return GEN_MULTIPLE_DENOM;
    case 'c': return GEN_PRODUCT_DENOM;
    default: return GEN_SMALLER_DENOM;
  }
}

LimitCheck CheckLimits(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                       int commonDenomMax) {
  if (primeLimit < kLimitLow || primeLimit > kLimitHigh) {
    return {false, RefusedLimit::kPrimeLimit, {}};
  }
  if (commonDenomMax < kLimitLow || commonDenomMax > kLimitHigh) {
    return {false, RefusedLimit::kCommonDenomMax, {}};
  }
  return {true,
          RefusedLimit::kPrimeLimit,
          {std::min(denom1Max, commonDenomMax), std::min(denom2Max, commonDenomMax), primeLimit,
           commonDenomMax, options}};
}

DenominatorPairs::DenominatorPairs(const ProblemLimits& limits)
    : limits_(limits),
      spf_(SmallestPrimeFactors(limits.common_max)),
      cofactors_(spf_.size(), 1),
      totients_(spf_.size(), 1) {
  for (size_t n = 2; n < spf_.size(); ++n) {
    const int p = spf_[n];
    const int rest = static_cast<int>(n) / p;
    cofactors_[n] = static_cast<uint16_t>(rest);
    // If p also divides rest, phi(n) = phi(rest) * p, otherwise phi(rest) * (p - 1). For n = 12,
    // rest is 6 and spf[6] is 2, giving 2 * 2 = 4.
    totients_[n] = static_cast<uint16_t>(totients_[rest] * (spf_[rest] == p ? p : p - 1));
  }
}

PrimeFactors DenominatorPairs::Factor(int n) const {
  PrimeFactors factors;
  while (n > 1) {
    const uint16_t p = spf_[n];
    // The primes along the cofactor chain never decrease, so repeats of one prime are adjacent.
    if (factors.count == 0 || factors.prime[factors.count - 1] != p) {
      factors.prime[factors.count] = p;
      factors.exponent[factors.count++] = 0;
    }
    ++factors.exponent[factors.count - 1];
    n = cofactors_[n];
  }
  return factors;
}

PrimeSet DenominatorPairs::PrimesOf(int n) const {
  PrimeSet set;
  const PrimeFactors factors = Factor(n);
  for (int k = 0; k < factors.count; ++k) set.Add(factors.prime[k]);
  return set;
}

bool DenominatorPairs::Describe(int g, int i, PairData* pair, int common) const {
  if (!Admissible(g) || !Admissible(i)) return false;
  if (i == g && !(limits_.options & GEN_SAME_DENOM)) return false;
  if (common == 0) common = Lcm(g, i);
  if (common > limits_.common_max) return false;
  const char type = ProblemTypeLetter(g, i, common);
  if (!(limits_.options & TypeBit(type))) return false;
  pair->type = type;
  pair->common = common;
  pair->first_scale = common / g;
  pair->second_scale = common / i;
  const PrimeFactors of_g = Factor(g), of_i = Factor(i);
  pair->primes = PrimeSet();
  pair->prime_count = 0;
  // A merge over both ascending lists. For g = 6 and i = 10, the prime 2 has exponent 1 in each
  // and is kept. For g = 4 and i = 6, the exponents differ, so none is kept.
  for (int a = 0, b = 0; a < of_g.count; ++a) {
    while (b < of_i.count && of_i.prime[b] < of_g.prime[a]) ++b;
    if (b < of_i.count && of_i.prime[b] == of_g.prime[a] && of_i.exponent[b] == of_g.exponent[a]) {
      pair->primes.Add(of_g.prime[a]);
      pair->prime_list[pair->prime_count++] = of_g.prime[a];
    }
  }
  pair->common_divisor = MakeDivisor(static_cast<uint32_t>(common));
  return true;
}

}  // namespace vestro
