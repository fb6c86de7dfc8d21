// Small integer routines shared by the generator and the converter.
//
// Their results for zero and negative arguments are part of the contract:
// the converter feeds them whatever numbers a hand-edited problem file holds,
// and what it draws depends on these edge results. Do not replace Gcd by a
// library gcd that takes absolute values.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/decimal.h"

namespace vestro {

class TextWriter;

// Euclid on the ordered pair: large = the greater argument (a when equal),
// small = the other; while small > 0, (large, small) <- (small, large % small).
// The result is large, so when the smaller argument is 0 or negative the
// result is the larger argument: Gcd(0, 6) = 6, Gcd(-1, 3) = 3, Gcd(0, -2) = 0.
[[nodiscard]] int Gcd(int a, int b);

// (a * b) / Gcd(a, b), the product formed first in 32 bits. Expects the
// product to fit in an int and Gcd(a, b) != 0, as the generator guarantees
// (positive arguments no larger than 9999). The converter, which reads any
// numbers, uses CheckedLcm instead.
[[nodiscard]] int Lcm(int a, int b);

// The greatest common divisor of two positive numbers below 2^31 by halving
// and subtracting: no division, a few cycles per bit. (For such arguments
// it agrees with Gcd.)
[[nodiscard]] inline uint32_t BinaryGcd(uint32_t u, uint32_t v) {
  const int shift = std::countr_zero(u | v);
  u >>= std::countr_zero(u);
  do {
    v >>= std::countr_zero(v);
    // u becomes the smaller of the two and v their difference, by a sign
    // mask: a swap under a test, or std::min, is compiled into a branch that
    // mispredicts on every other step.
    const int32_t diff = static_cast<int32_t>(v) - static_cast<int32_t>(u);
    const int32_t sign = diff >> 31;  // -1 when v < u
    u += static_cast<uint32_t>(diff & sign);
    v = static_cast<uint32_t>((diff ^ sign) - sign);
  } while (v != 0);
  return u << shift;
}

// Lcm for arbitrary 32-bit arguments: false when the product overflows,
// Gcd(a, b) is 0 or the quotient overflows; otherwise *result holds the Lcm.
[[nodiscard]] bool CheckedLcm(int a, int b, int* result);

// -1, 0 and 1 are not prime; otherwise |n| <= 2 is prime, and larger |n| is
// prime exactly when no d in 2 .. |n|-1 divides it (so -7 is prime).
[[nodiscard]] bool IsPrime(int n);

// True when n <= primeLimit, or when n is not prime: only primes above the
// limit are excluded, composites are admitted however large.
[[nodiscard]] bool IsAdmissibleDenominator(int n, int primeLimit);

// Number of characters "%d" prints for x, for -9999999 .. 9999999; any other
// value gives 0. (Inline: the converter asks it six times per problem.)
[[nodiscard]] inline int PrintedWidth(int x) {
  if (static_cast<uint32_t>(x) < kSmallDecimalLimit) return kSmallDecimals[static_cast<uint32_t>(x)].length;
  if (x < -9999999 || x > 9999999) return 0;
  return x < 0 ? 1 + CountDigits(static_cast<uint32_t>(-x)) : CountDigits(static_cast<uint32_t>(x));
}

// Writes the byte ch count times (nothing when count <= 0); returns count.
int PutChars(TextWriter& stream, int count, char ch);

}  // namespace vestro
