// A problem's worked arithmetic: the common denominator, the multipliers,
// the result over L, its reduction and the answer, reduced and as a mixed
// number. The converter's checks and the typeset sheet both take their
// numbers from here, so a drawing, a key and a full problem line of the same
// problem cannot disagree.
#pragma once

#include "engine/converter.h"

namespace vestro {

struct WorkedProblem {
  char type;              // recomputed type letter
  char cls;               // recomputed class letter
  int common;             // L = Lcm(g, i)
  int firstMultiplier;    // L / g
  int secondMultiplier;   // L / i
  int firstScaled;        // L * c / g, the first numerator over L
  int secondScaled;       // L * j / i
  int result;             // d = firstScaled +- secondScaled
  int reducer;            // G = Gcd(d, L)
  int answerNumerator;    // d / G
  int answerDenominator;  // L / G
};

// Works out a problem from its fields with every product and quotient
// checked in 32 bits, as the converter reads a hand-edited line: d is
// L * c / g +- L * j / i (each product formed first), the letters are those
// of ProblemTypeLetter and ResultClassLetter, the answer is d / G over L / G.
// False when a step would divide by zero or overflow (a zero denominator,
// Gcd coming out 0, products beyond 32 bits); *work is then unspecified.
// The fields' own letters and operator are not looked at beyond '+'/'-'.
[[nodiscard]] bool WorkProblem(const CompactFields& fields, WorkedProblem* work);

// The converter's whole acceptance of a piece of input: seven fields, '+'
// or '-', letters a-d and A-C that equal the recomputed ones, every step
// possible. True with *fields and *work filled in when ConvertProblemLine
// would draw the piece.
[[nodiscard]] bool AcceptProblemLine(const char* line, CompactFields* fields, WorkedProblem* work);

// An answer n / m written as a whole number beside a proper fraction
// (帯分数): whole = n / m and numerator = n % m, both truncated toward zero
// (so -7/3 is -2 and -1/3; the sign is the whole number's, or the
// numerator's when the whole number is 0), denominator = m. numerator == 0
// means a whole number; whole == 0 a proper fraction. Expects m > 0.
struct MixedNumber {
  int whole;
  int numerator;
  int denominator;
};
[[nodiscard]] MixedNumber ToMixedNumber(int numerator, int denominator);

}  // namespace vestro
