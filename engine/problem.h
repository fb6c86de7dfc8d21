// A problem as a pupil sees it: terms (whole numbers, fractions, mixed
// numbers) joined by operators, with its exact value and its answer in the
// forms a textbook writes it. Every step of the curriculum (engine/step.h)
// makes problems of this shape; the sheet, the key's working and the
// problem lines take them from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/problem_line.h"
#include "engine/worked_problem.h"

namespace vestro {

enum class TermKind : uint8_t { kWhole, kFraction, kMixed };

// A term: a whole number w, a fraction n/d, or a mixed number w n/d whose
// fraction part is proper (n < d).
struct Term {
  TermKind kind = TermKind::kFraction;
  int whole = 0;
  int numerator = 0;
  int denominator = 1;

  static Term Whole(int w) { return {TermKind::kWhole, w, 0, 1}; }
  static Term Fraction(int n, int d) { return {TermKind::kFraction, 0, n, d}; }
  static Term Mixed(int w, int n, int d) { return {TermKind::kMixed, w, n, d}; }

  // The numerator of the term's value over its denominator: w * d + n.
  [[nodiscard]] int64_t Improper() const {
    return int64_t{whole} * denominator + numerator;
  }

  friend bool operator==(const Term&, const Term&) = default;
};

// An exact value num / den with den > 0, not necessarily in lowest terms.
struct Rational {
  int64_t num = 0;
  int64_t den = 1;
};

[[nodiscard]] Rational ValueOf(const Term& term);
// a + b or a - b over the least common denominator of a's and b's; a * b
// ('*') and a / b (':', b not 0) in lowest terms.
[[nodiscard]] Rational Combine(const Rational& a, char op, const Rational& b);
[[nodiscard]] Rational Reduced(const Rational& r);
// True when a < b.
[[nodiscard]] bool Less(const Rational& a, const Rational& b);

inline constexpr int kMaxTerms = 3;

struct Problem {
  int termCount = 2;
  Term terms[kMaxTerms];
  // '+', '-', '*' (×) or ':' (÷), worked left to right.
  char ops[kMaxTerms - 1] = {'+', '+'};
  int cls = 0;  // the step's class of the problem (Step::ClassName)
  // Whether the answer is reduced: grades 3 and 4 leave it over the
  // problem's denominator, since 約分 is taught in grade 5.
  bool reduce = true;
  // A problem of the form's settings (or of a step made of them): its
  // compact line's fields and their worked arithmetic, so that the sheet's
  // key works it as the full problem line does.
  bool described = false;
  CompactFields fields{};
  WorkedProblem work{};

  friend bool operator==(const Problem& a, const Problem& b);
};

// A described problem from its line's fields; false when the fields do not
// work out (WorkProblem).
[[nodiscard]] bool DescribedProblem(const CompactFields& fields, Problem* problem);

// The problem's value, worked left to right, in lowest terms when
// problem.reduce, else over the common denominator of the working.
[[nodiscard]] Rational ValueOf(const Problem& problem);

// An answer in the forms a textbook accepts, the one it writes first first:
// one form for an answer below 1 or a whole number; two for an answer above
// 1, the mixed number first when a term is a whole or mixed number, the
// improper fraction (仮分数) first when every term is a fraction.
struct AnswerForms {
  int count = 1;
  Term forms[2];
};

[[nodiscard]] AnswerForms AnswerOf(const Problem& problem);

// The term that writes r: a whole number, a fraction, or (mixed) a mixed
// number when r is above 1.
[[nodiscard]] Term TermOf(const Rational& r, bool mixed);

// "3 1/5", "1/5" or "3": a term as a problem line writes it.
void AppendTerm(std::string& out, const Term& term);
// An operator as a problem line writes it: "+", "-", "×" or "÷" (UTF-8).
[[nodiscard]] std::string_view OperatorText(char op);
// "3 1/5 - 1 3/5", "2/5 ÷ 3/4": the terms and operators separated by
// single spaces.
[[nodiscard]] std::string ProblemText(const Problem& problem);

}  // namespace vestro
