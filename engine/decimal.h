// Decimal formatting of 32-bit integers without printf: digits are produced
// backwards, two at a time, from a table of the hundred two-digit pairs.
#pragma once

#include <cstdint>
#include <cstring>

namespace vestro {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Maximum bytes FormatDecimal writes ("-2147483648").
inline constexpr int kMaxDecimalBytes = 11;

inline int CountDigits(uint32_t n) {
  int count = 1;
  // Four digits per step keeps the loop short for the small numbers the
  // problems use while staying exact for every uint32_t.
  for (;;) {
    if (n < 10) return count;
    if (n < 100) return count + 1;
    if (n < 1000) return count + 2;
    if (n < 10000) return count + 3;
    n /= 10000u;
    count += 4;
  }
}

// Writes value as "%d" would at out (no NUL) and returns the end.
inline char* FormatDecimal(char* out, int value) {
  uint32_t n = static_cast<uint32_t>(value);
  if (value < 0) {
    *out++ = '-';
    n = 0u - n;
  }
  char* end = out + CountDigits(n);
  char* p = end;
  while (n >= 100) {
    const uint32_t pair = (n % 100) * 2;
    n /= 100;
    p -= 2;
    std::memcpy(p, kDigitPairs + pair, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + n * 2, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  return end;
}

}  // namespace vestro
