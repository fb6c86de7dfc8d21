// Grades 3 and 4: every term over one denominator d (2 .. D), whole parts
// up to W. The answers are not reduced (約分 is taught in grade 5).
//
// Blocks, in order: d, or d with the whole parts (w, or w1 and w2), so that
// even W = 99 leaves each block a few thousand problems; within a block the
// numerators ascend, the first before the second.
#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "engine/step_kinds.h"

namespace vestro {
namespace {

enum class Kind {
  kSumBelowOne,      // 3-1  n1/d + n2/d, n1 + n2 < d
  kSumIsOne,         // 3-2  n1/d + n2/d, n1 + n2 = d
  kDifference,       // 3-3  n1/d - n2/d, n2 < n1
  kOneMinus,         // 3-4  1 - n/d
  kSumAboveOne,      // 4-1  n1/d + n2/d, n1 + n2 > d
  kMixedPlusProper,  // 4-2  w n1/d + n2/d; classes: no carry, carry
  kMixedSumNoCarry,  // 4-3  w1 n1/d + w2 n2/d, n1 + n2 < d
  kMixedSumCarry,    // 4-4  the same, n1 + n2 >= d
  kMixedDiffNoBorrow,  // 4-5  w1 n1/d - w2 n2/d, w2 <= w1, n2 <= n1
  kMixedDiffBorrow,    // 4-6  w1 n1/d - w2 n2/d, w2 < w1, n1 < n2
  kWholeMinus,         // 4-7  w - n/d and w - w2 n/d; classes: the two forms
};

Kind KindOf(std::string_view id) {
  constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"3-1", Kind::kSumBelowOne},      {"3-2", Kind::kSumIsOne},
      {"3-3", Kind::kDifference},       {"3-4", Kind::kOneMinus},
      {"4-1", Kind::kSumAboveOne},      {"4-2", Kind::kMixedPlusProper},
      {"4-3", Kind::kMixedSumNoCarry},  {"4-4", Kind::kMixedSumCarry},
      {"4-5", Kind::kMixedDiffNoBorrow}, {"4-6", Kind::kMixedDiffBorrow},
      {"4-7", Kind::kWholeMinus},
  };
  for (const auto& [name, kind] : kKinds) {
    if (name == id) return kind;
  }
  assert(false && "not a step of grades 3 and 4");
  return Kind::kSumBelowOne;
}

int ClassesOf(Kind kind) {
  return kind == Kind::kMixedPlusProper || kind == Kind::kWholeMinus ? 2 : 1;
}

// A term over d: a whole number, or with whole part 0 a fraction.
Term Over(int whole, int numerator, int d) {
  return whole == 0 ? Term::Fraction(numerator, d) : Term::Mixed(whole, numerator, d);
}

struct Block {
  uint8_t d, w1, w2;
};

class SameDenominatorStep final : public BlockStep {
 public:
  SameDenominatorStep(const StepInfo& info, const StepLimits& limits)
      : BlockStep(info, ClassesOf(KindOf(info.id))), kind_(KindOf(info.id)) {
    const int dMax = limits[StepLimit::kDenomMax];
    const int wMax = limits[StepLimit::kWholeMax];
    for (int d = 2; d <= dMax; ++d) {
      switch (kind_) {
        case Kind::kSumBelowOne:
        case Kind::kSumIsOne:
        case Kind::kDifference:
        case Kind::kOneMinus:
        case Kind::kSumAboveOne:
          Add(d, 0, 0);
          break;
        case Kind::kMixedPlusProper:
        case Kind::kWholeMinus:
          for (int w = 1; w <= wMax; ++w) Add(d, w, 0);
          break;
        case Kind::kMixedSumNoCarry:
        case Kind::kMixedSumCarry:
          for (int w1 = 1; w1 <= wMax; ++w1) {
            for (int w2 = 1; w2 <= wMax; ++w2) Add(d, w1, w2);
          }
          break;
        case Kind::kMixedDiffNoBorrow:
          for (int w1 = 1; w1 <= wMax; ++w1) {
            for (int w2 = 0; w2 <= w1; ++w2) Add(d, w1, w2);
          }
          break;
        case Kind::kMixedDiffBorrow:
          for (int w1 = 1; w1 <= wMax; ++w1) {
            for (int w2 = 0; w2 < w1; ++w2) Add(d, w1, w2);
          }
          break;
      }
    }
    Index();
  }

 protected:
  bool ForEachInBlock(size_t index, int cls,
                      const std::function<bool(const Problem&)>& emit) const override {
    const Block& b = blocks_[index];
    const int d = b.d, w1 = b.w1, w2 = b.w2;
    Problem p;
    p.reduce = false;
    p.cls = cls;
    const auto two = [&](const Term& first, char op, const Term& second) {
      p.termCount = 2;
      p.terms[0] = first;
      p.ops[0] = op;
      p.terms[1] = second;
      return emit(p);
    };
    switch (kind_) {
      case Kind::kOneMinus:
        for (int n = 1; n < d; ++n) {
          if (!two(Term::Whole(1), '-', Term::Fraction(n, d))) return false;
        }
        return true;
      case Kind::kWholeMinus:
        if (cls == 0) {
          for (int n = 1; n < d; ++n) {
            if (!two(Term::Whole(w1), '-', Term::Fraction(n, d))) return false;
          }
          return true;
        }
        for (int w = 1; w < w1; ++w) {
          for (int n = 1; n < d; ++n) {
            if (!two(Term::Whole(w1), '-', Term::Mixed(w, n, d))) return false;
          }
        }
        return true;
      default:
        break;
    }
    for (int n1 = 1; n1 < d; ++n1) {
      for (int n2 = 1; n2 < d; ++n2) {
        if (!Takes(cls, d, w1, n1, w2, n2)) continue;
        const bool sum = kind_ != Kind::kDifference && kind_ != Kind::kMixedDiffNoBorrow &&
                         kind_ != Kind::kMixedDiffBorrow;
        if (!two(Over(w1, n1, d), sum ? '+' : '-', Over(w2, n2, d))) return false;
      }
    }
    return true;
  }

 private:
  // Whether the numerators n1, n2 make a problem of class cls in a block
  // with these whole parts.
  bool Takes(int cls, int d, int w1, int n1, int w2, int n2) const {
    switch (kind_) {
      case Kind::kSumBelowOne:
      case Kind::kMixedSumNoCarry: return n1 + n2 < d;
      case Kind::kSumIsOne: return n1 + n2 == d;
      case Kind::kDifference: return n2 < n1;
      case Kind::kSumAboveOne: return n1 + n2 > d;
      case Kind::kMixedPlusProper: return cls == 0 ? n1 + n2 < d : n1 + n2 >= d;
      case Kind::kMixedSumCarry: return n1 + n2 >= d;
      // Equal terms would leave 0.
      case Kind::kMixedDiffNoBorrow: return n2 <= n1 && !(w1 == w2 && n1 == n2);
      case Kind::kMixedDiffBorrow: return n1 < n2;
      case Kind::kOneMinus:
      case Kind::kWholeMinus: break;
    }
    return false;
  }

  // The block's problems of each class, in closed form.
  void Add(int d, int w1, int w2) {
    const uint64_t below = uint64_t(d - 1) * (d - 2) / 2;  // n1 + n2 < d, or n1 < n2
    const uint64_t atLeast = uint64_t(d - 1) * d / 2;      // n1 + n2 >= d, or n2 <= n1
    std::array<uint64_t, 2> sizes{};
    switch (kind_) {
      case Kind::kSumBelowOne:
      case Kind::kDifference:
      case Kind::kSumAboveOne:
      case Kind::kMixedSumNoCarry:
      case Kind::kMixedDiffBorrow: sizes[0] = below; break;
      case Kind::kSumIsOne:
      case Kind::kOneMinus: sizes[0] = d - 1; break;
      case Kind::kMixedPlusProper: sizes = {below, atLeast}; break;
      case Kind::kMixedSumCarry: sizes[0] = atLeast; break;
      case Kind::kMixedDiffNoBorrow: sizes[0] = atLeast - (w1 == w2 ? d - 1 : 0); break;
      case Kind::kWholeMinus: sizes = {uint64_t(d - 1), uint64_t(w1 - 1) * (d - 1)}; break;
    }
    blocks_.push_back({static_cast<uint8_t>(d), static_cast<uint8_t>(w1), static_cast<uint8_t>(w2)});
    AddBlock(sizes.data());
  }

  const Kind kind_;
  std::vector<Block> blocks_;
};

}  // namespace

std::unique_ptr<Step> MakeSameDenominatorStep(const StepInfo& info, const StepLimits& limits) {
  return std::make_unique<SameDenominatorStep>(info, limits);
}

}  // namespace vestro
