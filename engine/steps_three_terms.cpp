// 5-7: n1/d1 ± n2/d2 ± n3/d3, every fraction proper and in lowest terms,
// the denominators 2 .. D and not all the same, their lcm at most L, each
// result from left to right above 0. The classes are the operators: ++,
// +-, -+, --.
//
// One block per denominator triple, d1, d2 then d3 ascending; within a
// block the numerators ascend, n1 first. There are about 4 * 10^5 triples
// and 10^10 problems at D = 99, L = 9999, so a triple's counts are not
// found by listing its problems. In units of 1 / lcm(d1, d2), the first two
// fractions make a sum s or a difference t; the third fraction n3 / d3 is
// below s exactly when s > floor(n3 * lcm(d1, d2) / d3), as s is whole. So
// one table per pair (d1, d2) of how many sums (and positive differences)
// reach each value answers every d3 with one look-up per n3.
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/step_kinds.h"

namespace vestro {
namespace {

constexpr char kOps[4][2] = {{'+', '+'}, {'+', '-'}, {'-', '+'}, {'-', '-'}};

class ThreeTermStep final : public BlockStep {
 public:
  ThreeTermStep(const StepInfo& info, const StepLimits& limits) : BlockStep(info, 4, RankAccess::kProblemAt) {
    const int dMax = limits[StepLimit::kDenomMax];
    const int lMax = limits[StepLimit::kCommonDenomMax];
    numerators_.resize(dMax + 1);
    below_.resize(dMax + 1);
    for (int d = 2; d <= dMax; ++d) {
      below_[d].assign(d + 1, 0);
      for (int n = 1; n <= d; ++n) {
        const bool reduced = n < d && std::gcd(n, d) == 1;
        if (reduced) numerators_[d].push_back(n);
        below_[d][n] = below_[d][n - 1] + reduced;
      }
    }
    std::vector<uint64_t> sums, differences;
    for (int d1 = 2; d1 <= dMax; ++d1) {
      for (int d2 = 2; d2 <= dMax; ++d2) {
        const int l12 = std::lcm(d1, d2);
        if (l12 > lMax) continue;
        // atLeast[v]: first-two results of at least v, in units of 1 / l12.
        sums.assign(2 * l12 + 1, 0);
        differences.assign(l12 + 1, 0);
        const int s1 = l12 / d1, s2 = l12 / d2;
        for (const int n1 : numerators_[d1]) {
          for (const int n2 : numerators_[d2]) {
            ++sums[n1 * s1 + n2 * s2];
            if (n1 * s1 > n2 * s2) ++differences[n1 * s1 - n2 * s2];
          }
        }
        for (int v = 2 * l12 - 1; v >= 0; --v) sums[v] += sums[v + 1];
        for (int v = l12 - 1; v >= 0; --v) differences[v] += differences[v + 1];
        const uint64_t pairs = sums[0], positive = differences[0];
        for (int d3 = 2; d3 <= dMax; ++d3) {
          if ((d1 == d2 && d2 == d3) || std::lcm(l12, d3) > lMax) continue;
          std::array<uint64_t, 4> sizes{};
          sizes[0] = pairs * numerators_[d3].size();
          sizes[2] = positive * numerators_[d3].size();
          for (const int n3 : numerators_[d3]) {
            const int floor = n3 * l12 / d3;
            sizes[1] += sums[floor + 1];
            if (floor + 1 <= l12) sizes[3] += differences[floor + 1];
          }
          blocks_.push_back({static_cast<uint8_t>(d1), static_cast<uint8_t>(d2),
                             static_cast<uint8_t>(d3)});
          AddBlock(sizes.data());
        }
      }
    }
    Index();
  }

 protected:
  bool ForEachInBlock(size_t block, int cls,
                      const std::function<bool(const Problem&)>& emit) const override {
    return ForFirstTwo(block, cls, [&](int n1, int n2, int thirds) {
      for (int k = 0; k < thirds; ++k) {
        if (!emit(Make(block, cls, n1, n2, numerators_[blocks_[block].d3][k]))) return false;
      }
      return true;
    });
  }

  // The first two numerators are walked with the count of third numerators
  // that go with each, so only the last pair's thirds are looked at.
  Problem ProblemAt(size_t block, int cls, uint64_t k) const override {
    Problem found;
    (void)ForFirstTwo(block, cls, [&](int n1, int n2, int thirds) {
      if (k >= static_cast<uint64_t>(thirds)) {
        k -= thirds;
        return true;
      }
      found = Make(block, cls, n1, n2, numerators_[blocks_[block].d3][k]);
      return false;
    });
    return found;
  }

 private:
  struct Block {
    uint8_t d1, d2, d3;
  };

  // Calls take(n1, n2, thirds) for every first and second numerator of the
  // block, ascending, with how many third numerators (the smallest ones)
  // make a problem of class cls with them; pairs with none are skipped.
  template <class Take>
  bool ForFirstTwo(size_t block, int cls, Take&& take) const {
    const int d1 = blocks_[block].d1, d2 = blocks_[block].d2, d3 = blocks_[block].d3;
    const int l12 = std::lcm(d1, d2), s1 = l12 / d1, s2 = l12 / d2;
    const int all = static_cast<int>(numerators_[d3].size());
    for (const int n1 : numerators_[d1]) {
      for (const int n2 : numerators_[d2]) {
        const int first = kOps[cls][0] == '+' ? n1 * s1 + n2 * s2 : n1 * s1 - n2 * s2;
        if (first <= 0) continue;
        int thirds = all;
        if (kOps[cls][1] == '-') {
          // n3 / d3 < first / l12: n3 < first * d3 / l12.
          const int most = std::min(d3, (first * d3 - 1) / l12);
          thirds = below_[d3][most];
        }
        if (thirds == 0) continue;
        if (!take(n1, n2, thirds)) return false;
      }
    }
    return true;
  }

  Problem Make(size_t block, int cls, int n1, int n2, int n3) const {
    const Block& b = blocks_[block];
    Problem p;
    p.termCount = 3;
    p.terms[0] = Term::Fraction(n1, b.d1);
    p.terms[1] = Term::Fraction(n2, b.d2);
    p.terms[2] = Term::Fraction(n3, b.d3);
    p.ops[0] = kOps[cls][0];
    p.ops[1] = kOps[cls][1];
    p.cls = cls;
    p.reduce = true;
    return p;
  }

  std::vector<std::vector<int>> numerators_;
  // below_[d][m]: the numerators of d in lowest terms up to m.
  std::vector<std::vector<uint16_t>> below_;
  std::vector<Block> blocks_;
};

}  // namespace

std::unique_ptr<Step> MakeThreeTermStep(const StepInfo& info, const StepLimits& limits) {
  return std::make_unique<ThreeTermStep>(info, limits);
}

}  // namespace vestro
