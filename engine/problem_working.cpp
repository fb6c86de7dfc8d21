#include "engine/problem_working.h"

#include <cstdlib>
#include <numeric>

#include "engine/product_working.h"

namespace vestro {
namespace {

std::string Number(int64_t n) { return std::to_string(n); }

WorkItem WordItem(WorkWord word) {
  WorkItem item;
  item.kind = WorkItem::kWord;
  item.word = word;
  return item;
}

WorkItem FractionItem(std::string top, std::string bottom) {
  WorkItem item;
  item.kind = WorkItem::kFraction;
  item.top = std::move(top);
  item.bottom = std::move(bottom);
  return item;
}

// The answer n/d of a described problem as its key has always written it: a
// whole number, the fraction, or with mixed a whole number beside a proper
// fraction, the sign on the whole number (ToMixedNumber). Expects d > 0.
Term DescribedAnswer(int n, int d, bool mixed) {
  if (d == 1) return Term::Whole(n);
  const MixedNumber m = ToMixedNumber(n, d);
  if (m.numerator == 0) return Term::Whole(m.whole);
  if (!mixed || m.whole == 0) return Term::Fraction(n, d);
  return Term::Mixed(m.whole, std::abs(m.numerator), m.denominator);
}

// A described problem's working as its full problem line has it: 通分 with
// the multipliers when the denominators differ, the scaled numerators over
// L, d/L (and the answer for a whole number); then 約分 by G when the answer
// reduces, followed with mixed by the mixed number of an improper answer.
Working DescribedWorking(const Problem& p, bool mixed) {
  const CompactFields& f = p.fields;
  const WorkedProblem& w = p.work;
  const std::string op(1, f.op);
  Working working;
  WorkGroup& common = working.emplace_back();
  if (f.g != f.i) {
    common.push_back(WordItem(WorkWord::kCommon));
    const std::string first = "*" + Number(w.firstMultiplier);
    const std::string second = "*" + Number(w.secondMultiplier);
    common.push_back(FractionItem(Number(f.c) + first, Number(f.g) + first));
    common.push_back(WorkSign(f.op));
    common.push_back(FractionItem(Number(f.j) + second, Number(f.i) + second));
    common.push_back(WorkSign('='));
  }
  common.push_back(FractionItem(Number(w.firstScaled) + op + Number(w.secondScaled), Number(w.common)));
  common.push_back(WorkSign('='));
  common.push_back(FractionItem(Number(w.result), Number(w.common)));
  if (w.cls == 'C') {
    common.push_back(WorkSign('='));
    common.push_back(WorkTerm(DescribedAnswer(w.answerNumerator, w.answerDenominator, mixed)));
  }
  if (w.cls != 'B') return working;
  WorkGroup& reduce = working.emplace_back();
  const std::string divide = ":" + Number(w.reducer);
  reduce.push_back(WordItem(WorkWord::kReduce));
  reduce.push_back(FractionItem(Number(w.result) + divide, Number(w.common) + divide));
  reduce.push_back(WorkSign('='));
  reduce.push_back(WorkTerm(DescribedAnswer(w.answerNumerator, w.answerDenominator, false)));
  if (mixed && w.answerNumerator > w.answerDenominator) {
    reduce.push_back(WorkSign('='));
    reduce.push_back(WorkTerm(DescribedAnswer(w.answerNumerator, w.answerDenominator, true)));
  }
  return working;
}

// A term over the common denominator L while it is worked: a whole part and
// a numerator over L (which may reach L or more: 3 7/5, 2 6/5).
struct Part {
  int64_t whole = 0;
  int64_t numerator = 0;
};

// How a problem of terms is worked: over the common denominator L of its
// fractions; `plain` when every term is a fraction, so that each step is
// written as a fraction (6/5), never with a whole part.
class TermWorker {
 public:
  explicit TermWorker(const Problem& p) : p_(p) {
    for (int k = 0; k < p.termCount; ++k) {
      const Term& t = p.terms[k];
      if (t.kind == TermKind::kWhole) {
        plain_ = false;
        continue;
      }
      if (t.kind == TermKind::kMixed) plain_ = false;
      if (common_ != 0 && common_ != t.denominator) differ_ = true;
      common_ = common_ == 0 ? t.denominator : std::lcm(common_, int64_t{t.denominator});
    }
    if (common_ == 0) common_ = 1;
    for (int k = 0; k < p.termCount; ++k) {
      const Term& t = p.terms[k];
      parts_[k].whole = t.whole;
      parts_[k].numerator = t.kind == TermKind::kWhole ? 0 : t.numerator * (common_ / t.denominator);
    }
  }

  Working Work() const {
    Working working;
    WorkGroup& common = working.emplace_back();
    if (differ_) {
      common.push_back(WordItem(WorkWord::kCommon));
      Write(common, parts_[0], 1);
    }
    // Left to right: each step writes what is left of the problem.
    Part done = parts_[0];
    for (int k = 1; k < p_.termCount; ++k) {
      const char op = p_.ops[k - 1];
      const Part& next = parts_[k];
      if (op == '-' && !plain_ && done.whole > 0 && done.numerator < next.numerator) {
        // くり下がり: one of the whole part as L/L.
        done = {done.whole - 1, done.numerator + common_};
        Then(common, done, k);
      }
      if (plain_ && !differ_ && p_.termCount == 2) {
        // The numerators over the one denominator: 2/5 + 4/5 is (2 + 4)/5.
        Equals(common);
        common.push_back(FractionItem(Number(done.numerator) + op + Number(next.numerator),
                                      Number(common_)));
      }
      done = op == '+' ? Part{done.whole + next.whole, done.numerator + next.numerator}
                       : Part{done.whole - next.whole, done.numerator - next.numerator};
      Then(common, done, k + 1);
    }
    if (!plain_ && done.numerator >= common_) {
      // くり上がり: 3 7/5 is 4 2/5.
      done = {done.whole + done.numerator / common_, done.numerator % common_};
      Then(common, done, p_.termCount);
    }
    const int64_t reducer = std::gcd(done.numerator, common_);
    if (p_.reduce && done.numerator % common_ != 0 && reducer > 1) {
      WorkGroup& reduce = working.emplace_back();
      reduce.push_back(WordItem(WorkWord::kReduce));
      const std::string divide = ":" + Number(reducer);
      WorkItem item = Item(done);
      item.top += divide;
      item.bottom += divide;
      reduce.push_back(item);
    }
    End(working.back());
    return working;
  }

 private:
  // done, then the terms from index `from` on with their operators.
  void Write(WorkGroup& group, const Part& done, int from) const {
    group.push_back(Item(done));
    for (int k = from; k < p_.termCount; ++k) {
      group.push_back(WorkSign(p_.ops[k - 1]));
      group.push_back(Item(parts_[k]));
    }
  }

  // "＝ done ..." after what the group holds, or done alone in an empty one.
  void Then(WorkGroup& group, const Part& done, int from) const {
    WorkGroup step;
    Write(step, done, from);
    Equals(group);
    group.insert(group.end(), step.begin(), step.end());
  }

  static void Equals(WorkGroup& group) {
    if (!group.empty() && group.back().kind != WorkItem::kWord) group.push_back(WorkSign('='));
  }

  WorkItem Item(const Part& part) const {
    if (plain_ || (part.whole == 0 && part.numerator != 0)) {
      return FractionItem(Number(part.numerator), Number(common_));
    }
    if (part.numerator == 0) return WorkTerm(Term::Whole(static_cast<int>(part.whole)));
    WorkItem item = FractionItem(Number(part.numerator), Number(common_));
    item.kind = WorkItem::kMixed;
    item.whole = Number(part.whole);
    return item;
  }

  // Ends the working in the answer's first form and, after an improper
  // fraction (every term a fraction), its mixed number: 19/12 ＝ 1 7/12.
  void End(WorkGroup& group) const {
    const AnswerForms answer = AnswerOf(p_);
    const WorkItem first = WorkTerm(answer.forms[0]);
    if (group.empty() || !(group.back() == first)) {
      Equals(group);
      group.push_back(first);
    }
    if (answer.count == 2 && answer.forms[0].kind == TermKind::kFraction) {
      group.push_back(WorkSign('='));
      group.push_back(WorkTerm(answer.forms[1]));
    }
  }

  const Problem& p_;
  bool plain_ = true;
  bool differ_ = false;
  int64_t common_ = 0;
  Part parts_[kMaxTerms];
};

}  // namespace

WorkItem WorkTerm(const Term& term) {
  WorkItem item;
  switch (term.kind) {
    case TermKind::kWhole:
      item.whole = std::to_string(term.whole);
      break;
    case TermKind::kFraction:
      item.kind = WorkItem::kFraction;
      item.top = std::to_string(term.numerator);
      item.bottom = std::to_string(term.denominator);
      break;
    case TermKind::kMixed:
      item.kind = WorkItem::kMixed;
      item.whole = std::to_string(term.whole);
      item.top = std::to_string(term.numerator);
      item.bottom = std::to_string(term.denominator);
      break;
  }
  return item;
}

WorkItem WorkSign(char sign) {
  WorkItem item;
  item.kind = WorkItem::kSign;
  item.sign = sign;
  return item;
}

Working WorkingOf(const Problem& problem, bool mixedNumbers) {
  if (problem.described) return DescribedWorking(problem, mixedNumbers);
  if (IsProduct(problem)) return ProductWorkingOf(problem);
  return TermWorker(problem).Work();
}

}  // namespace vestro
