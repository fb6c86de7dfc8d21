#include "engine/product_working.h"

#include <numeric>
#include <string>

namespace vestro {
namespace {

WorkItem Fraction(int64_t top, int64_t bottom) {
  WorkItem item;
  item.kind = WorkItem::kFraction;
  item.top = std::to_string(top);
  item.bottom = std::to_string(bottom);
  return item;
}

}  // namespace

bool IsProduct(const Problem& problem) {
  for (int k = 0; k + 1 < problem.termCount; ++k) {
    if (problem.ops[k] != '*' && problem.ops[k] != ':') return false;
  }
  return problem.termCount >= 2;
}

Working ProductWorkingOf(const Problem& problem) {
  Working working;
  // Each term as a fraction (a whole number over 1, a mixed number as its
  // 仮分数), turned over when it divides.
  struct Factor {
    int64_t top, bottom;
  };
  Factor factors[kMaxTerms];
  bool rewritten = false;
  for (int k = 0; k < problem.termCount; ++k) {
    const Term& t = problem.terms[k];
    factors[k] = {t.Improper(), t.denominator};
    const bool divides = k > 0 && problem.ops[k - 1] == ':';
    if (divides) std::swap(factors[k].top, factors[k].bottom);
    rewritten = rewritten || divides || t.kind == TermKind::kMixed;
  }
  if (rewritten) {
    WorkGroup group{WorkSign('=')};
    for (int k = 0; k < problem.termCount; ++k) {
      if (k > 0) group.push_back(WorkSign('*'));
      const Factor& f = factors[k];
      if (f.bottom == 1) {
        group.push_back(WorkTerm(Term::Whole(static_cast<int>(f.top))));
      } else {
        group.push_back(Fraction(f.top, f.bottom));
      }
    }
    working.push_back(std::move(group));
  }
  // One bar: the numerators' factors over the denominators' (a factor of 1
  // below the bar, a whole number's, is left out), each pair that shares a
  // divisor cancelled, numerator by numerator.
  std::vector<int64_t> over, under;
  for (int k = 0; k < problem.termCount; ++k) {
    // A whole number divided by leaves 1 above the bar: no factor to show.
    const bool wholeDivisor = k > 0 && problem.ops[k - 1] == ':' &&
                              problem.terms[k].kind == TermKind::kWhole;
    if (!wholeDivisor) over.push_back(factors[k].top);
    if (factors[k].bottom != 1) under.push_back(factors[k].bottom);
  }
  if (over.empty()) over.push_back(1);
  std::vector<int64_t> overLeft = over, underLeft = under;
  for (int64_t& a : overLeft) {
    for (int64_t& b : underLeft) {
      const int64_t g = std::gcd(a, b);
      if (g > 1) {
        a /= g;
        b /= g;
      }
    }
  }
  WorkItem bar;
  bar.kind = WorkItem::kProduct;
  const auto factorsOf = [](const std::vector<int64_t>& values, const std::vector<int64_t>& left,
                            std::vector<WorkFactor>& out) {
    for (size_t k = 0; k < values.size(); ++k) {
      out.push_back({std::to_string(values[k]),
                     left[k] == values[k] ? std::string() : std::to_string(left[k])});
    }
  };
  factorsOf(over, overLeft, bar.over);
  factorsOf(under, underLeft, bar.under);
  if (under.empty()) bar.under.push_back({"1", {}});
  working.push_back({WorkSign('='), bar});
  int64_t top = 1, bottom = 1;
  for (const int64_t a : overLeft) top *= a;
  for (const int64_t b : underLeft) bottom *= b;
  // The product, then the answer in each of its forms.
  const AnswerForms answer = AnswerOf(problem);
  WorkGroup result{WorkSign('=')};
  const Term product = bottom == 1 ? Term::Whole(static_cast<int>(top))
                                   : Term::Fraction(static_cast<int>(top), static_cast<int>(bottom));
  result.push_back(WorkTerm(product));
  for (int k = 0; k < answer.count; ++k) {
    if (answer.forms[k] == product) continue;
    result.push_back(WorkSign('='));
    result.push_back(WorkTerm(answer.forms[k]));
  }
  working.push_back(std::move(result));
  return working;
}

}  // namespace vestro
