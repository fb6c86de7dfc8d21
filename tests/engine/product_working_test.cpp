#include "engine/product_working.h"

#include <gtest/gtest.h>

#include <string>

namespace vestro {
namespace {

// The working as one line: groups apart by " | ", a struck factor as
// "value>left", a bar product as "(a b)/(c d)".
std::string Describe(const Working& working) {
  std::string out;
  for (const WorkGroup& group : working) {
    if (!out.empty()) out += " |";
    for (const WorkItem& item : group) {
      out += ' ';
      switch (item.kind) {
        case WorkItem::kSign: out += item.sign; break;
        case WorkItem::kNumber: out += item.whole; break;
        case WorkItem::kFraction: out += item.top + "/" + item.bottom; break;
        case WorkItem::kMixed: out += item.whole + " " + item.top + "/" + item.bottom; break;
        case WorkItem::kProduct: {
          const auto factors = [](const std::vector<WorkFactor>& list) {
            std::string s;
            for (const WorkFactor& f : list) {
              if (!s.empty()) s += ' ';
              s += f.left.empty() ? f.value : f.value + ">" + f.left;
            }
            return s;
          };
          out += "(" + factors(item.over) + ")/(" + factors(item.under) + ")";
          break;
        }
        case WorkItem::kWord: out += "word"; break;
      }
    }
  }
  return out;
}

Problem Of(std::initializer_list<Term> terms, std::initializer_list<char> ops) {
  Problem p;
  p.termCount = static_cast<int>(terms.size());
  int k = 0;
  for (const Term& t : terms) p.terms[k++] = t;
  k = 0;
  for (const char op : ops) p.ops[k++] = op;
  return p;
}

TEST(ProductWorking, TurnsQuotientsOverCancelsAcrossTheBarAndEndsInTheAnswer) {
  const struct {
    Problem problem;
    const char* working;
  } cases[] = {
      // Cancelled factors are struck with what is left of them.
      {Of({Term::Fraction(5, 6), Term::Fraction(3, 10)}, {'*'}), " = (5>1 3>1)/(6>2 10>2) | = 1/4"},
      // ÷ becomes × by the 逆数; nothing cancels.
      {Of({Term::Fraction(2, 5), Term::Fraction(3, 4)}, {':'}), " = 2/5 * 4/3 | = (2 4)/(5 3) | = 8/15"},
      // A mixed number becomes its 仮分数 first; a whole answer has one form.
      {Of({Term::Mixed(1, 1, 2), Term::Fraction(2, 3)}, {'*'}), " = 3/2 * 2/3 | = (3>1 2>1)/(2>1 3>1) | = 1"},
      // A whole number goes above the bar, or below it when it divides.
      {Of({Term::Fraction(2, 3), Term::Whole(4)}, {'*'}), " = (2 4)/(3) | = 8/3 = 2 2/3"},
      {Of({Term::Fraction(3, 4), Term::Whole(6), Term::Fraction(9, 10)}, {':', '*'}),
       " = 3/4 * 1/6 * 9/10 | = (3>1 9)/(4 6>2 10) | = 9/80"},
      // Proper fractions: the 仮分数 first, then the mixed number.
      {Of({Term::Fraction(3, 4), Term::Fraction(2, 5)}, {':'}), " = 3/4 * 5/2 | = (3 5)/(4 2) | = 15/8 = 1 7/8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(ProductWorkingOf(c.problem)), c.working) << ProblemText(c.problem);
  }
}

}  // namespace
}  // namespace vestro
