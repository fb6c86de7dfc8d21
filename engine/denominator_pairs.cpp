#include "engine/denominator_pairs.h"

#include <algorithm>

#include "engine/integer_helpers.h"
#include "engine/problem_line.h"

namespace vestro {

std::vector<uint16_t> SmallestPrimeFactors(int limit) {
  std::vector<uint16_t> spf(static_cast<size_t>(limit) + 1, 0);
  for (int n = 2; n <= limit; ++n) {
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
    for (int k = p; k < n; k += p) marks[k] = 0;
    while (m % p == 0) m /= p;
  }
  for (int k = 1; k < n; ++k) {
    if (marks[k]) out.push_back(static_cast<uint16_t>(k));
  }
}

std::vector<int> PrimesThatCanDivideResultList(int g, int i, const std::vector<uint16_t>& spf) {
  std::vector<int> primes;
  for (int n = g; n > 1;) {
    const int p = spf[n];
    int in_g = 0, in_i = 0;
    for (; n % p == 0; n /= p) ++in_g;
    for (int m = i; m % p == 0; m /= p) ++in_i;
    if (in_g == in_i) primes.push_back(p);
  }
  return primes;
}

PrimeSet PrimesThatCanDivideResult(int g, int i, const std::vector<uint16_t>& spf) {
  PrimeSet set;
  for (const int p : PrimesThatCanDivideResultList(g, i, spf)) set.Add(static_cast<uint32_t>(p));
  return set;
}

SecondNumerators::SecondNumerators(int maxDenom, const std::vector<uint16_t>& spf) : spf_(spf) {
  size_t total = 0;
  for (int n = 2; n <= maxDenom; ++n) total += static_cast<size_t>(Totient(n, spf_));
  if (total > kCacheBudget) return;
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
    : limits_(limits), spf_(SmallestPrimeFactors(limits.common_max)) {}

bool DenominatorPairs::Describe(int g, int i, PairData* pair) const {
  if (!Admissible(g) || !Admissible(i)) return false;
  if (i == g && !(limits_.options & GEN_SAME_DENOM)) return false;
  const int common = Lcm(g, i);
  if (common > limits_.common_max) return false;
  const char type = ProblemTypeLetter(g, i, common);
  if (!(limits_.options & TypeBit(type))) return false;
  pair->type = type;
  pair->common = common;
  pair->first_scale = common / g;
  pair->second_scale = common / i;
  pair->primes = PrimesThatCanDivideResult(g, i, spf_);
  pair->common_divisor = MakeDivisor(static_cast<uint32_t>(common));
  return true;
}

}  // namespace vestro
