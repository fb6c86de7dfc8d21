/*
 * Evaluates and prints fraction problems: a Term becomes a Rational, Combine applies one operator,
 * and ValueOf folds a problem's terms left to right. A problem built by DescribedProblem skips the
 * fold and takes its worked answer instead. AnswerOf turns the value back into one or two Terms,
 * and ProblemText spells the problem out in UTF-8.
 */
#include "engine/problem.h"

#include <cstdlib>
#include <numeric>

namespace vestro {
namespace {

// std::gcd works on absolute values and gives 0 only when both arguments are 0; Reduced relies on
// that.
int64_t Gcd64(int64_t a, int64_t b) { return std::gcd(a, b); }

}  // namespace

Rational ValueOf(const Term& term) { return {term.Improper(), term.denominator}; }

Rational Combine(const Rational& a, char op, const Rational& b) {
  if (op == '*') return Reduced({a.num * b.num, a.den * b.den});
  if (op == ':') {
    Rational r{a.num * b.den, a.den * b.num};
    // Keeps the denominator positive, so that Less, which cross-multiplies, orders the quotient
    // correctly.
    if (r.den < 0) r = {-r.num, -r.den};
    return Reduced(r);
  }
  // Sum or difference over the least common denominator, left unreduced: 1/4 + 1/6 gives common 4
  // / 2 * 6 = 12, then 3/12 + 2/12 = 5/12. Dividing before multiplying keeps the intermediate
  // small.
  const int64_t common = a.den / Gcd64(a.den, b.den) * b.den;
  const int64_t left = a.num * (common / a.den), right = b.num * (common / b.den);
  return {op == '+' ? left + right : left - right, common};
}

Rational Reduced(const Rational& r) {
  const int64_t g = Gcd64(r.num, r.den);
  // g is 0 only for 0/0 and 1 for lowest terms; both return r unchanged, which also avoids
  // dividing by zero.
  if (g <= 1) return r;
  return {r.num / g, r.den / g};
}

bool Less(const Rational& a, const Rational& b) { return a.num * b.den < b.num * a.den; }

// Compares only the terms and operators in use; the fields and work of described problems are not
// compared.
bool operator==(const Problem& a, const Problem& b) {
  if (a.termCount != b.termCount || a.cls != b.cls || a.reduce != b.reduce ||
      a.described != b.described) {
    return false;
  }
  for (int k = 0; k < a.termCount; ++k) {
    if (!(a.terms[k] == b.terms[k])) return false;
    if (k > 0 && a.ops[k - 1] != b.ops[k - 1]) return false;
  }
  return true;
}

bool DescribedProblem(const CompactFields& fields, Problem* problem) {
  WorkedProblem work;
  if (!WorkProblem(fields, &work)) return false;
  *problem = Problem{};
  problem->termCount = 2;
  problem->terms[0] = Term::Fraction(fields.c, fields.g);
  problem->terms[1] = Term::Fraction(fields.j, fields.i);
  problem->ops[0] = fields.op;
  problem->reduce = true;
  problem->described = true;
  problem->fields = fields;
  problem->work = work;
  return true;
}

Rational ValueOf(const Problem& problem) {
  if (problem.described) {
    return {problem.work.answerNumerator, problem.work.answerDenominator};
  }
  Rational value = ValueOf(problem.terms[0]);
  // Folds strictly left to right, with no precedence between operators.
  for (int k = 1; k < problem.termCount; ++k) {
    value = Combine(value, problem.ops[k - 1], ValueOf(problem.terms[k]));
  }
  return problem.reduce ? Reduced(value) : value;
}

Term TermOf(const Rational& r, bool mixed) {
  const int num = static_cast<int>(r.num), den = static_cast<int>(r.den);
  if (num % den == 0) return Term::Whole(num / den);
  // Only positive improper values become mixed: 7/3 gives 2 1/3, while -7/3 stays a fraction.
  if (mixed && num > den) return Term::Mixed(num / den, num % den, den);
  return Term::Fraction(num, den);
}

AnswerForms AnswerOf(const Problem& problem) {
  const Rational value = ValueOf(problem);
  AnswerForms answer;
  if (value.num % value.den == 0 || std::llabs(value.num) < value.den) {
    answer.forms[0] = TermOf(value, false);
    return answer;
  }
  // The mixed form comes first when any term is whole or mixed: 3/2 + 1/4 = 7/4 gives 7/4 then 1
  // 3/4, whereas 1 1/2 + 1/4 gives 1 3/4 first.
  bool mixedFirst = false;
  for (int k = 0; k < problem.termCount; ++k) {
    mixedFirst = mixedFirst || problem.terms[k].kind != TermKind::kFraction;
  }
  answer.count = 2;
  answer.forms[0] = TermOf(value, mixedFirst);
  answer.forms[1] = TermOf(value, !mixedFirst);
  return answer;
}

void AppendTerm(std::string& out, const Term& term) {
  switch (term.kind) {
    case TermKind::kWhole:
      out += std::to_string(term.whole);
      return;
    case TermKind::kMixed:
      out += std::to_string(term.whole);
      out += ' ';
      // A mixed term prints its whole part and a space, then falls through to the fraction, as in
      // 2 1/3.
      [[fallthrough]];
    case TermKind::kFraction:
      out += std::to_string(term.numerator);
      out += '/';
      out += std::to_string(term.denominator);
      return;
  }
}

std::string_view OperatorText(char op) {
  switch (op) {
    case '+': return "+";
    case '-': return "-";
    case '*': return "\xC3\x97";  // ×
    case ':': return "\xC3\xB7";  // ÷
  }
  return "?";
}

std::string ProblemText(const Problem& problem) {
  std::string out;
  // Terms are joined by the operator with one space on each side, as in 1/2 + 3/4.
  for (int k = 0; k < problem.termCount; ++k) {
    if (k > 0) {
      out += ' ';
      out += OperatorText(problem.ops[k - 1]);
      out += ' ';
    }
    AppendTerm(out, problem.terms[k]);
  }
  return out;
}

}  // namespace vestro
