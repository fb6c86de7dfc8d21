// Decimal formatting of 32-bit integers without printf: numbers below 10000
// (nearly all a problem holds) are one fixed-size copy from a table of their
// texts; larger ones are produced backwards, two digits at a time, from a
// table of the hundred two-digit pairs.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace vestro {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Maximum bytes FormatDecimal writes ("-2147483648").
inline constexpr int kMaxDecimalBytes = 11;

// The text of a number below 10000: its digits, padded to four bytes, and
// how many there are; eight bytes, so an entry is one aligned load.
struct alignas(8) SmallDecimal {
  char text[4];
  uint8_t length;
};
static_assert(sizeof(SmallDecimal) == 8);

inline constexpr int kSmallDecimalLimit = 10000;

inline constexpr std::array<SmallDecimal, kSmallDecimalLimit> kSmallDecimals = [] {
  std::array<SmallDecimal, kSmallDecimalLimit> table{};
  for (int n = 0; n < kSmallDecimalLimit; ++n) {
    const int digits = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4;
    for (int k = digits - 1, rest = n; k >= 0; --k, rest /= 10) {
      table[n].text[k] = static_cast<char>('0' + rest % 10);
    }
    table[n].length = static_cast<uint8_t>(digits);
  }
  return table;
}();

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

// The bytes FormatDecimal writes for value, its sign included.
inline int DecimalBytes(int value) {
  const uint32_t n = static_cast<uint32_t>(value);
  return value < 0 ? 1 + CountDigits(0u - n) : CountDigits(n);
}

// FormatDecimal for the numbers the table does not hold, kept out of line
// so that the loops formatting problems stay small.
[[gnu::noinline]] inline char* FormatLargeDecimal(char* out, int value) {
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

// Writes value as "%d" would at out (no NUL) and returns the end. Expects
// kMaxDecimalBytes of room at out: bytes after the end, within that room,
// may be overwritten.
inline char* FormatDecimal(char* out, int value) {
  if (static_cast<uint32_t>(value) < kSmallDecimalLimit) [[likely]] {
    const SmallDecimal& small = kSmallDecimals[static_cast<uint32_t>(value)];
    std::memcpy(out, small.text, 4);  // its 1 to 4 digits, spaces after them
    return out + small.length;
  }
  return FormatLargeDecimal(out, value);
}

}  // namespace vestro
