#include "engine/problem_line.h"

#include <cstring>

#include "engine/decimal.h"
#include "engine/integer_helpers.h"
#include "engine/text_stream.h"

namespace vestro {

char ProblemTypeLetter(int g, int i, int L) {
  if (g == i) return 'a';
  const int larger = g > i ? g : i;
  const int smaller = g > i ? i : g;
  if (larger % smaller == 0) return 'b';
  if (L == g * i) return 'c';
  return 'd';
}

char ResultClassLetter(int d, int L) {
  if (d % L == 0) return 'C';
  if (Gcd(d, L) > 1) return 'B';
  return 'A';
}

JpText TypeLabel(char type) {
  switch (type) {
    case 'a': return JpText::kTypeSameDenom;
    case 'b': return JpText::kTypeMultipleDenom;
    case 'c': return JpText::kTypeProductDenom;
    default: return JpText::kTypeSmallerDenom;
  }
}

JpText ClassLabel(char cls, char type) {
  if (cls == 'C') return JpText::kClassWhole;
  if (cls == 'B') return JpText::kClassReduce;
  return (type == 'b' || type == 'd') ? JpText::kClassNoReduceLcm : JpText::kClassNoReduce;
}

namespace {

char* PutText(char* p, std::string_view s) {
  std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

// ",N" or ",/,N"-style pieces are all short; this keeps the composing code
// readable.
char* PutComma(char* p) {
  *p++ = ',';
  return p;
}

}  // namespace

void WriteCompactLine(TextWriter& out, char type, char cls, int c, int g, char op, int j, int i) {
  char* p = out.Reserve(8 + 4 * kMaxDecimalBytes + 2);
  *p++ = type;
  *p++ = ',';
  *p++ = cls;
  *p++ = ',';
  p = FormatDecimal(p, c);
  p = PutComma(p);
  p = FormatDecimal(p, g);
  *p++ = ',';
  *p++ = op;
  *p++ = ',';
  p = FormatDecimal(p, j);
  p = PutComma(p);
  p = FormatDecimal(p, i);
  *p++ = '\r';
  *p++ = '\n';
  out.Commit(p);
}

void WriteFullLine(TextWriter& out, char type, char cls, int c, int g, char op, int j, int i,
                   int L, int d) {
  // Longest label (86 bytes) + the other label + 17 numbers + punctuation.
  char* p = out.Reserve(256 + 20 * kMaxDecimalBytes);
  p = PutText(p, Sjis(TypeLabel(type)));
  p = PutComma(p);
  p = PutText(p, Sjis(ClassLabel(cls, type)));
  p = PutComma(p);
  const auto fraction = [&p](int numerator, int denominator) {
    p = FormatDecimal(p, numerator);
    p = PutText(p, ",/,");
    p = FormatDecimal(p, denominator);
  };
  fraction(c, g);
  *p++ = ',';
  *p++ = op;
  *p++ = ',';
  fraction(j, i);
  p = PutText(p, ",=,");
  fraction(L / g * c, L);
  *p++ = ',';
  *p++ = op;
  *p++ = ',';
  fraction(L / i * j, L);
  p = PutText(p, ",=,");
  fraction(d, L);
  p = PutComma(p);
  if (cls == 'C') {
    p = PutText(p, "=,");
    p = FormatDecimal(p, d / L);
  } else if (cls == 'B') {
    const int common = Gcd(d, L);
    p = PutText(p, "=,");
    fraction(d / common, L / common);
  }
  *p++ = '\r';
  *p++ = '\n';
  out.Commit(p);
}

}  // namespace vestro
