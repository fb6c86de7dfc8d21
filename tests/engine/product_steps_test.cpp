// The steps of grade 6 against an enumeration written here from their
// definitions: every fraction proper and in lowest terms over 2 .. D, whole
// numbers 2 .. N, whole parts of mixed numbers 1 .. W.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/problem_pick.h"
#include "engine/step.h"

namespace vestro {
namespace {

// A problem as both the enumeration and the step describe it; sorting and comparing the two lists
// pairs entries by text and class, and the value is checked afterwards.
struct Expected {
  std::string text;  // as ProblemText writes it
  // The class index; the test counts these per class to check each ClassSize.
  int cls;
  int64_t num, den;  // the value, in lowest terms

  // Orders by text, then class, and leaves num and den out, so entries of one text sort next to
  // each other whatever their value.
  bool operator<(const Expected& o) const { return std::tie(text, cls) < std::tie(o.text, o.cls); }
};

// One term as written, with its value num/den: a whole number has den 1, and a mixed number has
// its improper numerator.
struct Piece {
  std::string text;
  int64_t num, den;
};

// Every proper fraction n/d in lowest terms with 2 <= d <= dMax, by denominator then numerator;
// for example, dMax 3 gives 1/2, 1/3, 2/3, and dMax below 2 gives none.
std::vector<Piece> Fractions(int dMax) {
  std::vector<Piece> out;
  for (int d = 2; d <= dMax; ++d) {
    for (int n = 1; n < d; ++n) {
      // gcd 1 keeps lowest terms only, so 2/4 is skipped while 1/2 stays.
      if (std::gcd(n, d) == 1) out.push_back({std::to_string(n) + "/" + std::to_string(d), n, d});
    }
  }
  return out;
}
// The whole numbers 2 .. nMax as w/1; nMax 1 gives an empty list, and so no problem that needs a
// whole number.
std::vector<Piece> Wholes(int nMax) {
  std::vector<Piece> out;
  for (int w = 2; w <= nMax; ++w) out.push_back({std::to_string(w), w, 1});
  return out;
}
// Each fraction with each whole part 1 .. wMax, written "w n/d" with the value (w*d + n)/d; for
// example, 1 1/2 has the value 3/2.
std::vector<Piece> Mixed(int dMax, int wMax) {
  std::vector<Piece> out;
  for (const Piece& f : Fractions(dMax)) {
    for (int w = 1; w <= wMax; ++w) out.push_back({std::to_string(w) + " " + f.text, w * f.den + f.num, f.den});
  }
  return out;
}

// The sign text written between terms: one sign for '*' and the other for any other operator,
// which here is ':' for division.
const char* Op(char op) { return op == '*' ? "\xC3\x97" : "\xC3\xB7"; }

// Builds the text and the value from left to right; a product multiplies numerators and
// denominators, a quotient multiplies by the flipped term, and the result is reduced once at the
// end.
Expected Make(const std::vector<const Piece*>& terms, const std::vector<char>& ops, int cls) {
  std::string text = terms[0]->text;
  int64_t num = terms[0]->num, den = terms[0]->den;
  for (size_t k = 1; k < terms.size(); ++k) {
    text += std::string(" ") + Op(ops[k - 1]) + " " + terms[k]->text;
    if (ops[k - 1] == '*') {
      num *= terms[k]->num;
      den *= terms[k]->den;
    } else {
      // Dividing by n/d multiplies by d/n; for example, 3/4 : 2/5 gives 15/8.
      num *= terms[k]->den;
      den *= terms[k]->num;
    }
  }
  // For example, 5/6 * 3/10 gives 15/60; g is 15, so 1/4 is stored.
  const int64_t g = std::gcd(num, den);
  return {text, cls, num / g, den / g};
}

// The grade 6 problems built from each step's definition, with their classes; the loop order need
// not match the step's, because both lists are sorted before they are compared.
std::vector<Expected> Enumerate(const std::string& id, int dMax, int nMax, int wMax) {
  std::vector<Expected> out;
  const auto fractions = Fractions(dMax), wholes = Wholes(nMax), mixed = Mixed(dMax, wMax);
  // 6-1 is fraction times whole and 6-2 is fraction divided by whole; class 1 marks a problem in
  // which something can cancel.
  if (id == "6-1" || id == "6-2") {
    for (const Piece& f : fractions) {
      for (const Piece& w : wholes) {
        // For a product the whole number meets the denominator; for a quotient it goes below the
        // bar and meets the numerator. For example, 5/6 * 9 has gcd(6, 9) = 3, so it is class 1.
        const bool cancels = std::gcd(id == "6-1" ? f.den : f.num, w.num) > 1;
        out.push_back(Make({&f, &w}, {id == "6-1" ? '*' : ':'}, cancels));
      }
    }
  } else if (id == "6-3" || id == "6-4") {
    // Two fractions in every ordered pair, a fraction paired with itself included: 6-3 multiplies
    // and 6-4 divides.
    for (const Piece& a : fractions) {
      for (const Piece& b : fractions) {
        // In a product the cross pairs can cancel, each numerator with the other term's
        // denominator; in a quotient b is flipped, so the numerators pair with each other and the
        // denominators with each other.
        const bool cancels = id == "6-3" ? std::gcd(a.num, b.den) > 1 || std::gcd(b.num, a.den) > 1
                                         : std::gcd(a.num, b.num) > 1 || std::gcd(a.den, b.den) > 1;
        out.push_back(Make({&a, &b}, {id == "6-3" ? '*' : ':'}, cancels));
      }
    }
  } else if (id == "6-5") {
    // Six forms, each its own class: even forms multiply and odd forms divide; forms 0-1 are whole
    // then fraction, 2-3 mixed then fraction, 4-5 mixed then mixed.
    for (int form = 0; form < 6; ++form) {
      const char op = form % 2 == 0 ? '*' : ':';
      const auto& firsts = form < 2 ? wholes : mixed;
      const auto& seconds = form < 4 ? fractions : mixed;
      for (const Piece& a : firsts) {
        for (const Piece& b : seconds) out.push_back(Make({&a, &b}, {op}, form));
      }
    }
  } else {
    // 6-6 has three terms and takes its class from the operator pair, from class 0 for "**" to
    // class 3 for "::".
    const char ops[4][2] = {{'*', '*'}, {'*', ':'}, {':', '*'}, {':', ':'}};
    for (int cls = 0; cls < 4; ++cls) {
      for (const Piece& a : fractions) {
        for (const Piece& b : fractions) {
          // Three fractions, then each whole number in each of three places: last, middle and
          // first.
          for (const Piece& c : fractions) out.push_back(Make({&a, &b, &c}, {ops[cls][0], ops[cls][1]}, cls));
          for (const Piece& w : wholes) {
            out.push_back(Make({&a, &b, &w}, {ops[cls][0], ops[cls][1]}, cls));
            out.push_back(Make({&a, &w, &b}, {ops[cls][0], ops[cls][1]}, cls));
            out.push_back(Make({&w, &a, &b}, {ops[cls][0], ops[cls][1]}, cls));
          }
        }
      }
    }
  }
  return out;
}

// The same record for a problem the step lists; its value comes from ValueOf and is compared by
// cross-multiplication, so it need not be in lowest terms.
Expected Seen(const Problem& p) {
  const Rational v = ValueOf(p);
  return {ProblemText(p), p.cls, v.num, v.den};
}

// The step's default limits with the three grade 6 limits overridden; the id must be known,
// because FindStep's result is dereferenced.
std::unique_ptr<Step> Make6(const std::string& id, int dMax, int nMax, int wMax) {
  StepLimits limits = DefaultLimits(*FindStep(id));
  limits[StepLimit::kDenomMax] = dMax;
  limits[StepLimit::kFactorMax] = nMax;
  limits[StepLimit::kWholeMax] = wMax;
  return MakeStep(id, limits);
}

// At each small setting the step lists every enumerated problem exactly once, with its class and
// an equal value; settings such as N=1 or D=1 give an empty list.
TEST(ProductSteps, EveryProblemOnceWithItsClassAndValue) {
  const struct {
    const char* id;
    int d, n, w;
  } cases[] = {
      {"6-1", 9, 9, 3}, {"6-1", 2, 1, 1}, {"6-2", 9, 9, 3}, {"6-2", 12, 4, 1}, {"6-3", 9, 9, 3},
      {"6-3", 1, 9, 3}, {"6-4", 9, 9, 3}, {"6-4", 7, 2, 2}, {"6-5", 5, 4, 2}, {"6-5", 6, 1, 3},
      {"6-6", 4, 3, 1}, {"6-6", 3, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " D=" + std::to_string(c.d) + " N=" + std::to_string(c.n) +
                 " W=" + std::to_string(c.w));
    const auto step = Make6(c.id, c.d, c.n, c.w);
    ASSERT_NE(step, nullptr);
    std::vector<Expected> expected = Enumerate(c.id, c.d, c.n, c.w);
    std::vector<Expected> seen;
    // The callback always returns true, so ForEach must run through to the end and report true.
    ASSERT_TRUE(step->ForEach([&](const Problem& p) {
      seen.push_back(Seen(p));
      return true;
    }));
    EXPECT_EQ(step->Count(), expected.size());
    // Per-class counts from the enumeration, with cls used as the index, for comparing with
    // ClassSize.
    std::vector<uint64_t> perClass(step->ClassCount(), 0);
    for (const Expected& e : expected) ++perClass[e.cls];
    for (int k = 0; k < step->ClassCount(); ++k) EXPECT_EQ(step->ClassSize(k), perClass[k]) << k;
    // Sorting both lists by (text, class) lines them up index by index.
    std::sort(expected.begin(), expected.end());
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen.size(), expected.size());
    // After sorting, two listed problems with the same text would be adjacent, so no match means
    // no text is repeated.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end(),
                                 [](const Expected& a, const Expected& b) { return a.text == b.text; }),
              seen.end());
    for (size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k].text, expected[k].text);
      EXPECT_EQ(seen[k].cls, expected[k].cls) << seen[k].text;
      // Cross-multiplication accepts equal values in any terms; for example, 2/4 against 1/2
      // compares 2*2 with 1*4.
      EXPECT_EQ(seen[k].num * expected[k].den, expected[k].num * seen[k].den) << seen[k].text;
    }
  }
}

// Each step's pick of 40 with seed 7 is the same on a second call, differs for seed 8, holds no
// repeated text, and takes PickShares' count from each class.
TEST(ProductSteps, PicksAreDistinctBalancedAndTheSameForASeed) {
  for (const char* id : {"6-1", "6-2", "6-3", "6-4", "6-5", "6-6"}) {
    SCOPED_TRACE(id);
    const auto step = Make6(id, 9, 9, 3);
    const std::vector<Problem> pick = step->Pick(40, 7);
    ASSERT_EQ(pick.size(), 40u);
    EXPECT_EQ(pick, step->Pick(40, 7));
    EXPECT_NE(pick, step->Pick(40, 8));
    std::set<std::string> texts;
    // The arrays hold kStrata entries; classes at or beyond ClassCount stay 0 on both sides.
    std::array<uint64_t, kStrata> sizes{}, got{};
    for (int k = 0; k < step->ClassCount(); ++k) sizes[k] = step->ClassSize(k);
    for (const Problem& p : pick) {
      texts.insert(ProblemText(p));
      ++got[p.cls];
    }
    EXPECT_EQ(texts.size(), pick.size());
    EXPECT_EQ(got, PickShares(sizes, 40));
    // A pick is in the fixed order: the same problems as the whole list,
    // in the whole list's order.
    std::vector<std::string> all;
    (void)step->ForEach([&](const Problem& p) {
      all.push_back(ProblemText(p));
      return true;
    });
    // at is the place just after the previous match, so each picked problem must be found later in
    // the full list; the pick is then a subsequence of the fixed order.
    size_t at = 0;
    for (const Problem& p : pick) {
      const auto it = std::find(all.begin() + at, all.end(), ProblemText(p));
      ASSERT_NE(it, all.end()) << ProblemText(p) << " out of order";
      at = static_cast<size_t>(it - all.begin()) + 1;
    }
  }
}

// A product or quotient of two terms: a fraction result above 1 gives the improper fraction first,
// a whole or mixed term puts the mixed number first, and a whole result has one form.
TEST(ProductSteps, AnswersReducedMixedFirstWhenATermIsWholeOrMixed) {
  const struct {
    Term a;
    char op;
    Term b;
    const char* first;
    const char* second;  // empty: one form
  } cases[] = {
      {Term::Fraction(5, 6), '*', Term::Fraction(3, 10), "1/4", ""},
      {Term::Fraction(3, 4), ':', Term::Fraction(2, 5), "15/8", "1 7/8"},
      {Term::Fraction(2, 3), '*', Term::Whole(4), "2 2/3", "8/3"},
      {Term::Mixed(1, 1, 2), '*', Term::Fraction(2, 3), "1", ""},
      {Term::Whole(4), ':', Term::Fraction(2, 3), "6", ""},
  };
  for (const auto& c : cases) {
    Problem p;
    p.terms[0] = c.a;
    p.terms[1] = c.b;
    p.ops[0] = c.op;
    // forms[1] is read only when count is 2, so second stays empty for a single form.
    const AnswerForms answer = AnswerOf(p);
    std::string first, second;
    AppendTerm(first, answer.forms[0]);
    if (answer.count == 2) AppendTerm(second, answer.forms[1]);
    EXPECT_EQ(first, c.first) << ProblemText(p);
    EXPECT_EQ(second, c.second) << ProblemText(p);
  }
}

}  // namespace
}  // namespace vestro
