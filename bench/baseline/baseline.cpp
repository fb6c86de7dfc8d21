#include "bench/baseline/baseline.h"

#include "engine/generator.h"
#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/problem_line.h"

namespace vestro::baseline {
namespace {

// Counts every divisor in 2 .. |n|-1 without stopping at the first: the
// plain reading of the rule, and the cost the engine's sieve replaces.
bool IsPrimePlain(int n) {
  if (n >= -1 && n <= 1) return false;
  const int m = n < 0 ? -n : n;
  if (m <= 2) return true;
  int divisors = 0;
  for (int d = 2; d < m; ++d) {
    if (m % d == 0) ++divisors;
  }
  return divisors == 0;
}

bool IsAdmissiblePlain(int n, int primeLimit) { return n <= primeLimit || !IsPrimePlain(n); }

void PutLineEnd(std::FILE* out) { std::fputs("\r\n", out); }

const char* SjisText(JpText id) { return Sjis(id).data(); }

// One fprintf per field, each with the comma that follows it.
void WriteCompact(std::FILE* out, char type, char cls, int c, int g, char op, int j, int i) {
  std::fprintf(out, "%c,", type);
  std::fprintf(out, "%c,", cls);
  std::fprintf(out, "%d,", c);
  std::fprintf(out, "%d,", g);
  std::fprintf(out, "%c,", op);
  std::fprintf(out, "%d,", j);
  std::fprintf(out, "%d", i);
  PutLineEnd(out);
}

// One fprintf per field, each with the comma that follows it; class A ends
// with the empty field after the comma that follows L.
void WriteFull(std::FILE* out, char type, char cls, int c, int g, char op, int j, int i, int L,
               int d) {
  JpText typeLabel = JpText::kTypeSmallerDenom;
  if (type == 'a') typeLabel = JpText::kTypeSameDenom;
  if (type == 'b') typeLabel = JpText::kTypeMultipleDenom;
  if (type == 'c') typeLabel = JpText::kTypeProductDenom;
  JpText classLabel = JpText::kClassNoReduce;
  if (cls == 'C') classLabel = JpText::kClassWhole;
  if (cls == 'B') classLabel = JpText::kClassReduce;
  if (cls == 'A' && (type == 'b' || type == 'd')) classLabel = JpText::kClassNoReduceLcm;

  std::fprintf(out, "%s,", SjisText(typeLabel));
  std::fprintf(out, "%s,", SjisText(classLabel));
  std::fprintf(out, "%d,", c);
  std::fprintf(out, "/,");
  std::fprintf(out, "%d,", g);
  std::fprintf(out, "%c,", op);
  std::fprintf(out, "%d,", j);
  std::fprintf(out, "/,");
  std::fprintf(out, "%d,", i);
  std::fprintf(out, "=,");
  std::fprintf(out, "%d,", L * c / g);
  std::fprintf(out, "/,");
  std::fprintf(out, "%d,", L);
  std::fprintf(out, "%c,", op);
  std::fprintf(out, "%d,", L * j / i);
  std::fprintf(out, "/,");
  std::fprintf(out, "%d,", L);
  std::fprintf(out, "=,");
  std::fprintf(out, "%d,", d);
  std::fprintf(out, "/,");
  std::fprintf(out, "%d,", L);
  if (cls == 'C') {
    std::fprintf(out, "=,");
    std::fprintf(out, "%d", d / L);
  }
  if (cls == 'B') {
    std::fprintf(out, "=,");
    std::fprintf(out, "%d,", d / Gcd(d, L));
    std::fprintf(out, "/,");
    std::fprintf(out, "%d", L / Gcd(d, L));
  }
  PutLineEnd(out);
}

unsigned char TypeBit(char type) {
  if (type == 'a') return GEN_SAME_DENOM;
  if (type == 'b') return GEN_MULTIPLE_DENOM;
  if (type == 'c') return GEN_PRODUCT_DENOM;
  return GEN_SMALLER_DENOM;
}

void Enumerate(std::FILE* out, char op, int denom1Max, int denom2Max, unsigned char options,
               int primeLimit, int commonDenomMax, int compact) {
  for (int g = 2; g <= denom1Max; ++g) {
    if (!IsAdmissiblePlain(g, primeLimit)) continue;
    for (int c = 1; c < g; ++c) {
      if (Gcd(c, g) != 1) continue;
      for (int i = 2; i <= denom2Max; ++i) {
        if (!IsAdmissiblePlain(i, primeLimit)) continue;
        if (Lcm(g, i) > commonDenomMax) continue;
        if (i == g && !(options & GEN_SAME_DENOM)) continue;
        for (int j = 1; j < i; ++j) {
          if (Gcd(j, i) != 1) continue;
          int first = c;
          if (op == '-' && c * i < j * g) first = c + g;
          const int L = Lcm(g, i);
          const int d = op == '+' ? L * first / g + L * j / i : L * first / g - L * j / i;
          const char type = ProblemTypeLetter(g, i, L);
          if (!(options & TypeBit(type))) continue;
          if (Gcd(d, L) > 1 ? !(options & GEN_REDUCE_NEEDED) : !(options & GEN_REDUCE_NOT_NEEDED)) {
            continue;
          }
          const char cls = ResultClassLetter(d, L);
          if (compact) {
            WriteCompact(out, type, cls, first, g, op, j, i);
          } else {
            WriteFull(out, type, cls, first, g, op, j, i, L, d);
          }
        }
      }
    }
  }
}

// fgets with text-mode reading: at most size - 1 bytes, stopping after a
// line end; CR LF arrives as '\n', a lone CR stays, Ctrl-Z ends the input
// (it is pushed back so every later call stops at it too). NULL when nothing
// was read.
char* TextModeGets(char* buf, int size, std::FILE* in) {
  int stored = 0;
  while (stored + 1 < size) {
    const int c = std::getc(in);
    if (c == EOF) break;
    if (c == 0x1A) {
      std::ungetc(c, in);
      break;
    }
    if (c == '\r') {
      const int next = std::getc(in);
      if (next == '\n') {
        buf[stored++] = '\n';
        break;
      }
      if (next != EOF) std::ungetc(next, in);
      buf[stored++] = '\r';
      continue;
    }
    buf[stored++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (stored == 0) return nullptr;
  buf[stored] = '\0';
  return buf;
}

int PutCharsPlain(std::FILE* out, int count, char ch) {
  for (int k = 0; k < count; ++k) std::fprintf(out, "%c", ch);
  return count;
}

int MaxOf(int a, int b) { return a > b ? a : b; }

// One row of numbers: each shown number right-aligned to the width of the
// one it stands over or under, then the answer's part when answers are on.
void DrawNumberRow(std::FILE* out, int first, int first_other, int second, int second_other,
                   int showAnswers, int answer, int answer_other) {
  std::fprintf(out, "  ");
  PutCharsPlain(out, PrintedWidth(first_other) - PrintedWidth(first), ' ');
  std::fprintf(out, "%d", first);
  std::fprintf(out, "      ");
  PutCharsPlain(out, PrintedWidth(second_other) - PrintedWidth(second), ' ');
  std::fprintf(out, "%d", second);
  if (showAnswers) {
    std::fprintf(out, "      ");
    PutCharsPlain(out, PrintedWidth(answer_other) - PrintedWidth(answer), ' ');
    std::fprintf(out, "%d", answer);
    std::fprintf(out, " ");
  }
  PutLineEnd(out);
}

int ConvertLine(std::FILE* out, int showAnswers, const char* line) {
  char type, cls, op;
  int c, g, j, i;
  if (std::sscanf(line, "%c,%c,%d,%d,%c,%d,%d", &type, &cls, &c, &g, &op, &j, &i) != 7) return 0;
  if (op != '+' && op != '-') return 0;
  if (type != 'a' && type != 'b' && type != 'c' && type != 'd') return 0;
  if (cls != 'A' && cls != 'B' && cls != 'C') return 0;
  // The steps below divide by the smaller denominator and by both: lines
  // with a zero denominator are dropped (Gcd(g, i) is then non-zero too).
  if (g == 0 || i == 0) return 0;
  const int L = Lcm(g, i);
  if (ProblemTypeLetter(g, i, L) != type) return 0;
  const int d = op == '+' ? L * c / g + L * j / i : L * c / g - L * j / i;
  if (ResultClassLetter(d, L) != cls) return 0;
  // The answer must exist even when it is not drawn, so that a worksheet
  // and its answer sheet from one file hold the same problems.
  if (Gcd(d, L) == 0) return 0;

  const int rn = showAnswers ? d / Gcd(d, L) : 0;
  const int rd = showAnswers ? L / Gcd(d, L) : 0;
  DrawNumberRow(out, c, g, j, i, showAnswers, rn, rd);

  std::fprintf(out, " -");
  PutCharsPlain(out, MaxOf(PrintedWidth(c), PrintedWidth(g)), '-');
  std::fprintf(out, "- %s -", SjisText(op == '+' ? JpText::kSignPlus : JpText::kSignMinus));
  PutCharsPlain(out, MaxOf(PrintedWidth(j), PrintedWidth(i)), '-');
  std::fprintf(out, "- %s", SjisText(JpText::kSignEquals));
  if (showAnswers) {
    std::fprintf(out, " -");
    PutCharsPlain(out, MaxOf(PrintedWidth(rn), PrintedWidth(rd)), '-');
    std::fprintf(out, "-");
  }
  PutLineEnd(out);

  DrawNumberRow(out, g, c, i, j, showAnswers, rd, rn);
  for (int k = 0; k < 5; ++k) PutLineEnd(out);
  return 1;
}

}  // namespace

int GenerateProblems(std::FILE* out, int denom1Max, int denom2Max, unsigned char options,
                     int primeLimit, int commonDenomMax, int compact) {
  if (primeLimit < 2 || primeLimit > 9999) {
    std::printf(Utf8(JpText::kPrimeLimitRange).data(), 2, 9999);
    return 0;
  }
  if (commonDenomMax < 2 || commonDenomMax > 9999) {
    std::printf(Utf8(JpText::kCommonDenomRange).data(), 2, 9999);
    return 0;
  }
  if (options & GEN_ADD) {
    Enumerate(out, '+', denom1Max, denom2Max, options, primeLimit, commonDenomMax, compact);
  }
  if (options & GEN_SUB) {
    Enumerate(out, '-', denom1Max, denom2Max, options, primeLimit, commonDenomMax, compact);
  }
  return 1;
}

void ConvertProblemFile(std::FILE* in, std::FILE* out, int showAnswers) {
  char piece[100];
  while (TextModeGets(piece, sizeof piece, in) != nullptr) {
    if (piece[0] == '#') continue;
    ConvertLine(out, showAnswers, piece);
  }
}

}  // namespace vestro::baseline
