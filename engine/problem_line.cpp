/*
 * Sorts a problem into a type letter (by its denominators) and a class letter (by its result),
 * maps those letters to their Japanese label texts, and writes the compact or full line form. Each
 * writer reserves room for the longest possible line, fills it through a LineCursor, then commits
 * only the bytes the cursor reached.
 */
#include "engine/problem_line.h"

#include "engine/integer_helpers.h"
#include "engine/line_pieces.h"
#include "engine/text_stream.h"

namespace vestro {

char ProblemTypeLetter(int g, int i, int L) {
  // The equality test must come first, since equal denominators would also pass the divisibility
  // test; e.g. g=4, i=6, L=12 falls through to 'd' because 12 != 24.
  if (g == i) return 'a';
  const int larger = g > i ? g : i;
  const int smaller = g > i ? i : g;
  if (larger % smaller == 0) return 'b';
  if (L == g * i) return 'c';
  return 'd';
}

char ResultClassLetter(int d, int L) {
  // Checked before the Gcd test, because any non-zero multiple of L also shares a factor with L.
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

void WriteCompactLine(TextWriter& out, char type, char cls, int c, int g, char op, int j, int i) {
  static_assert(StoreRoom(kCompactLine) + StoreRoom(kLineEnd) <= TextWriter::kMinCapacity);
  LineCursor line{out.Reserve(StoreRoom(kCompactLine) + StoreRoom(kLineEnd))};
  PutCompactLine(line, {.type = type, .cls = cls, .op = op, .c = c, .g = g, .j = j, .i = i});
  out.Commit(line.p);
}

void WriteFullLine(TextWriter& out, char type, char cls, int c, int g, char op, int j, int i,
                   int L, int d) {
  constexpr size_t kRoom = StoreRoom(kFullLine) + kFullLineEndRoom;
  static_assert(kRoom <= TextWriter::kMinCapacity);
  LineValues values{.type = type, .cls = cls, .op = op, .c = c, .g = g, .j = j, .i = i,
                    .first_scaled = L / g * c, .second_scaled = L / i * j, .common = L,
                    .result = d};
  if (cls == 'C') {
    values.whole = d / L;
  } else if (cls == 'B') {
    const int common = Gcd(d, L);
    values.reduced_result = d / common;
    values.reduced_common = L / common;
  }
  LineCursor line{out.Reserve(kRoom)};
  PutFullLine(line, values);
  out.Commit(line.p);
}

}  // namespace vestro
