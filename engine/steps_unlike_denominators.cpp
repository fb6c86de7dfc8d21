// Grade 5, two terms with different denominators.
//
// 5-1 to 5-4 are problems of the form's own kind (types b, c and d), as
// its generator would write them for its four limits: additions whose
// result is already reduced or needs reducing, and subtractions of the
// same two kinds whose first fraction is the larger (the generator raises
// the others to c + g; a pupil of grade 5 meets only the plain ones). One
// block per denominator pair, in the generator's pair order; the classes
// are the types, so a pick is balanced over them as the form's pick is.
//
// 5-5 and 5-6 are mixed numbers (a whole part of 0 is a plain fraction)
// over two different denominators, each fraction part in lowest terms. One
// block per pair d1 != d2; within it the whole parts ascend, then the
// numerators. The classes are くり上がり (くり下がり) or not, times 約分
// needed or not: cls = 2 * carry + reduce. Whether a problem carries and
// whether its answer reduces depend only on its fraction parts, so each
// block's counts are its fraction pairs of each class times the number of
// whole parts that go with them.
#include <array>
#include <cassert>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "engine/denominator_pairs.h"
#include "engine/problem_count.h"
#include "engine/step_kinds.h"

namespace vestro {
namespace {

int TypeClass(char type) { return type - 'b'; }

class DescribedStep final : public BlockStep {
 public:
  DescribedStep(const StepInfo& info, const StepLimits& limits)
      : BlockStep(info, 3), op_(info.id == "5-1" || info.id == "5-2" ? '+' : '-'),
        reduced_(info.id == "5-2" || info.id == "5-4") {
    const GenOptions options = (op_ == '+' ? GEN_ADD : GEN_SUB) | GEN_MULTIPLE_DENOM |
                               GEN_PRODUCT_DENOM | GEN_SMALLER_DENOM |
                               (reduced_ ? GEN_REDUCE_NEEDED : GEN_REDUCE_NOT_NEEDED);
    const LimitCheck check =
        CheckLimits(limits[StepLimit::kDenom1Max], limits[StepLimit::kDenom2Max], options,
                    limits[StepLimit::kPrimeDenomMax], limits[StepLimit::kCommonDenomMax]);
    if (check.accepted && check.limits.first_max >= 2 && check.limits.second_max >= 2) {
      const DenominatorPairs denominators(check.limits);
      ForEachPair(denominators, [&](int g, int i, const PairData& pair) {
        std::array<uint64_t, 3> sizes{};
        const int cls = TypeClass(pair.type);
        if (op_ == '+') {
          const PairCounts counts = CountPairProblems(g, i, pair, denominators);
          sizes[cls] = reduced_ ? counts.Of('B') + counts.Of('C') : counts.Of('A');
        } else {
          uint64_t n = 0;
          (void)ForPair(g, i, pair.type, [&n](const CompactFields&) {
            ++n;
            return true;
          });
          sizes[cls] = n;
        }
        pairs_.push_back({g, i, pair.type});
        AddBlock(sizes.data());
      });
    }
    Index();
  }

 protected:
  bool ForEachInBlock(size_t block, int, const std::function<bool(const Problem&)>& emit) const override {
    const PairOf& pair = pairs_[block];
    return ForPair(pair.g, pair.i, pair.type, [&](const CompactFields& fields) {
      Problem p;
      const bool worked = DescribedProblem(fields, &p);
      assert(worked);
      (void)worked;
      p.cls = TypeClass(fields.type);
      return emit(p);
    });
  }

 private:
  struct PairOf {
    int g, i;
    char type;
  };

  // Calls take(fields) for the step's problems of the pair, c then j
  // ascending, until it returns false.
  template <class Take>
  bool ForPair(int g, int i, char type, Take&& take) const {
    const int common = std::lcm(g, i);
    const int first = common / g, second = common / i;
    const std::vector<int> js = ReducedNumerators(i);
    for (int c = 1; c < g; ++c) {
      if (std::gcd(c, g) != 1) continue;
      for (const int j : js) {
        if (op_ == '-' && c * i <= j * g) break;  // j ascending: the rest are larger
        const int d = op_ == '+' ? first * c + second * j : first * c - second * j;
        const char cls = d % common == 0 ? 'C' : std::gcd(d, common) > 1 ? 'B' : 'A';
        if ((cls != 'A') != reduced_) continue;
        if (!take(CompactFields{type, cls, c, g, op_, j, i})) return false;
      }
    }
    return true;
  }

  const char op_;
  const bool reduced_;
  std::vector<PairOf> pairs_;
};

class MixedUnlikeStep final : public BlockStep {
 public:
  MixedUnlikeStep(const StepInfo& info, const StepLimits& limits)
      : BlockStep(info, 4, RankAccess::kProblemAt), op_(info.id == "5-5" ? '+' : '-'),
        wMax_(limits[StepLimit::kWholeMax]) {
    const int dMax = limits[StepLimit::kDenomMax];
    const int lMax = limits[StepLimit::kCommonDenomMax];
    numerators_.resize(dMax + 1);
    for (int d = 2; d <= dMax; ++d) numerators_[d] = ReducedNumerators(d);
    for (int d1 = 2; d1 <= dMax; ++d1) {
      for (int d2 = 2; d2 <= dMax; ++d2) {
        if (d1 == d2 || std::lcm(d1, d2) > lMax) continue;
        std::array<uint64_t, 4> fractions{};
        ForFractions(d1, d2, -1, [&](int, int, int cls) {
          ++fractions[cls];
          return true;
        });
        std::array<uint64_t, 4> sizes{};
        for (int cls = 0; cls < 4; ++cls) sizes[cls] = fractions[cls] * WholePairs(cls);
        blocks_.push_back({static_cast<uint8_t>(d1), static_cast<uint8_t>(d2), fractions});
        AddBlock(sizes.data());
      }
    }
    Index();
  }

 protected:
  bool ForEachInBlock(size_t block, int cls,
                      const std::function<bool(const Problem&)>& emit) const override {
    const uint64_t wholes = WholePairs(cls);
    for (uint64_t t = 0; t < wholes; ++t) {
      // Plain names: a lambda may not capture structured bindings in C++17
      // compilers (the page's compiler among them).
      const std::pair<int, int> wholePair = WholePair(cls, t);
      const int w1 = wholePair.first, w2 = wholePair.second;
      const bool more = ForFractions(blocks_[block].d1, blocks_[block].d2, cls, [&](int n1, int n2, int) {
        return emit(Make(block, cls, w1, n1, w2, n2));
      });
      if (!more) return false;
    }
    return true;
  }

  Problem ProblemAt(size_t block, int cls, uint64_t k) const override {
    const uint64_t fractions = blocks_[block].fractions[cls];
    const std::pair<int, int> wholePair = WholePair(cls, k / fractions);
    const int w1 = wholePair.first, w2 = wholePair.second;
    uint64_t rank = k % fractions;
    Problem found;
    (void)ForFractions(blocks_[block].d1, blocks_[block].d2, cls, [&](int n1, int n2, int) {
      if (rank-- > 0) return true;
      found = Make(block, cls, w1, n1, w2, n2);
      return false;
    });
    return found;
  }

 private:
  struct Block {
    uint8_t d1, d2;
    std::array<uint64_t, 4> fractions;  // fraction pairs of each class
  };

  // How many pairs of whole parts go with fraction parts of class cls: in
  // an addition every (w1, w2) in 0 .. W but (0, 0); in a subtraction
  // 1 <= w1 <= W with w2 <= w1, or w2 < w1 when it borrows.
  uint64_t WholePairs(int cls) const {
    const uint64_t w = static_cast<uint64_t>(wMax_);
    if (op_ == '+') return (w + 1) * (w + 1) - 1;
    return cls >= 2 ? w * (w + 1) / 2 : w * (w + 1) / 2 + w;
  }

  // The t-th pair of whole parts of class cls, w1 then w2 ascending.
  std::pair<int, int> WholePair(int cls, uint64_t t) const {
    if (op_ == '+') {
      const uint64_t u = t + 1;  // (0, 0) is not a problem
      return {static_cast<int>(u / (wMax_ + 1)), static_cast<int>(u % (wMax_ + 1))};
    }
    const bool borrow = cls >= 2;
    for (int w1 = 1;; ++w1) {
      const uint64_t here = static_cast<uint64_t>(borrow ? w1 : w1 + 1);
      if (t < here) return {w1, static_cast<int>(t)};
      t -= here;
    }
  }

  // Calls take(n1, n2, cls) for the fraction parts of d1 and d2, n1 then n2
  // ascending, of class only (all classes when only is -1), until it
  // returns false.
  template <class Take>
  bool ForFractions(int d1, int d2, int only, Take&& take) const {
    const int common = std::lcm(d1, d2);
    const int s1 = common / d1, s2 = common / d2;
    for (const int n1 : numerators_[d1]) {
      for (const int n2 : numerators_[d2]) {
        const int a = n1 * s1, b = n2 * s2;
        bool over;
        int part;
        if (op_ == '+') {
          over = a + b >= common;
          part = over ? a + b - common : a + b;
        } else {
          over = a < b;
          part = over ? a + common - b : a - b;
        }
        const bool reduce = part == 0 || std::gcd(part, common) > 1;
        const int cls = 2 * over + reduce;
        if (only >= 0 && cls != only) continue;
        if (!take(n1, n2, cls)) return false;
      }
    }
    return true;
  }

  Problem Make(size_t block, int cls, int w1, int n1, int w2, int n2) const {
    const int d1 = blocks_[block].d1, d2 = blocks_[block].d2;
    Problem p;
    p.termCount = 2;
    p.terms[0] = w1 == 0 ? Term::Fraction(n1, d1) : Term::Mixed(w1, n1, d1);
    p.terms[1] = w2 == 0 ? Term::Fraction(n2, d2) : Term::Mixed(w2, n2, d2);
    p.ops[0] = op_;
    p.cls = cls;
    p.reduce = true;
    return p;
  }

  const char op_;
  const int wMax_;
  std::vector<std::vector<int>> numerators_;
  std::vector<Block> blocks_;
};

}  // namespace

std::unique_ptr<Step> MakeUnlikeDenominatorStep(const StepInfo& info, const StepLimits& limits) {
  if (info.id == "5-5" || info.id == "5-6") return std::make_unique<MixedUnlikeStep>(info, limits);
  return std::make_unique<DescribedStep>(info, limits);
}

}  // namespace vestro
