#include "engine/integer_helpers.h"

#include <climits>

#include "engine/text_stream.h"

namespace vestro {

int Gcd(int a, int b) {
  int large = a >= b ? a : b;
  int small = a >= b ? b : a;
  while (small > 0) {
    const int rest = large % small;  // large >= small > 0 here: no overflow
    large = small;
    small = rest;
  }
  return large;
}

int Lcm(int a, int b) { return (a * b) / Gcd(a, b); }

bool CheckedLcm(int a, int b, int* result) {
  int product;
  if (__builtin_mul_overflow(a, b, &product)) return false;
  const int g = Gcd(a, b);
  if (g == 0 || (product == INT_MIN && g == -1)) return false;
  *result = product / g;
  return true;
}

bool IsPrime(int n) {
  if (n >= -1 && n <= 1) return false;
  // |INT_MIN| does not fit in an int; it is even, so it is not prime.
  if (n == INT_MIN) return false;
  const int m = n < 0 ? -n : n;
  if (m <= 2) return true;
  // Any divisor means composite; the first one found decides. (Counting all
  // of them, as a plain loop would, gives the same answer.)
  if (m % 2 == 0) return false;
  for (int d = 3; d <= m / d; d += 2) {
    if (m % d == 0) return false;
  }
  return true;
}

bool IsAdmissibleDenominator(int n, int primeLimit) {
  return n <= primeLimit || !IsPrime(n);
}

int PutChars(TextWriter& stream, int count, char ch) {
  if (count > 0) stream.Fill(static_cast<size_t>(count), ch);
  return count;
}

}  // namespace vestro
