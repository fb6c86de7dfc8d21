/*
 * Pins the integer helpers' edge cases with tables of inputs and expected results: signed and zero
 * arguments to Gcd and Lcm, the refusals of CheckedLcm, primality of negative and extreme values,
 * the denominator filter, the decimal width of a number, and repeated byte output. Two tests also
 * sweep whole ranges against a plain reference computed in the test. Every table check streams its
 * inputs on failure, so the failing row is named.
 */
#include "engine/integer_helpers.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/memory_stream.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

struct Pair {
  int a, b, expected;
};

TEST(IntegerHelpers, GcdFollowsEuclidOnTheOrderedPair) {
  const Pair cases[] = {
      {12, 18, 6}, {18, 12, 6}, {7, 7, 7},  {0, 6, 6},   {6, 0, 6},  {-1, 3, 3},
      {0, -2, 0},  {0, 0, 0},   {-4, -6, -4}, {1, 1, 1}, {9998, 9999, 1},
      {-6, 4, 4},  {INT_MIN, 5, 5}, {INT_MAX, INT_MAX, INT_MAX},
  };
  // The expected values carry signs and zeros exactly as the helper yields them, such as (0, -2)
  // giving 0 and (-4, -6) giving -4, so any change to sign handling shows here.
  for (const Pair& c : cases) EXPECT_EQ(Gcd(c.a, c.b), c.expected) << c.a << "," << c.b;
}

TEST(IntegerHelpers, LcmDividesTheProductByGcd) {
  const Pair cases[] = {{4, 6, 12}, {2, 2, 2}, {3, 5, 15}, {6, 4, 12}, {9999, 9998, 99970002},
                        {-2, 3, -2}, {4, -6, -6}};
  for (const Pair& c : cases) EXPECT_EQ(Lcm(c.a, c.b), c.expected) << c.a << "," << c.b;
}

TEST(IntegerHelpers, CheckedLcmRefusesZeroGcdAndOverflow) {
  int result = 0;
  EXPECT_TRUE(CheckedLcm(4, 6, &result));
  EXPECT_EQ(result, 12);
  EXPECT_FALSE(CheckedLcm(0, -2, &result));       // Gcd is 0
  EXPECT_FALSE(CheckedLcm(0, 0, &result));
  EXPECT_FALSE(CheckedLcm(100000, 100000, &result));  // product overflows
  EXPECT_FALSE(CheckedLcm(INT_MIN, -1, &result));     // Gcd(INT_MIN, -1) = -1 overflows
  // A zero argument with a nonzero Gcd is accepted and yields 0, unlike (0, -2) above.
  EXPECT_TRUE(CheckedLcm(0, 5, &result));
  EXPECT_EQ(result, 0);
}

TEST(IntegerHelpers, IsPrime) {
  const struct {
    int n;
    bool prime;
  } cases[] = {{2, true},  {1, false},  {0, false},   {-1, false},  {9, false},
               {97, true}, {-7, true},  {-2, true},   {3, true},    {4, false},
               {9973, true}, {9999, false}, {25, false}, {49, false}, {INT_MIN, false},
               {INT_MAX, true}};
  // Negative numbers are judged by their magnitude, so -7 and -2 count as prime, while INT_MIN
  // does not.
  for (const auto& c : cases) EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;
}

TEST(IntegerHelpers, IsPrimeAgreesWithTrialDivisionOverARange) {
  for (int n = -200; n <= 2000; ++n) {
    // The range stops at -200, so negating n cannot overflow. The reference then tests the
    // magnitude by trial division, matching the sign rule above.
    const int m = n < 0 ? -n : n;
    bool prime = m >= 2;
    for (int d = 2; d < m; ++d) prime = prime && m % d != 0;
    ASSERT_EQ(IsPrime(n), prime) << n;
  }
}

TEST(IntegerHelpers, IsAdmissibleDenominatorExcludesOnlyPrimesAboveTheLimit) {
  const struct {
    int n, limit;
    bool admitted;
  } cases[] = {{7, 10, true}, {11, 10, false}, {12, 10, true}, {13, 10, false},
               {20, 10, true}, {3, 2, false},  {4, 2, true},   {2, 2, true},
               {9973, 9999, true}, {9973, 9972, false}};
  // A denominator is refused only when it is prime and above the limit. For example, 12 and 20
  // pass a limit of 10 because they are composite, and 2 passes a limit of 2 because equality is
  // allowed.
  for (const auto& c : cases) {
    EXPECT_EQ(IsAdmissibleDenominator(c.n, c.limit), c.admitted) << c.n << " " << c.limit;
  }
}

TEST(IntegerHelpers, PrintedWidthMatchesDecimalPrinting) {
  const struct {
    int x, width;
  } cases[] = {{0, 1},        {9, 1},         {-1, 2},       {10, 2},       {-9, 2},
               {99, 2},       {-10, 3},       {100, 3},      {9999, 4},     {-999, 4},
               {10000, 5},    {-1000, 5},     {999999, 6},   {-99999, 6},   {1000000, 7},
               {9999999, 7},  {-999999, 7},   {-1000000, 8}, {-9999999, 8}, {10000000, 0},
               {-10000000, 0}, {INT_MAX, 0},  {INT_MIN, 0}};
  // The width includes the minus sign, and any value outside -9999999 to 9999999 gives 0 rather
  // than its digit count.
  for (const auto& c : cases) EXPECT_EQ(PrintedWidth(c.x), c.width) << c.x;
  // Steps of 997 sample the whole accepted range and compare the result with the length
  // std::to_string prints.
  for (int x = -9999999; x <= 9999999; x += 997) {
    ASSERT_EQ(PrintedWidth(x), static_cast<int>(std::to_string(x).size())) << x;
  }
}

TEST(IntegerHelpers, PutCharsRepeatsTheByteAndReturnsTheCount) {
  StringSink sink;
  {
    TextWriter out(sink);
    // A negative count writes nothing but is still returned unchanged.
    EXPECT_EQ(PutChars(out, -3, 'x'), -3);
    EXPECT_EQ(PutChars(out, 0, 'x'), 0);
    EXPECT_EQ(PutChars(out, 3, '-'), 3);
    EXPECT_EQ(PutChars(out, 2, '\n'), 2);
    ASSERT_TRUE(out.Flush());
  }
  // Only the three dashes and two line breaks reach the sink, and each '\n' arrives as \r\n.
  EXPECT_EQ(sink.bytes, "---\r\n\r\n");
}

}  // namespace
}  // namespace vestro
