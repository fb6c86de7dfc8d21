#include "engine/problem_working.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/worked_problem.h"

namespace vestro {
namespace {

// "3 1/5 - 1 3/5": terms (a whole number, a fraction, a whole number
// followed by a fraction for a mixed number) and '+' or '-' between them.
Problem ProblemOf(const std::string& text, bool reduce) {
  Problem p;
  p.termCount = 0;
  p.reduce = reduce;
  std::istringstream in(text);
  bool whole = false;
  for (std::string token; in >> token;) {
    if (token == "+" || token == "-") {
      p.ops[p.termCount - 1] = token[0];
      whole = false;
      continue;
    }
    const size_t slash = token.find('/');
    if (slash == std::string::npos) {
      p.terms[p.termCount++] = Term::Whole(std::stoi(token));
      whole = true;
      continue;
    }
    const int n = std::stoi(token.substr(0, slash)), d = std::stoi(token.substr(slash + 1));
    if (whole) {
      p.terms[p.termCount - 1] = Term::Mixed(p.terms[p.termCount - 1].whole, n, d);
    } else {
      p.terms[p.termCount++] = Term::Fraction(n, d);
    }
    whole = false;
  }
  return p;
}

// The working in one line: words, signs, numbers, fractions "a/b", mixed
// numbers "w_a/b", products "[a.b/c]" with a cancelled factor "6~2"; groups
// separated by " | ".
std::string Text(const Working& working) {
  std::string out;
  for (const WorkGroup& group : working) {
    if (!out.empty()) out += " |";
    for (const WorkItem& item : group) {
      if (!out.empty()) out += ' ';
      switch (item.kind) {
        case WorkItem::kWord:
          out += item.word == WorkWord::kCommon ? "通分" : "約分";
          break;
        case WorkItem::kSign:
          out += item.sign;
          break;
        case WorkItem::kNumber:
          out += item.whole;
          break;
        case WorkItem::kMixed:
          out += item.whole + "_";
          [[fallthrough]];
        case WorkItem::kFraction:
          out += item.top + "/" + item.bottom;
          break;
        case WorkItem::kProduct: {
          const auto factors = [&](const std::vector<WorkFactor>& list) {
            for (size_t k = 0; k < list.size(); ++k) {
              if (k > 0) out += '.';
              out += list[k].value + (list[k].left.empty() ? "" : "~" + list[k].left);
            }
          };
          out += '[';
          factors(item.over);
          out += '/';
          factors(item.under);
          out += ']';
          break;
        }
      }
    }
  }
  return out;
}

// Each kind of problem of the curriculum, worked as it is taught, ending in
// the answer's first form (and after an improper fraction its mixed number).
TEST(ProblemWorking, EachKindOfProblemAsItIsTaught) {
  const struct {
    const char* problem;
    bool reduce;
    const char* working;
  } cases[] = {
      // Same denominator, fractions: the numerators over the denominator.
      {"1/5 + 2/5", false, "1+2/5 = 3/5"},
      {"2/5 + 4/5", false, "2+4/5 = 6/5 = 1_1/5"},
      {"2/5 + 3/5", false, "2+3/5 = 5/5 = 1"},
      {"4/5 - 1/5", false, "4-1/5 = 3/5"},
      {"3/5 - 3/5", false, "3-3/5 = 0/5 = 0"},
      {"2/8 + 4/8", false, "2+4/8 = 6/8"},  // not reduced before grade 5
      {"1/6 + 3/6", true, "1+3/6 = 4/6 | 約分 4:2/6:2 = 2/3"},
      // 1 as L/L.
      {"1 - 2/5", false, "5/5 - 2/5 = 3/5"},
      // Mixed numbers: wholes and numerators added, くり上がり after.
      {"1 1/5 + 2 3/5", false, "3_4/5"},
      {"1 3/5 + 2 4/5", false, "3_7/5 = 4_2/5"},
      {"2 1/3 + 3 2/3", false, "5_3/3 = 6"},
      {"1 6/7 + 4/7", false, "1_10/7 = 2_3/7"},
      // くり下がり: one of the whole part as L/L, the whole part 0 dropped.
      {"3 1/5 - 1 3/5", false, "2_6/5 - 1_3/5 = 1_3/5"},
      {"2 1/4 - 1 2/4", false, "1_5/4 - 1_2/4 = 3/4"},
      {"1 1/5 - 3/5", false, "6/5 - 3/5 = 3/5"},
      {"3 2/3 - 1 2/3", false, "2"},
      {"3 3/8 - 1/8", false, "3_2/8"},
      // 整数－分数.
      {"3 - 1 2/5", false, "2_5/5 - 1_2/5 = 1_3/5"},
      {"3 - 2/5", false, "2_5/5 - 2/5 = 2_3/5"},
      // Different denominators: 通分 of the terms, mixed numbers keeping
      // their whole parts, くり上がり, くり下がり and 約分 after.
      {"1/2 + 2/3", true, "通分 3/6 + 4/6 = 7/6 = 1_1/6"},
      {"1 1/2 + 2 2/3", true, "通分 1_3/6 + 2_4/6 = 3_7/6 = 4_1/6"},
      {"3 1/4 + 11/12", true, "通分 3_3/12 + 11/12 = 3_14/12 = 4_2/12 | 約分 4_2:2/12:2 = 4_1/6"},
      {"2 1/10 + 1/2", true, "通分 2_1/10 + 5/10 = 2_6/10 | 約分 2_6:2/10:2 = 2_3/5"},
      {"1 1/2 + 1 1/2", true, "2_2/2 = 3"},
      {"3 1/4 - 1 7/12", true,
       "通分 3_3/12 - 1_7/12 = 2_15/12 - 1_7/12 = 1_8/12 | 約分 1_8:4/12:4 = 1_2/3"},
      {"2 7/10 - 2 1/2", true, "通分 2_7/10 - 2_5/10 = 2/10 | 約分 2:2/10:2 = 1/5"},
      {"2 - 1/3", true, "1_3/3 - 1/3 = 1_2/3"},
      // Three terms: 通分 to the lcm of all three, then left to right.
      {"1/2 + 1/6 + 11/12", true, "通分 6/12 + 2/12 + 11/12 = 8/12 + 11/12 = 19/12 = 1_7/12"},
      {"2/5 - 1/7 - 1/5", true, "通分 14/35 - 5/35 - 7/35 = 9/35 - 7/35 = 2/35"},
      {"5/8 + 5/8 - 1/6", true,
       "通分 15/24 + 15/24 - 4/24 = 30/24 - 4/24 = 26/24 | 約分 26:2/24:2 = 13/12 = 1_1/12"},
      {"1/2 + 1/3 + 1/6", true, "通分 3/6 + 2/6 + 1/6 = 5/6 + 1/6 = 6/6 = 1"},
      {"3/10 + 3/10 + 3/10", true, "6/10 + 3/10 = 9/10"},
  };
  for (const auto& c : cases) {
    const Problem p = ProblemOf(c.problem, c.reduce);
    EXPECT_EQ(Text(WorkingOf(p, false)), c.working) << c.problem;
    // Mixed numbers on the form's sheet do not change a step's working.
    EXPECT_EQ(Text(WorkingOf(p, true)), c.working) << c.problem;
  }
}

// A described problem is worked as its full problem line and the sheet's
// key have always worked it, multipliers, 約分 by G and the mixed number
// included; numbers that a hand-edited line makes negative keep their sign.
TEST(ProblemWorking, DescribedProblemsAsTheirProblemLine) {
  const struct {
    const char* line;
    bool mixed;
    const char* working;
  } cases[] = {
      {"c,A,1,2,+,1,3", false, "通分 1*3/2*3 + 1*2/3*2 = 3+2/6 = 5/6"},
      {"d,A,7,12,+,11,18", true, "通分 7*3/12*3 + 11*2/18*2 = 21+22/36 = 43/36"},
      {"d,B,5,6,+,7,10", false, "通分 5*5/6*5 + 7*3/10*3 = 25+21/30 = 46/30 | 約分 46:2/30:2 = 23/15"},
      {"d,B,5,6,+,7,10", true,
       "通分 5*5/6*5 + 7*3/10*3 = 25+21/30 = 46/30 | 約分 46:2/30:2 = 23/15 = 1_8/15"},
      {"b,B,1,6,+,1,3", true, "通分 1*1/6*1 + 1*2/3*2 = 1+2/6 = 3/6 | 約分 3:3/6:3 = 1/2"},
      {"a,C,1,2,-,1,2", false, "1-1/2 = 0/2 = 0"},
      {"a,C,4,3,+,5,3", true, "4+5/3 = 9/3 = 3"},
      {"c,A,4,3,-,1,2", true, "通分 4*2/3*2 - 1*3/2*3 = 8-3/6 = 5/6"},
      {"c,B,-4,3,-,1,2", true, "通分 -4*2/3*2 - 1*3/2*3 = -8-3/6 = -11/6 | 約分 -11:6/6:6 = -1"},
      {"a,C,-7,2,+,1,2", true, "-7+1/2 = -6/2 = -3"},
  };
  for (const auto& c : cases) {
    CompactFields fields;
    WorkedProblem work;
    Problem p;
    ASSERT_TRUE(AcceptProblemLine(c.line, &fields, &work) && DescribedProblem(fields, &p)) << c.line;
    EXPECT_EQ(Text(WorkingOf(p, c.mixed)), c.working) << c.line;
  }
}

// Products and quotients are worked over one bar (engine/product_working.h).
TEST(ProblemWorking, ProductsOverOneBar) {
  Problem p;
  p.terms[0] = Term::Fraction(5, 6);
  p.terms[1] = Term::Whole(9);
  p.ops[0] = '*';
  EXPECT_EQ(Text(WorkingOf(p, false)), "= [5.9~3/6~2] | = 15/2 = 7_1/2");
}

}  // namespace
}  // namespace vestro
