#include "engine/converter.h"

#include <climits>
#include <cstdint>

#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/problem_line.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

bool IsScanfSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One "%d": optional white space, an optional sign, at least one digit.
// Advances *p past what it read; false on no digits or a value outside int.
bool ParseInt(const char** p, int* value) {
  const char* s = *p;
  while (IsScanfSpace(*s)) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  if (*s < '0' || *s > '9') return false;
  int64_t magnitude = 0;
  bool overflow = false;
  for (; *s >= '0' && *s <= '9'; ++s) {
    magnitude = magnitude * 10 + (*s - '0');
    if (magnitude > int64_t{INT_MAX} + 1) {
      overflow = true;
      magnitude = int64_t{INT_MAX} + 1;  // keep reading the digits, saturated
    }
  }
  *p = s;
  const int64_t signed_value = negative ? -magnitude : magnitude;
  if (overflow || signed_value > INT_MAX) return false;
  *value = static_cast<int>(signed_value);
  return true;
}

bool ParseChar(const char** p, char* value) {
  if (**p == '\0') return false;
  *value = *(*p)++;
  return true;
}

bool ParseComma(const char** p) {
  if (**p != ',') return false;
  ++*p;
  return true;
}

bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

// The numbers a drawing needs, computed with every division and product
// checked. False when some step would divide by zero or overflow.
struct Recomputed {
  char type;
  char cls;
  int common;  // L
  int result;  // d
};

bool Recompute(const CompactFields& f, Recomputed* r) {
  // The type check divides by the smaller denominator when they differ, and
  // L = Lcm(g, i) divides by Gcd(g, i): both must be possible.
  int common;
  if (f.g != f.i && (f.g > f.i ? f.i : f.g) == 0) return false;
  if (!CheckedLcm(f.g, f.i, &common)) return false;
  r->type = ProblemTypeLetter(f.g, f.i, common);
  if (common == 0) return false;

  // d = L*c/g +- L*j/i, each product and quotient in 32 bits.
  const auto scaled = [common](int numerator, int denominator, int64_t* out) {
    const int64_t product = int64_t{common} * numerator;
    if (!FitsInt(product) || denominator == 0) return false;
    const int64_t quotient = product / denominator;
    if (!FitsInt(quotient)) return false;
    *out = quotient;
    return true;
  };
  int64_t first, second;
  if (!scaled(f.c, f.g, &first) || !scaled(f.j, f.i, &second)) return false;
  const int64_t d = f.op == '+' ? first + second : first - second;
  if (!FitsInt(d)) return false;
  if (d == INT_MIN && common == -1) return false;  // d % L would overflow
  r->common = common;
  r->result = static_cast<int>(d);
  r->cls = ResultClassLetter(r->result, common);
  return true;
}

// The reduced answer: d / G over L / G with G = Gcd(d, L). False when G is
// 0 or a quotient overflows.
bool ReducedAnswer(int d, int common, int* numerator, int* denominator) {
  const int g = Gcd(d, common);
  if (g == 0) return false;
  if (g == -1 && (d == INT_MIN || common == INT_MIN)) return false;
  *numerator = d / g;
  *denominator = common / g;
  return true;
}

int Max(int a, int b) { return a > b ? a : b; }

void Draw(TextWriter& out, const CompactFields& f, bool answers, int rn, int rd) {
  const int wc = PrintedWidth(f.c), wg = PrintedWidth(f.g);
  const int wj = PrintedWidth(f.j), wi = PrintedWidth(f.i);
  const int wrn = PrintedWidth(rn), wrd = PrintedWidth(rd);

  // Numerators, each right-aligned to the wider of its column.
  out.WriteRaw("  ", 2);
  PutChars(out, wg - wc, ' ');
  out.WriteInt(f.c);
  out.WriteRaw("      ", 6);
  PutChars(out, wi - wj, ' ');
  out.WriteInt(f.j);
  if (answers) {
    out.WriteRaw("      ", 6);
    PutChars(out, wrd - wrn, ' ');
    out.WriteInt(rn);
    out.Put(' ');
  }
  out.PutLineEnd();

  // Bars, two dashes longer than the column, and the full-width signs.
  out.WriteRaw(" -", 2);
  PutChars(out, Max(wc, wg), '-');
  out.WriteRaw("- ", 2);
  const std::string_view sign = Sjis(f.op == '+' ? JpText::kSignPlus : JpText::kSignMinus);
  out.WriteRaw(sign.data(), sign.size());
  out.WriteRaw(" -", 2);
  PutChars(out, Max(wj, wi), '-');
  out.WriteRaw("- ", 2);
  const std::string_view equals = Sjis(JpText::kSignEquals);
  out.WriteRaw(equals.data(), equals.size());
  if (answers) {
    out.WriteRaw(" -", 2);
    PutChars(out, Max(wrn, wrd), '-');
    out.Put('-');
  }
  out.PutLineEnd();

  // Denominators.
  out.WriteRaw("  ", 2);
  PutChars(out, wc - wg, ' ');
  out.WriteInt(f.g);
  out.WriteRaw("      ", 6);
  PutChars(out, wj - wi, ' ');
  out.WriteInt(f.i);
  if (answers) {
    out.WriteRaw("      ", 6);
    PutChars(out, wrn - wrd, ' ');
    out.WriteInt(rd);
    out.Put(' ');
  }
  out.PutLineEnd();

  for (int k = 0; k < 5; ++k) out.Put('\n');
}

}  // namespace

bool ParseCompactFields(const char* line, CompactFields* f) {
  const char* p = line;
  return ParseChar(&p, &f->type) && ParseComma(&p) && ParseChar(&p, &f->cls) &&
         ParseComma(&p) && ParseInt(&p, &f->c) && ParseComma(&p) && ParseInt(&p, &f->g) &&
         ParseComma(&p) && ParseChar(&p, &f->op) && ParseComma(&p) && ParseInt(&p, &f->j) &&
         ParseComma(&p) && ParseInt(&p, &f->i);
}

int ConvertProblemLine(TextWriter& out, int showAnswers, const char* line) {
  CompactFields f;
  if (!ParseCompactFields(line, &f)) return 0;
  if (f.op != '+' && f.op != '-') return 0;
  if (f.type < 'a' || f.type > 'd') return 0;
  if (f.cls < 'A' || f.cls > 'C') return 0;
  Recomputed r;
  if (!Recompute(f, &r)) return 0;
  if (r.type != f.type || r.cls != f.cls) return 0;
  // The answer is checked even when it is not drawn, so that a worksheet and
  // its answer sheet made from one file show the same problems.
  int rn = 0, rd = 0;
  if (!ReducedAnswer(r.result, r.common, &rn, &rd)) return 0;
  Draw(out, f, showAnswers != 0, rn, rd);
  return 1;
}

void ConvertProblemFile(TextReader& in, TextWriter& out, int showAnswers) {
  char piece[100];
  while (in.ReadPiece(piece, sizeof piece) > 0) {
    if (piece[0] == '#') continue;
    (void)ConvertProblemLine(out, showAnswers, piece);
  }
}

}  // namespace vestro
