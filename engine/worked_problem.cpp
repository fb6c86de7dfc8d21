#include "engine/worked_problem.h"

#include <climits>
#include <cstdint>

#include "engine/integer_helpers.h"
#include "engine/problem_line.h"

namespace vestro {
namespace {

bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

// numerator * common / denominator, the product first, both steps in 32 bits.
bool Scale(int common, int numerator, int denominator, int* out) {
  const int64_t product = int64_t{common} * numerator;
  if (!FitsInt(product) || denominator == 0) return false;
  const int64_t quotient = product / denominator;
  if (!FitsInt(quotient)) return false;
  *out = static_cast<int>(quotient);
  return true;
}

}  // namespace

bool WorkProblem(const CompactFields& f, WorkedProblem* w) {
  // The type check divides by the smaller denominator when they differ, and
  // L = Lcm(g, i) divides by Gcd(g, i): both must be possible.
  if (f.g != f.i && (f.g > f.i ? f.i : f.g) == 0) return false;
  int common;
  if (!CheckedLcm(f.g, f.i, &common) || common == 0) return false;
  w->type = ProblemTypeLetter(f.g, f.i, common);
  if (!Scale(common, f.c, f.g, &w->firstScaled) || !Scale(common, f.j, f.i, &w->secondScaled)) {
    return false;
  }
  const int64_t d = f.op == '+' ? int64_t{w->firstScaled} + w->secondScaled
                                : int64_t{w->firstScaled} - w->secondScaled;
  if (!FitsInt(d)) return false;
  if (d == INT_MIN && common == -1) return false;  // d % L would overflow
  w->common = common;
  w->result = static_cast<int>(d);
  w->cls = ResultClassLetter(w->result, common);
  // L / g cannot overflow: g == -1 would need L == INT_MIN, which CheckedLcm
  // never gives for g == -1.
  w->firstMultiplier = common / f.g;
  w->secondMultiplier = common / f.i;
  const int g = Gcd(w->result, common);
  if (g == 0) return false;
  if (g == -1 && (w->result == INT_MIN || common == INT_MIN)) return false;
  w->reducer = g;
  w->answerNumerator = w->result / g;
  w->answerDenominator = common / g;
  return true;
}

bool AcceptProblemLine(const char* line, CompactFields* f, WorkedProblem* w) {
  if (!ParseCompactFields(line, f)) return false;
  if (f->op != '+' && f->op != '-') return false;
  if (f->type < 'a' || f->type > 'd' || f->cls < 'A' || f->cls > 'C') return false;
  return WorkProblem(*f, w) && w->type == f->type && w->cls == f->cls;
}

MixedNumber ToMixedNumber(int numerator, int denominator) {
  return {numerator / denominator, numerator % denominator, denominator};
}

}  // namespace vestro
