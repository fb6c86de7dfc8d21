// The two forms of a problem line and the two classifications every line
// carries.
//
// A problem is op ('+' or '-'), the first fraction c/g, the second j/i, the
// common denominator L = Lcm(g, i) and the result's numerator over L,
// d = L*c/g +- L*j/i.
//
// Compact line: "T,R,c,g,o,j,i" + line end, e.g. "c,A,1,2,+,1,3".
// Full line: Japanese type and class labels, then the working steps, e.g.
// "(a)同分母型,(C)結果は整数になります。,1,/,3,+,2,/,3,=,1,/,3,+,2,/,3,=,3,/,3,=,1".
#pragma once

#include "engine/japanese_texts.h"

namespace vestro {

class TextWriter;

// Type letter from the denominators and their common denominator L:
// 'a' when g == i, 'b' when the larger is divisible by the smaller,
// 'c' when L == g * i, else 'd'. Expects g, i non-zero and g * i to fit in
// an int (the converter checks before calling).
[[nodiscard]] char ProblemTypeLetter(int g, int i, int L);

// Result class letter: 'C' when d % L == 0 (a whole number, 0 included),
// 'B' when Gcd(d, L) > 1, else 'A'. Expects L != 0 and not (d == INT_MIN
// and L == -1).
[[nodiscard]] char ResultClassLetter(int d, int L);

// The full labels of a type letter and of a class letter; class 'A' has a
// long label for types 'b' and 'd' and a short one for 'a' and 'c'.
[[nodiscard]] JpText TypeLabel(char type);
[[nodiscard]] JpText ClassLabel(char cls, char type);

// Writes "T,R,c,g,o,j,i" and a line end.
void WriteCompactLine(TextWriter& out, char type, char cls, int c, int g, char op, int j, int i);

// Writes the full problem line (labels in Shift_JIS) and a line end. L and d
// are the problem's common denominator and result numerator; the class
// decides the tail: 'C' "=,d/L", 'B' "=,d/G,/,L/G" with G = Gcd(d, L), 'A'
// nothing after the comma that follows L. Expects the numbers of a
// generated problem (L > 0, no overflow).
void WriteFullLine(TextWriter& out, char type, char cls, int c, int g, char op, int j, int i,
                   int L, int d);

// The seven fields of a compact problem line, as read.
struct CompactFields {
  char type;   // T
  char cls;    // R
  int c, g;    // first fraction
  char op;     // o
  int j, i;    // second fraction
};

}  // namespace vestro
