// The curriculum's steps against an enumeration written here from each
// step's definition, loop by loop, with nothing taken from the steps' own
// code: at small limits every problem of a step, its class and its answer
// must be the enumeration's, the counts the enumeration's, and a pick the
// draw the pick's definition makes over the step's fixed order.
#include "engine/step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/generator.h"
#include "engine/problem.h"
#include "engine/problem_pick.h"
#include "engine/random.h"
#include "engine/step_texts.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

// A problem of the enumeration, with the answer forms it must have.
struct Expected {
  // The problem as the step must list it: terms, operators, class, reduce flag and, for 5-1 to
  // 5-4, the line fields and worked numbers.
  Problem problem;
  // The forms AnswerOf must give, in order.
  AnswerForms answer;
};

// The answer forms of the value num/den (num, den > 0), in lowest terms when
// reduce: one form below 1 or for a whole number, else the mixed number and
// the improper fraction, mixed first when mixedFirst.
AnswerForms AnswerFor(int64_t num, int64_t den, bool reduce, bool mixedFirst) {
  // Without reduce the denominator stays as written; for example, 6/8 stays 6/8 for grades 3 and
  // 4.
  if (reduce) {
    const int64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
  }
  const int n = static_cast<int>(num), d = static_cast<int>(den);
  AnswerForms answer;
  // A remainder of 0 is a whole number; for example, 10/5 gives 2.
  if (n % d == 0) {
    answer.forms[0] = Term::Whole(n / d);
  } else if (n < d) {
    answer.forms[0] = Term::Fraction(n, d);
  } else {
    // For example, 17/5 gives the mixed number 3 2/5 and the improper fraction 17/5.
    const Term mixed = Term::Mixed(n / d, n % d, d), improper = Term::Fraction(n, d);
    answer.count = 2;
    answer.forms[0] = mixedFirst ? mixed : improper;
    answer.forms[1] = mixedFirst ? improper : mixed;
  }
  return answer;
}

// w n/d, written as the fraction n/d when w is 0.
Term Part(int w, int n, int d) { return w == 0 ? Term::Fraction(n, d) : Term::Mixed(w, n, d); }

// The problem of these terms and operators, class cls, whose value is
// num/den over the terms' common denominator.
Expected Make(int cls, bool reduce, int64_t num, int64_t den, std::initializer_list<Term> terms,
              std::string_view ops) {
  // mixedFirst becomes true when any term is whole or mixed, so "3/4 + 3/4" puts the improper
  // fraction first while "2 3/5 + 4/5" puts the mixed number first.
  Expected e;
  e.problem.termCount = static_cast<int>(terms.size());
  bool mixedFirst = false;
  int k = 0;
  for (const Term& t : terms) {
    e.problem.terms[k++] = t;
    mixedFirst = mixedFirst || t.kind != TermKind::kFraction;
  }
  // ops holds one operator fewer than there are terms.
  for (size_t o = 0; o < ops.size(); ++o) e.problem.ops[o] = ops[o];
  e.problem.cls = cls;
  e.problem.reduce = reduce;
  // The answer is derived from num/den, the value over the terms' common denominator.
  e.answer = AnswerFor(num, den, reduce, mixedFirst);
  return e;
}

// Grades 3 and 4: every term over one denominator d in 2 .. D, numerators
// 1 .. d - 1, whole parts 1 .. W (0 where a step allows a fraction), the
// answer left over d.
std::vector<Expected> SameDenominator(std::string_view id, int D, int W) {
  std::vector<Expected> out;
  // Grades 3 and 4 never reduce; the operator is passed as a one-character view of the parameter,
  // which is alive for the call.
  const auto add = [&](int cls, int64_t num, int d, std::initializer_list<Term> terms, char op) {
    out.push_back(Make(cls, false, num, d, terms, std::string_view(&op, 1)));
  };
  // Denominators start at 2, so D below 2 enumerates nothing.
  for (int d = 2; d <= D; ++d) {
    for (int n1 = 1; n1 < d; ++n1) {
      const Term f1 = Term::Fraction(n1, d);
      // 3-4 is 1 - n1/d, so the value is (d - n1)/d.
      if (id == "3-4") add(0, d - n1, d, {Term::Whole(1), f1}, '-');
      // 4-7 only: a whole number minus a fraction is class 0, a whole number minus a smaller mixed
      // number class 1; for example, 3 - 1 2/5 is (3-1)*5 - 2 = 8, so 8/5.
      for (int w = 1; w <= W && id == "4-7"; ++w) {
        add(0, w * d - n1, d, {Term::Whole(w), f1}, '-');
        for (int w2 = 1; w2 < w; ++w2) {
          add(1, (w - w2) * d - n1, d, {Term::Whole(w), Term::Mixed(w2, n1, d)}, '-');
        }
      }
      for (int n2 = 1; n2 < d; ++n2) {
        const Term f2 = Term::Fraction(n2, d);
        // 3-1 keeps sums below 1, 3-2 sums of exactly 1, 3-3 differences with n2 < n1 so they stay
        // above 0, and 4-1 sums above 1.
        if (id == "3-1" && n1 + n2 < d) add(0, n1 + n2, d, {f1, f2}, '+');
        if (id == "3-2" && n1 + n2 == d) add(0, n1 + n2, d, {f1, f2}, '+');
        if (id == "3-3" && n2 < n1) add(0, n1 - n2, d, {f1, f2}, '-');
        if (id == "4-1" && n1 + n2 > d) add(0, n1 + n2, d, {f1, f2}, '+');
        for (int w1 = 1; w1 <= W; ++w1) {
          const Term m1 = Term::Mixed(w1, n1, d);
          // a is the first mixed number's improper numerator over d, and b below is the second's.
          const int a = w1 * d + n1;
          // 4-2 is mixed plus fraction, class 1 when the numerators reach d; for example, 2 3/5 +
          // 4/5 has 3 + 4 >= 5.
          if (id == "4-2") add(n1 + n2 >= d, a + n2, d, {m1, f2}, '+');
          for (int w2 = 0; w2 <= W; ++w2) {
            // w2 of 0 makes the second term a plain fraction.
            const Term m2 = Part(w2, n2, d);
            const int b = w2 * d + n2;
            // 4-3 and 4-4 need a mixed second term: 4-3 without a carry, 4-4 with one.
            if (id == "4-3" && w2 >= 1 && n1 + n2 < d) add(0, a + b, d, {m1, m2}, '+');
            if (id == "4-4" && w2 >= 1 && n1 + n2 >= d) add(0, a + b, d, {m1, m2}, '+');
            // 4-5 has no borrow and keeps the result above 0, and allows w2 of 0; 4-6 borrows,
            // with n1 < n2 and w2 < w1.
            if (id == "4-5" && w2 <= w1 && n2 <= n1 && a > b) add(0, a - b, d, {m1, m2}, '-');
            if (id == "4-6" && w2 < w1 && n1 < n2) add(0, a - b, d, {m1, m2}, '-');
          }
        }
      }
    }
  }
  return out;
}

// Trial division up to the square root; numbers below 2 are not prime.
bool IsPrimeNumber(int n) {
  if (n < 2) return false;
  for (int k = 2; k * k <= n; ++k) {
    if (n % k == 0) return false;
  }
  return true;
}

// 5-1 to 5-4: the form's problems c/g op j/i of types b, c and d, with
// their line's fields and worked numbers; subtractions only where c/g is
// the larger; classes A (5-1, 5-3) or B and C (5-2, 5-4).
std::vector<Expected> Described(std::string_view id, int J1, int J2, int common, int prime) {
  // 5-1 and 5-2 add, while 5-3 and 5-4 subtract; 5-2 and 5-4 take the results that reduce.
  const char op = id == "5-1" || id == "5-2" ? '+' : '-';
  const bool reduced = id == "5-2" || id == "5-4";
  // Composite denominators always pass, while primes above the prime limit do not; for example, at
  // 10, 11 and 13 are dropped and 12 is kept.
  const auto admissible = [&](int x) { return !(IsPrimeNumber(x) && x > prime); };
  std::vector<Expected> out;
  for (int g = 2; g <= J1; ++g) {
    for (int i = 2; i <= J2; ++i) {
      const int L = std::lcm(g, i);
      if (g == i || !admissible(g) || !admissible(i) || L > common) continue;
      // Type b when one denominator divides the other, c when they are coprime (lcm is the
      // product), d otherwise; for example, 6 and 10 have lcm 30, not 60, so d. The class is the
      // type less 'b'.
      const char type = g % i == 0 || i % g == 0 ? 'b' : L == g * i ? 'c' : 'd';
      for (int c = 1; c < g; ++c) {
        for (int j = 1; j < i; ++j) {
          if (std::gcd(c, g) != 1 || std::gcd(j, i) != 1) continue;
          // A subtraction needs c/g larger than j/i, checked by cross-multiplication so that no
          // fraction is formed.
          if (op == '-' && c * i <= j * g) continue;
          // The result's numerator over L; for example, 5/6 + 7/10 has L 30 and gives 25 + 21 =
          // 46.
          const int d = op == '+' ? L / g * c + L / i * j : L / g * c - L / i * j;
          // C when the result is whole, B when it reduces, A when it is in lowest terms; 46/30 has
          // gcd 2, so B. Only A is kept unreduced, and only B and C reduced.
          const char letter = d % L == 0 ? 'C' : std::gcd(d, L) > 1 ? 'B' : 'A';
          if ((letter != 'A') != reduced) continue;
          Expected e = Make(type - 'b', true, d, L, {Term::Fraction(c, g), Term::Fraction(j, i)},
                            std::string_view(&op, 1));
          e.problem.described = true;
          // The fields as the compact line writes them, with the common denominator and numerator
          // as worked.
          e.problem.fields = {type, letter, c, g, op, j, i};
          e.problem.work.common = L;
          e.problem.work.result = d;
          out.push_back(e);
        }
      }
    }
  }
  return out;
}

// The proper fractions in lowest terms with denominators 2 .. D.
std::vector<std::array<int, 2>> LowestTermsFractions(int D) {
  // Every proper fraction in lowest terms over 2 .. D, by denominator then numerator.
  std::vector<std::array<int, 2>> fractions;
  for (int d = 2; d <= D; ++d) {
    for (int n = 1; n < d; ++n) {
      if (std::gcd(n, d) == 1) fractions.push_back({n, d});
    }
  }
  return fractions;
}

// 5-5 and 5-6: w1 n1/d1 op w2 n2/d2 with d1 != d2, lcm(d1, d2) <= common;
// class 2 * (carry or borrow) + (the answer's fraction part over the lcm
// reduces, or is 0).
std::vector<Expected> UnlikeMixed(char op, int D, int W, int common) {
  std::vector<Expected> out;
  const auto fractions = LowestTermsFractions(D);
  for (const auto& [n1, d1] : fractions) {
    for (const auto& [n2, d2] : fractions) {
      const int l = std::lcm(d1, d2);
      // Pairs with one denominator are skipped; every other pair is taken in both orders.
      if (d1 == d2 || l > common) continue;
      // The numerators raised to l; for example, 1/2 and 1/3 give l 6, a 3 and b 2.
      const int a = n1 * (l / d1), b = n2 * (l / d2);
      // A subtraction's first term needs a whole part; two plain fractions (both wholes 0) are
      // skipped.
      for (int w1 = op == '-' ? 1 : 0; w1 <= W; ++w1) {
        for (int w2 = 0; w2 <= W; ++w2) {
          if (w1 + w2 == 0) continue;
          const int64_t num =
              op == '+' ? int64_t{w1 + w2} * l + a + b : int64_t{w1 - w2} * l + a - b;
          // Results of 0 or less are dropped; for example, 1 1/3 - 1 1/2 gives 0*6 + 2 - 3 = -1.
          if (num <= 0) continue;
          const bool over = op == '+' ? a + b >= l : a < b;
          // The answer's fraction part over l; for example, 2 3/4 + 5/6 has l 12, 9 + 10 = 19,
          // part 7 and a carry, so class 2.
          const int part = op == '+' ? (a + b) % l : (a - b + l) % l;
          const bool reduces = part == 0 || std::gcd(part, l) > 1;
          out.push_back(Make(2 * over + reduces, true, num, l, {Part(w1, n1, d1), Part(w2, n2, d2)},
                             std::string_view(&op, 1)));
        }
      }
    }
  }
  return out;
}

// 5-7: three proper fractions in lowest terms, not all over one
// denominator, their lcm <= common, every partial result from the left
// above 0; class by the operators, "++" "+-" "-+" "--".
std::vector<Expected> ThreeFractions(int D, int common) {
  std::vector<Expected> out;
  const auto fractions = LowestTermsFractions(D);
  for (const auto& [n1, d1] : fractions) {
    for (const auto& [n2, d2] : fractions) {
      for (const auto& [n3, d3] : fractions) {
        const int l = std::lcm(std::lcm(d1, d2), d3);
        // Only three equal denominators are skipped, so two may match.
        if ((d1 == d2 && d2 == d3) || l > common) continue;
        const int a = n1 * (l / d1), b = n2 * (l / d2), c = n3 * (l / d3);
        for (const char* ops : {"++", "+-", "-+", "--"}) {
          const int first = ops[0] == '+' ? a + b : a - b;
          const int second = ops[1] == '+' ? first + c : first - c;
          // Both the partial result and the final one must be above 0; 1/3 - 1/2 + 3/4 fails at 4
          // - 6.
          if (first <= 0 || second <= 0) continue;
          const std::initializer_list<Term> terms = {Term::Fraction(n1, d1), Term::Fraction(n2, d2),
                                                     Term::Fraction(n3, d3)};
          // A first '-' adds 2 to the class and a second '-' adds 1.
          out.push_back(Make(2 * (ops[0] == '-') + (ops[1] == '-'), true, second, l, terms, ops));
        }
      }
    }
  }
  return out;
}

// Picks the enumeration by id: grades 3 and 4 by the first character, then 5-5 to 5-7, and
// otherwise 5-1 to 5-4 with their own limits.
std::vector<Expected> Enumerated(std::string_view id, const StepLimits& limits) {
  const int D = limits[StepLimit::kDenomMax], W = limits[StepLimit::kWholeMax],
            L = limits[StepLimit::kCommonDenomMax];
  if (id[0] == '3' || id[0] == '4') return SameDenominator(id, D, W);
  if (id == "5-5") return UnlikeMixed('+', D, W, L);
  if (id == "5-6") return UnlikeMixed('-', D, W, L);
  if (id == "5-7") return ThreeFractions(D, L);
  return Described(id, limits[StepLimit::kDenom1Max], limits[StepLimit::kDenom2Max], L,
                   limits[StepLimit::kPrimeDenomMax]);
}

// Everything that tells two problems apart but their class: the terms with
// their kinds, the operators, whether the answer reduces, a described
// problem's line fields.
std::string KeyOf(const Problem& p) {
  std::string key;
  for (int k = 0; k < p.termCount; ++k) {
    const Term& t = p.terms[k];
    // One letter for the term's kind, by the kind's value.
    key += "WFM"[static_cast<int>(t.kind)];
    key += std::to_string(t.whole) + ':' + std::to_string(t.numerator) + '/' +
           std::to_string(t.denominator) + ' ';
    // An operator follows every term but the last.
    if (k + 1 < p.termCount) key += p.ops[k];
  }
  // Reduce is part of the key, so the same terms with and without reduction are told apart.
  key += p.reduce ? " reduce" : " as is";
  if (p.described) {
    const CompactFields& f = p.fields;
    key += std::string(" line ") + f.type + f.cls + ',' + std::to_string(f.c) + ',' +
           std::to_string(f.g) + ',' + f.op + ',' + std::to_string(f.j) + ',' + std::to_string(f.i);
  }
  return key;
}

// Each form as its kind letter and text, with " | " between; for example, "F6/4 | M1 2/4".
std::string FormsText(const AnswerForms& answer) {
  std::string text;
  for (int k = 0; k < answer.count; ++k) {
    if (k > 0) text += " | ";
    text += "WFM"[static_cast<int>(answer.forms[k].kind)];
    AppendTerm(text, answer.forms[k]);
  }
  return text;
}

// Every problem in the step's fixed order; the callback never stops, so ForEach's result carries
// nothing.
std::vector<Problem> Listed(const Step& step) {
  std::vector<Problem> all;
  (void)step.ForEach([&](const Problem& p) {
    all.push_back(p);
    return true;
  });
  return all;
}

// The id followed by each limit's flag and value, in the step's order of limits, to label
// messages.
std::string Describe(std::string_view id, const StepLimits& limits) {
  std::string text(id);
  const StepInfo& info = *FindStep(id);
  for (const StepLimitRange& range : info.limits) {
    text += ' ';
    text += range.flag;
    text += ' ';
    text += std::to_string(limits[range.limit]);
  }
  return text;
}

// The step's defaults with the given limits overridden; the id must be known.
StepLimits LimitsOf(std::string_view id, std::initializer_list<std::pair<StepLimit, int>> values) {
  StepLimits limits = DefaultLimits(*FindStep(id));
  for (const auto& [limit, value] : values) limits[limit] = value;
  return limits;
}

// Small settings of each kind of step, the defaults among them: every
// denominator and whole limit from the lowest; for 5-1 to 5-4 prime limits
// that bite, common limits below the pairs' and at the top, an empty side.
std::vector<StepLimits> SmallSettings(const StepInfo& info) {
  using enum StepLimit;
  // The defaults always come first.
  std::vector<StepLimits> settings{DefaultLimits(info)};
  const std::string_view id = info.id;
  if (info.grade <= 4) {
    // D from 1 includes the empty setting in which no denominator reaches 2.
    for (int D = 1; D <= 6; ++D) {
      for (int W = 1; W <= 3; ++W) {
        settings.push_back(LimitsOf(id, {{kDenomMax, D}, {kWholeMax, W}}));
      }
    }
  } else if (id == "5-5" || id == "5-6" || id == "5-7") {
    settings.push_back(LimitsOf(id, {{kDenomMax, 1}}));
    for (int D = 2; D <= 6; ++D) {
      // L 2 lets no pair of distinct denominators through, 6 and 12 cut some pairs, and 9999 cuts
      // none.
      for (const int L : {2, 6, 12, 9999}) {
        for (const int W : {1, 3}) {
          if (id == "5-7" && W != 1) continue;  // 5-7 has no whole parts
          settings.push_back(LimitsOf(id, {{kDenomMax, D}, {kCommonDenomMax, L}, {kWholeMax, W}}));
        }
      }
    }
  } else {
    // Columns J1, J2, common limit and prime limit; J1 1 or J2 0 leaves one side empty, and a
    // prime limit of 3 drops 5 and 7.
    const int table[][4] = {{6, 6, 81, 10}, {8, 5, 12, 3},        {10, 10, 20, 2},
                            {1, 6, 81, 10}, {6, 0, 81, 10},       {12, 12, 9999, 9999},
                            {9, 7, 81, 5},  {16, 16, 30, 9999},   {7, 14, 14, 13}};
    for (const auto& [J1, J2, L, P] : table) {
      settings.push_back(LimitsOf(
          id, {{kDenom1Max, J1}, {kDenom2Max, J2}, {kCommonDenomMax, L}, {kPrimeDenomMax, P}}));
    }
  }
  return settings;
}

// The steps of grades 3 to 5, in the curriculum's order, with their number
// of classes.
constexpr struct {
  // The step's id, as FindStep takes it.
  std::string_view id;
  // ClassCount the step must report.
  int classes;
} kSteps[] = {
    {"3-1", 1}, {"3-2", 1}, {"3-3", 1}, {"3-4", 1}, {"4-1", 1}, {"4-2", 2},
    {"4-3", 1}, {"4-4", 1}, {"4-5", 1}, {"4-6", 1}, {"4-7", 2}, {"5-1", 3},
    {"5-2", 3}, {"5-3", 3}, {"5-4", 3}, {"5-5", 4}, {"5-6", 4}, {"5-7", 4},
};

// Grades 3 to 5 first, in their order; the later grades' steps after them.
TEST(Steps, ListedInTheCurriculumsOrderWithTheirNames) {
  const std::span<const StepInfo* const> infos = StepInfos();
  ASSERT_GE(infos.size(), std::size(kSteps));
  // One text entry for each step.
  ASSERT_EQ(StepTextCount(), static_cast<int>(infos.size()));
  for (size_t k = 0; k < infos.size(); ++k) {
    const StepInfo& info = *infos[k];
    if (k < std::size(kSteps)) {
      EXPECT_EQ(info.id, kSteps[k].id);
    } else {
      EXPECT_GT(info.grade, 5) << info.id;
    }
    // The grade is the id's first digit.
    EXPECT_EQ(info.grade, info.id[0] - '0') << info.id;
    EXPECT_EQ(FindStep(info.id), &info);
    const StepTextEntry& text = StepTextTable()[k];
    EXPECT_EQ(text.id, info.id);
    EXPECT_EQ(StepText(info.id), &text);
    EXPECT_EQ(text.grade, std::string(1, info.id[0]) + "年") << info.id;
    EXPECT_TRUE(text.name.starts_with(text.grade)) << info.id;
  }
  // Near misses such as a trailing space or an out-of-range step number are unknown to all three
  // lookups.
  for (const std::string_view unknown : {"", "2-1", "3-0", "4-8", "5-8", "7-1", "3-1 "}) {
    EXPECT_EQ(FindStep(unknown), nullptr) << unknown;
    EXPECT_EQ(StepText(unknown), nullptr) << unknown;
    EXPECT_EQ(MakeStep(unknown, StepLimits{}), nullptr) << unknown;
  }
}

TEST(Steps, DefaultLimitsAndTheLargestAccepted) {
  using enum StepLimit;
  const struct {
    std::string_view first, last;
    std::vector<std::pair<StepLimit, int>> defaults;
    std::vector<std::pair<StepLimit, int>> largest;
  } kinds[] = {
      {"3-1", "4-7", {{kDenomMax, 10}, {kWholeMax, 3}}, {{kDenomMax, 99}, {kWholeMax, 99}}},
      {"5-1", "5-4",
       {{kDenom1Max, 20}, {kDenom2Max, 20}, {kCommonDenomMax, 81}, {kPrimeDenomMax, 10}},
       {{kDenom1Max, 99}, {kDenom2Max, 99}, {kCommonDenomMax, 9999}, {kPrimeDenomMax, 99}}},
      {"5-5", "5-7", {{kDenomMax, 12}, {kCommonDenomMax, 60}, {kWholeMax, 3}},
       {{kDenomMax, 99}, {kCommonDenomMax, 9999}, {kWholeMax, 99}}},
  };
  for (const auto& kind : kinds) {
    for (const auto& s : kSteps) {
      const StepInfo* info = FindStep(s.id);
      // Ids compare as strings, which keeps their curriculum order because each part is one digit.
      if (s.id < kind.first || s.id > kind.last) continue;
      // A step has exactly the limits of its kind.
      ASSERT_EQ(info->limits.size(), kind.defaults.size()) << info->id;
      const StepLimits defaults = DefaultLimits(*info);
      for (const auto& [limit, value] : kind.defaults) {
        EXPECT_EQ(defaults[limit], value) << info->id << " limit " << static_cast<int>(limit);
      }
      // Each limit's largest value must lie within its accepted range.
      for (const auto& [limit, value] : kind.largest) {
        const auto range = std::find_if(info->limits.begin(), info->limits.end(),
                                        [&](const StepLimitRange& r) { return r.limit == limit; });
        ASSERT_NE(range, info->limits.end()) << info->id << " limit " << static_cast<int>(limit);
        EXPECT_GE(value, range->low) << info->id << " " << range->flag;
        EXPECT_LE(value, range->high) << info->id << " " << range->flag;
      }
    }
  }
}

// Up to a few faults of one setting, so that a wrong step does not drown
// the log.
class Faults {
 public:
  // Every fault is counted, but only the first six are kept as text.
  void Add(const std::string& fault) {
    if (++count_ <= 6) text_ += "\n  " + fault;
  }
  [[nodiscard]] std::string Text() const {
    // Empty only when there are no faults, so comparing with "" prints them.
    return count_ == 0 ? "" : std::to_string(count_) + " faults:" + text_;
  }

 private:
  int count_ = 0;
  std::string text_;
};

TEST(Steps, EveryProblemOnceWithItsClassAndAnswer) {
  for (const auto& [id, classes] : kSteps) {
    const StepInfo& info = *FindStep(id);
    for (const StepLimits& limits : SmallSettings(info)) {
      const std::string what = Describe(info.id, limits);
      const std::vector<Expected> expected = Enumerated(info.id, limits);
      // The map points into expected, which stays alive for the whole setting.
      std::map<std::string, const Expected*> byKey;
      std::vector<uint64_t> sizes(classes);
      for (const Expected& e : expected) {
        // A repeated key would make the enumeration's counts wrong, so the setting stops there.
        ASSERT_TRUE(byKey.emplace(KeyOf(e.problem), &e).second) << what << ": enumerated twice";
        ++sizes[e.problem.cls];
      }
      const std::unique_ptr<Step> step = MakeStep(info.id, limits);
      ASSERT_NE(step, nullptr) << what;
      EXPECT_EQ(&step->Info(), &info) << what;
      ASSERT_EQ(step->ClassCount(), classes) << what;
      for (int c = 0; c < step->ClassCount(); ++c) {
        EXPECT_EQ(step->ClassSize(c), sizes[c]) << what << " class " << c;
      }
      EXPECT_EQ(step->Count(), expected.size()) << what;

      Faults faults;
      std::set<std::string> seen;
      for (const Problem& p : Listed(*step)) {
        const std::string key = KeyOf(p);
        const auto found = byKey.find(key);
        // The checks go in this order: a repeat, a problem not of the step, then class, answer
        // forms and worked numbers.
        if (!seen.insert(key).second) {
          faults.Add("twice: " + key);
        } else if (found == byKey.end()) {
          faults.Add("not of the step: " + key);
        } else {
          const Expected& e = *found->second;
          if (p.cls != e.problem.cls) {
            faults.Add(key + ": class " + std::to_string(p.cls) + ", not " +
                       std::to_string(e.problem.cls));
          }
          const std::string forms = FormsText(AnswerOf(p)), want = FormsText(e.answer);
          if (forms != want) faults.Add(key + ": answer " + forms + ", not " + want);
          // A described problem must also carry the enumeration's common denominator and result,
          // with its work marked as its fields' type and class.
          if (p.described && (p.work.common != e.problem.work.common ||
                              p.work.result != e.problem.work.result ||
                              p.work.type != p.fields.type || p.work.cls != p.fields.cls)) {
            faults.Add(key + ": worked over " + std::to_string(p.work.common) + " to " +
                       std::to_string(p.work.result));
          }
        }
      }
      // Keys the step never listed.
      for (const auto& [key, e] : byKey) {
        if (!seen.count(key)) faults.Add("left out: " + key);
      }
      EXPECT_EQ(faults.Text(), "") << what;
    }
  }
}

// The compact lines the form's generator writes for 5-1 to 5-4's options,
// the raised subtractions left out, are exactly the described steps' lines.
TEST(Steps, DescribedStepsHoldTheGeneratorsLines) {
  const GenOptions types = GEN_MULTIPLE_DENOM | GEN_PRODUCT_DENOM | GEN_SMALLER_DENOM;
  const struct {
    std::string_view id;
    GenOptions options;
  } steps[] = {
      {"5-1", GEN_ADD | types | GEN_REDUCE_NOT_NEEDED},
      {"5-2", GEN_ADD | types | GEN_REDUCE_NEEDED},
      {"5-3", GEN_SUB | types | GEN_REDUCE_NOT_NEEDED},
      {"5-4", GEN_SUB | types | GEN_REDUCE_NEEDED},
  };
  using enum StepLimit;
  for (const auto& s : steps) {
    for (const StepLimits& limits : SmallSettings(*FindStep(s.id))) {
      const std::string what = Describe(s.id, limits);
      std::vector<std::string> generated;
      for (const std::string& line :
           SplitLines(Generated(limits[kDenom1Max], limits[kDenom2Max], s.options,
                                limits[kPrimeDenomMax], limits[kCommonDenomMax], 1))) {
        int c = 0, g = 0;
        // The first two fields are skipped; c and g are read to tell raised lines apart.
        ASSERT_EQ(std::sscanf(line.c_str(), "%*c,%*c,%d,%d", &c, &g), 2) << line;
        // A raised subtraction has c raised by g, so c >= g marks it.
        if (c < g) generated.push_back(line);
      }
      const std::unique_ptr<Step> step = MakeStep(s.id, limits);
      ASSERT_NE(step, nullptr) << what;
      std::vector<std::string> lines;
      for (const Problem& p : Listed(*step)) {
        const CompactFields& f = p.fields;
        char line[64];
        std::snprintf(line, sizeof line, "%c,%c,%d,%d,%c,%d,%d", f.type, f.cls, f.c, f.g, f.op,
                      f.j, f.i);
        lines.push_back(line);
      }
      std::sort(generated.begin(), generated.end());
      std::sort(lines.begin(), lines.end());
      // Both lists are sorted, so only the set of lines counts, not their order.
      EXPECT_EQ(lines, generated) << what;
    }
  }
}

// A step found by its problem's text, with the class and the answer forms
// a textbook gives it; and problems that are not in the step.
TEST(Steps, AnswersAsTheTextbookWritesThem) {
  const struct {
    std::string_view id;
    std::string_view problem;
    int cls;
    std::string_view answer;  // the forms, first first; "" when not in the step
  } cases[] = {
      {"3-1", "1/4 + 1/4", 0, "F2/4"},
      {"3-1", "2/4 + 2/4", 0, ""},
      {"3-2", "2/5 + 3/5", 0, "W1"},
      {"3-3", "5/6 - 2/6", 0, "F3/6"},
      {"3-3", "2/6 - 2/6", 0, ""},
      {"3-4", "1 - 3/8", 0, "F5/8"},
      {"4-1", "3/4 + 3/4", 0, "F6/4 | M1 2/4"},
      {"4-1", "2/4 + 2/4", 0, ""},
      {"4-2", "2 1/5 + 1/5", 0, "M2 2/5 | F12/5"},
      {"4-2", "2 3/5 + 4/5", 1, "M3 2/5 | F17/5"},
      {"4-2", "1 2/4 + 2/4", 1, "W2"},
      {"4-3", "1 1/6 + 2 3/6", 0, "M3 4/6 | F22/6"},
      {"4-4", "1 2/3 + 2 2/3", 0, "M4 1/3 | F13/3"},
      {"4-4", "1 1/2 + 1 1/2", 0, "W3"},
      {"4-5", "2 3/4 - 3/4", 0, "W2"},
      {"4-5", "3 2/6 - 2 1/6", 0, "M1 1/6 | F7/6"},
      {"4-5", "2 1/4 - 2 1/4", 0, ""},
      {"4-5", "2 1/4 - 0 1/4", 0, ""},
      {"4-6", "2 1/5 - 1 3/5", 0, "F3/5"},
      {"4-6", "3 1/5 - 4/5", 0, "M2 2/5 | F12/5"},
      {"4-7", "1 - 1/3", 0, "F2/3"},
      {"4-7", "3 - 1 2/5", 1, "M1 3/5 | F8/5"},
      {"4-7", "2 - 2 1/5", 1, ""},
      {"5-1", "1/4 + 1/3", 1, "F7/12"},
      {"5-1", "3/4 + 5/6", 2, "F19/12 | M1 7/12"},
      {"5-2", "5/6 + 2/3", 0, "F3/2 | M1 1/2"},
      {"5-2", "1/6 + 1/3", 0, "F1/2"},
      {"5-3", "1/2 - 1/3", 1, "F1/6"},
      {"5-3", "1/3 - 1/2", 1, ""},
      {"5-4", "5/6 - 1/2", 0, "F1/3"},
      {"5-5", "1 1/2 + 1/3", 0, "M1 5/6 | F11/6"},
      {"5-5", "1/2 + 1 1/6", 1, "M1 2/3 | F5/3"},
      {"5-5", "1 1/2 + 1 3/4", 2, "M3 1/4 | F13/4"},
      {"5-5", "2 3/4 + 5/6", 2, "M3 7/12 | F43/12"},
      {"5-5", "1 5/6 + 1/2", 3, "M2 1/3 | F7/3"},
      {"5-5", "1/2 + 1/3", 0, ""},
      {"5-5", "1 1/4 + 2 3/4", 0, ""},
      {"5-5", "1 2/4 + 1/3", 0, ""},
      {"5-6", "3 5/6 - 1/4", 0, "M3 7/12 | F43/12"},
      {"5-6", "1 5/6 - 1/3", 1, "M1 1/2 | F3/2"},
      {"5-6", "2 1/3 - 1 1/2", 2, "F5/6"},
      {"5-6", "3 1/6 - 1 1/2", 3, "M1 2/3 | F5/3"},
      {"5-6", "1 1/3 - 1 1/2", 0, ""},
      {"5-7", "1/2 + 1/3 + 1/6", 0, "W1"},
      {"5-7", "3/4 + 2/3 - 1/6", 1, "F5/4 | M1 1/4"},
      {"5-7", "1/2 - 1/3 + 3/4", 2, "F11/12"},
      {"5-7", "3/4 - 1/3 - 1/6", 3, "F1/4"},
      {"5-7", "1/3 - 1/2 + 3/4", 0, ""},
      {"5-7", "1/3 + 1/3 + 1/3", 0, ""},
  };
  // Each step's listing at the defaults, by problem text, is built once for each id.
  std::map<std::string_view, std::map<std::string, Problem>> byText;
  for (const auto& c : cases) {
    auto& problems = byText[c.id];
    if (problems.empty()) {
      const std::unique_ptr<Step> step = MakeStep(c.id, DefaultLimits(*FindStep(c.id)));
      ASSERT_NE(step, nullptr) << c.id;
      for (const Problem& p : Listed(*step)) problems.emplace(ProblemText(p), p);
    }
    const auto found = problems.find(std::string(c.problem));
    // An empty answer means the problem must not be in the step.
    if (c.answer.empty()) {
      EXPECT_EQ(found, problems.end()) << c.id << " " << c.problem;
      continue;
    }
    ASSERT_NE(found, problems.end()) << c.id << " " << c.problem;
    EXPECT_EQ(found->second.cls, c.cls) << c.id << " " << c.problem;
    EXPECT_EQ(FormsText(AnswerOf(found->second)), c.answer) << c.id << " " << c.problem;
  }
}

// The problems and each class's at the defaults, pinned; the enumeration
// must give them too. Grades 3 and 4 (D = 10, W = 3) in closed form: 120 =
// C(10, 3) numerator pairs below d or above it (3-1, 3-3, 4-1), 45 =
// C(10, 2); 4-3 and 4-4 take 120 and 165 pairs for each of 3 * 3 whole
// parts, 4-5 the 165 pairs n2 <= n1 for 9 pairs w2 <= w1 but for the 3 * 45
// differences 0.
TEST(Steps, CountsAtTheDefaults) {
  const struct {
    std::string_view id;
    std::vector<uint64_t> classes;
  } cases[] = {
      {"3-1", {120}},
      {"3-2", {45}},
      {"3-3", {120}},
      {"3-4", {45}},
      {"4-1", {120}},
      {"4-2", {360, 495}},
      {"4-3", {1080}},
      {"4-4", {1485}},
      {"4-5", {1350}},
      {"4-6", {720}},
      {"4-7", {135, 135}},
      {"5-1", {512, 844, 1072}},
      {"5-2", {248, 0, 248}},
      {"5-3", {256, 422, 536}},
      {"5-4", {124, 0, 124}},
      {"5-5", {6900, 540, 6900, 540}},
      {"5-6", {4140, 324, 2760, 216}},
      {"5-7", {21516, 18441, 10262, 2955}},
  };
  for (const auto& c : cases) {
    const StepLimits limits = DefaultLimits(*FindStep(c.id));
    std::vector<uint64_t> enumerated(c.classes.size());
    // The enumeration must give the pinned counts too, so a change to either side shows.
    for (const Expected& e : Enumerated(c.id, limits)) ++enumerated[e.problem.cls];
    EXPECT_EQ(enumerated, c.classes) << c.id;
    const std::unique_ptr<Step> step = MakeStep(c.id, limits);
    ASSERT_NE(step, nullptr) << c.id;
    std::vector<uint64_t> sizes;
    for (int k = 0; k < step->ClassCount(); ++k) sizes.push_back(step->ClassSize(k));
    EXPECT_EQ(sizes, c.classes) << c.id;
  }
}

// A small setting of each step besides its defaults: the faults of a pick
// show up where some classes are smaller than their share.
std::vector<StepLimits> PickSettings(const StepInfo& info) {
  using enum StepLimit;
  const std::string_view id = info.id;
  std::vector<StepLimits> settings{DefaultLimits(info)};
  if (info.grade <= 4) {
    settings.push_back(LimitsOf(id, {{kDenomMax, 5}, {kWholeMax, 2}}));
  } else if (id == "5-5" || id == "5-6" || id == "5-7") {
    settings.push_back(LimitsOf(id, {{kDenomMax, 6}, {kCommonDenomMax, 12}, {kWholeMax, 1}}));
  } else {
    settings.push_back(LimitsOf(
        id, {{kDenom1Max, 9}, {kDenom2Max, 7}, {kCommonDenomMax, 81}, {kPrimeDenomMax, 5}}));
  }
  return settings;
}

// The pick its definition makes of a step whose problems in their fixed
// order are all: each class gives its share (PickShares), the share's ranks
// drawn from SplitMix64(seed) by Floyd's algorithm (a share of the whole
// class takes it without drawing), classes in their order; the problems
// drawn, in the fixed order.
std::vector<Problem> DefinedPick(const std::vector<Problem>& all, int classes, uint64_t count,
                                 uint64_t seed) {
  // placesOf[c] holds the places of class c's problems in the fixed order, so a rank within the
  // class maps to a place.
  std::vector<std::vector<size_t>> placesOf(classes);
  for (size_t k = 0; k < all.size(); ++k) placesOf[all[k].cls].push_back(k);
  std::array<uint64_t, kStrata> sizes{};
  for (int c = 0; c < classes; ++c) sizes[c] = placesOf[c].size();
  const std::array<uint64_t, kStrata> shares = PickShares(sizes, count);
  // One generator runs through the classes in order, so a class's draws depend on the draws before
  // it.
  SplitMix64 random(seed);
  std::vector<size_t> places;
  for (int c = 0; c < classes; ++c) {
    const uint64_t n = sizes[c], k = shares[c];
    std::set<uint64_t> ranks;
    // A share of the whole class consumes no random values.
    if (k == n) {
      for (uint64_t r = 0; r < n; ++r) ranks.insert(r);
    } else {
      // For t from n - k to n - 1, a draw r in 0 .. t is taken, or t itself when r is already
      // taken, giving k distinct ranks; for example, n 5 and k 2 draw over 0..3, then over 0..4.
      for (uint64_t t = n - k; t < n; ++t) {
        const uint64_t r = UniformBelow(random, t + 1);
        ranks.insert(ranks.count(r) ? t : r);
      }
    }
    // The set yields the ranks in ascending order.
    for (const uint64_t r : ranks) places.push_back(placesOf[c][r]);
  }
  // Sorting the places puts the picked problems in the fixed order across classes.
  std::sort(places.begin(), places.end());
  std::vector<Problem> picked;
  for (const size_t p : places) picked.push_back(all[p]);
  return picked;
}

// The class goes in front of the key, so a class mismatch shows in the comparison.
std::vector<std::string> KeysWithClasses(const std::vector<Problem>& problems) {
  std::vector<std::string> keys;
  for (const Problem& p : problems) keys.push_back(std::to_string(p.cls) + " " + KeyOf(p));
  return keys;
}

TEST(Steps, PickOfEverythingIsTheFixedOrder) {
  for (const auto& s : kSteps) {
    const StepInfo* info = FindStep(s.id);
    for (const StepLimits& limits : PickSettings(*info)) {
      const std::string what = Describe(info->id, limits);
      const std::unique_ptr<Step> step = MakeStep(info->id, limits);
      ASSERT_NE(step, nullptr) << what;
      const std::vector<std::string> order = KeysWithClasses(Listed(*step));
      ASSERT_EQ(order.size(), step->Count()) << what;
      for (const uint64_t seed : {uint64_t{0}, uint64_t{77}}) {
        // Only counts from max(kStepPickMin, Count) up to kStepPickMax are tried; each takes every
        // problem, in the fixed order.
        for (const uint64_t count : {step->Count(), step->Count() + 7, kStepPickMax}) {
          if (count < std::max(kStepPickMin, step->Count()) || count > kStepPickMax) continue;
          EXPECT_EQ(KeysWithClasses(step->Pick(count, seed)), order)
              << what << " pick " << count << " seed " << seed;
        }
      }
    }
  }
}

TEST(Steps, ForEachStopsWhenTold) {
  for (const auto& s : kSteps) {
    const StepInfo* info = FindStep(s.id);
    const std::unique_ptr<Step> step = MakeStep(info->id, DefaultLimits(*info));
    ASSERT_NE(step, nullptr) << info->id;
    ASSERT_GE(step->Count(), 3u) << info->id;
    int calls = 0;
    // The callback returns false on the third call, so ForEach reports false and is not called
    // again.
    EXPECT_FALSE(step->ForEach([&](const Problem&) { return ++calls < 3; })) << info->id;
    EXPECT_EQ(calls, 3) << info->id;
  }
}

TEST(Steps, PickIsFloydsDrawOfEachClassShare) {
  for (const auto& s : kSteps) {
    const StepInfo* info = FindStep(s.id);
    for (const StepLimits& limits : PickSettings(*info)) {
      const std::unique_ptr<Step> step = MakeStep(info->id, limits);
      ASSERT_NE(step, nullptr) << Describe(info->id, limits);
      const std::vector<Problem> all = Listed(*step);
      std::array<uint64_t, kStrata> sizes{};
      for (int c = 0; c < step->ClassCount(); ++c) sizes[c] = step->ClassSize(c);
      // Count - 1 leaves exactly one problem out; counts outside the pick range are skipped.
      for (const uint64_t count : {uint64_t{1}, uint64_t{7}, uint64_t{40}, step->Count() - 1}) {
        if (count < kStepPickMin || count > kStepPickMax) continue;
        for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, ~uint64_t{0}}) {
          const std::string what = Describe(info->id, limits) + " pick " + std::to_string(count) +
                                   " seed " + std::to_string(seed);
          const std::vector<Problem> picked = step->Pick(count, seed);
          EXPECT_EQ(KeysWithClasses(picked),
                    KeysWithClasses(DefinedPick(all, step->ClassCount(), count, seed)))
              << what;
          std::array<uint64_t, kStrata> taken{};
          for (const Problem& p : picked) ++taken[p.cls];
          EXPECT_EQ(taken, PickShares(sizes, count)) << what;
          const std::vector<std::string> keys = KeysWithClasses(picked);
          // No problem appears twice in a pick.
          EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << what;
        }
      }
    }
  }
}

TEST(Steps, SameSeedSamePickOtherSeedsOtherPicks) {
  for (const auto& s : kSteps) {
    const StepInfo* info = FindStep(s.id);
    const std::unique_ptr<Step> step = MakeStep(info->id, DefaultLimits(*info));
    ASSERT_NE(step, nullptr) << info->id;
    // Half the step, at most 40, so each pick leaves a choice and ten seeds are expected to give
    // ten picks.
    const uint64_t count = std::min<uint64_t>(40, step->Count() / 2);
    ASSERT_GE(count, 1u) << info->id;
    std::set<std::vector<std::string>> picks;
    for (uint64_t seed = 0; seed < 10; ++seed) {
      const std::vector<std::string> pick = KeysWithClasses(step->Pick(count, seed));
      EXPECT_EQ(KeysWithClasses(step->Pick(count, seed)), pick) << info->id << " seed " << seed;
      EXPECT_EQ(pick.size(), count) << info->id << " seed " << seed;
      picks.insert(pick);
    }
    EXPECT_EQ(picks.size(), 10u) << info->id;
  }
}

TEST(Steps, EmptySettingsPickNothing) {
  using enum StepLimit;
  for (const auto& [id, limit] : {std::pair{"3-1", kDenomMax}, std::pair{"4-7", kDenomMax},
                                  std::pair{"5-1", kDenom1Max}, std::pair{"5-4", kDenom2Max},
                                  std::pair{"5-5", kDenomMax}, std::pair{"5-7", kDenomMax}}) {
    // A limit of 1 leaves no denominator of 2 or more on that side, so the step is empty.
    const std::unique_ptr<Step> step = MakeStep(id, LimitsOf(id, {{limit, 1}}));
    ASSERT_NE(step, nullptr) << id;
    EXPECT_EQ(step->Count(), 0u) << id;
    EXPECT_TRUE(step->Pick(40, 1).empty()) << id;
    // With no problems the callback is never called, so ForEach reports true.
    EXPECT_TRUE(step->ForEach([](const Problem&) { return false; })) << id;
  }
}

}  // namespace
}  // namespace vestro
