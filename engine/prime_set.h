// Deciding whether a number shares a prime with a fixed denominator using
// multiplications only: the generator and the converter ask this once per
// problem line, where a division-based gcd would cost far more.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace vestro {

// Divisibility by an odd number p without a division: for 0 <= d < 2^32,
// p divides d exactly when d * p^-1 (mod 2^32) <= (2^32 - 1) / p.
struct OddDivisor {
  uint32_t inverse;
  uint32_t limit;
  bool Divides(uint32_t d) const { return d * inverse <= limit; }
};

inline OddDivisor MakeOddDivisor(uint32_t p) {
  assert(p % 2 == 1);
  uint32_t x = p;  // correct to 3 bits for odd p; each step doubles that
  for (int k = 0; k < 4; ++k) x *= 2 - p * x;
  return {x, 0xFFFFFFFFu / p};
}

// Divisibility by any positive n below 2^31 without a division or a branch:
// n = 2^shift * m with m odd; n divides d when the low shift bits of d are
// zero and m divides what is left.
struct Divisor {
  uint32_t low_mask;
  int shift;
  OddDivisor odd;
  bool Divides(uint32_t d) const { return ((d & low_mask) == 0) & odd.Divides(d >> shift); }
};

inline Divisor MakeDivisor(uint32_t n) {
  assert(n > 0);
  const int shift = std::countr_zero(n);
  return {(1u << shift) - 1, shift, MakeOddDivisor(n >> shift)};
}

// The distinct primes of a positive number below 2^31 (2 and at most eight
// odd ones), so that Gcd(d, n) > 1 can be decided as "some prime divides d".
class PrimeSet {
 public:
  static constexpr int kMaxOddPrimes = 8;  // 3 * 5 * ... * 29 > 2^31

  // Adds the prime p; adding one that is already there changes nothing.
  void Add(uint32_t p) {
    if (p == 2) {
      even_ = true;
    } else if (!SharesFactorWith(p)) {
      assert(odd_count_ < kMaxOddPrimes);
      odd_[odd_count_++] = MakeOddDivisor(p);
    }
  }

  bool Empty() const { return !even_ && odd_count_ == 0; }

  // True when some prime of the set divides d (every prime divides 0).
  bool SharesFactorWith(uint32_t d) const {
    if (even_ && (d & 1u) == 0) return true;
    for (int k = 0; k < odd_count_; ++k) {
      if (odd_[k].Divides(d)) return true;
    }
    return false;
  }

 private:
  bool even_ = false;
  int odd_count_ = 0;
  OddDivisor odd_[kMaxOddPrimes];
};

}  // namespace vestro
