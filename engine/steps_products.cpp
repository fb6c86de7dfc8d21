// Grade 6: products and quotients of fractions (proper, in lowest terms,
// denominators 2 .. D), whole numbers (2 .. N) and mixed numbers (whole
// parts 1 .. W). Answers are reduced.
//
// 6-1 to 6-4 have two classes, 途中約分 (a factor cancels before the
// product is taken) or not: cls 1 when it does. One block per pair of
// denominators (or denominator and whole number), the numerators ascending
// within it.
//
// 6-5 and 6-6 have no condition beyond the terms' own, so a class of a
// block is all the combinations of its terms' lists, and the k-th problem
// is k written in the mixed radix of those lists' lengths. 6-5's classes
// are its six forms (w × n/d, w ÷ n/d, w1 n1/d1 × n2/d2, w1 n1/d1 ÷ n2/d2,
// w1 n1/d1 × w2 n2/d2, w1 n1/d1 ÷ w2 n2/d2), a block per form and
// denominators; 6-6's are its operators (××, ×÷, ÷×, ÷÷), a block per
// pattern of fractions (F) and whole numbers (W): FFF, FFW, FWF, WFF.
#include <array>
#include <cassert>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/step_kinds.h"

namespace vestro {
namespace {

Problem Product(const Term* terms, const char* ops, int count, int cls) {
  Problem p;
  p.termCount = count;
  for (int k = 0; k < count; ++k) p.terms[k] = terms[k];
  for (int k = 0; k + 1 < count; ++k) p.ops[k] = ops[k];
  p.cls = cls;
  p.reduce = true;
  return p;
}

// 6-1 to 6-4.
class CancellingStep final : public BlockStep {
 public:
  CancellingStep(const StepInfo& info, const StepLimits& limits)
      : BlockStep(info, 2, RankAccess::kProblemAt), which_(info.id[2] - '0') {
    const int dMax = limits[StepLimit::kDenomMax];
    const int nMax = limits[StepLimit::kFactorMax];
    assert(dMax <= kMostFactor && nMax <= kMostFactor);
    numerators_.resize(dMax + 1);
    for (int d = 2; d <= dMax; ++d) numerators_[d] = ReducedNumerators(d);
    for (int x = 0; x <= kMostFactor; ++x) {
      for (int y = 0; y <= kMostFactor; ++y) shareFactor_[x][y] = std::gcd(x, y) > 1;
    }
    const bool byWhole = which_ <= 2;
    for (int a = 2; a <= dMax; ++a) {
      for (int b = 2; b <= (byWhole ? nMax : dMax); ++b) {
        std::array<uint64_t, 2> sizes{};
        (void)ForBlock(a, b, -1, [&](int, int, bool cancels) {
          ++sizes[cancels];
          return true;
        });
        blocks_.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
        AddBlock(sizes.data());
      }
    }
    Index();
  }

 protected:
  bool ForEachInBlock(size_t block, int cls,
                      const std::function<bool(const Problem&)>& emit) const override {
    const int a = blocks_[block].a, b = blocks_[block].b;
    return ForBlock(a, b, cls, [&](int n1, int n2, bool cancels) { return emit(Made(a, b, n1, n2, cancels)); });
  }

  // Walks the block's numerators with their classes alone, and makes only
  // the problem at rank k.
  Problem ProblemAt(size_t block, int cls, uint64_t k) const override {
    const int a = blocks_[block].a, b = blocks_[block].b;
    Problem found;
    (void)ForBlock(a, b, cls, [&](int n1, int n2, bool cancels) {
      if (k-- > 0) return true;
      found = Made(a, b, n1, n2, cancels);
      return false;
    });
    return found;
  }

 private:
  struct Block {
    uint8_t a, b;  // d and w (6-1, 6-2), or d1 and d2
  };

  // The largest number a factor's test is asked of: a denominator, a
  // numerator or a whole number.
  static constexpr int kMostFactor = 99;

  // The problem of block (a, b) with numerators n1 (and n2, for two
  // fractions).
  Problem Made(int a, int b, int n1, int n2, bool cancels) const {
    const char op = which_ % 2 == 1 ? '*' : ':';
    const Term terms[2] = {Term::Fraction(n1, a), which_ <= 2 ? Term::Whole(b) : Term::Fraction(n2, b)};
    return Product(terms, &op, 2, cancels);
  }

  // Calls visit(n1, n2, cancels) for the problems of the block (a, b) of
  // class only (-1: all), in order (n2 is 0 for a whole number b), until it
  // returns false; false then.
  template <class Visit>
  bool ForBlock(int a, int b, int only, Visit&& visit) const {
    const auto offer = [&](int n1, int n2, bool cancels) {
      return (only >= 0 && only != cancels) || visit(n1, n2, cancels);
    };
    if (which_ <= 2) {
      for (const int n : numerators_[a]) {
        if (!offer(n, 0, shareFactor_[which_ == 1 ? a : n][b])) return false;
      }
      return true;
    }
    for (const int n1 : numerators_[a]) {
      for (const int n2 : numerators_[b]) {
        const bool cancels = which_ == 3 ? shareFactor_[n1][b] || shareFactor_[n2][a]
                                         : shareFactor_[n1][n2] || shareFactor_[a][b];
        if (!offer(n1, n2, cancels)) return false;
      }
    }
    return true;
  }

  const int which_;  // 1 .. 4
  std::vector<std::vector<int>> numerators_;
  std::vector<Block> blocks_;
  // Whether x and y have a common factor above 1.
  bool shareFactor_[kMostFactor + 1][kMostFactor + 1];
};

// A list of terms one place of a problem takes.
using TermList = std::vector<Term>;

// 6-5 and 6-6: each block is a product of term lists, the same for every
// class but for the operators.
class RadixStep final : public BlockStep {
 public:
  RadixStep(const StepInfo& info, const StepLimits& limits, int classes)
      : BlockStep(info, classes, RankAccess::kProblemAt) {
    const int dMax = limits[StepLimit::kDenomMax];
    const int nMax = limits[StepLimit::kFactorMax];
    const int wMax = limits[StepLimit::kWholeMax];
    for (int w = 2; w <= nMax; ++w) wholes_.push_back(Term::Whole(w));
    fractionsOf_.resize(dMax + 1);
    mixedOf_.resize(dMax + 1);
    std::vector<TermList>& fractionsOf = fractionsOf_;
    std::vector<TermList>& mixedOf = mixedOf_;
    TermList& fractions = fractions_;
    for (int d = 2; d <= dMax; ++d) {
      for (const int n : ReducedNumerators(d)) {
        fractionsOf[d].push_back(Term::Fraction(n, d));
        fractions.push_back(Term::Fraction(n, d));
        for (int w = 1; w <= wMax; ++w) mixedOf[d].push_back(Term::Mixed(w, n, d));
      }
    }
    if (info.id == "6-5") {
      // Mixed numbers ascend by whole part first, as a pupil reads them.
      for (auto& list : mixedOf) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Term& x, const Term& y) { return x.whole < y.whole; });
      }
      for (int form = 0; form < 6; ++form) {
        const char op = form % 2 == 0 ? '*' : ':';
        for (int d1 = 2; d1 <= dMax; ++d1) {
          if (form < 2) {
            Add(form, {&wholes_, &fractionsOf[d1]}, {op});
            continue;
          }
          for (int d2 = 2; d2 <= dMax; ++d2) {
            Add(form, {&mixedOf[d1], form < 4 ? &fractionsOf[d2] : &mixedOf[d2]}, {op});
          }
        }
      }
    } else {
      constexpr char kOps[4][2] = {{'*', '*'}, {'*', ':'}, {':', '*'}, {':', ':'}};
      const TermList* f = &fractions_;
      const TermList* w = &wholes_;
      const std::array<std::array<const TermList*, 3>, 4> patterns = {
          {{f, f, f}, {f, f, w}, {f, w, f}, {w, f, f}}};
      for (const auto& pattern : patterns) {
        std::array<uint64_t, 4> sizes{};
        const uint64_t size = pattern[0]->size() * pattern[1]->size() * pattern[2]->size();
        sizes.fill(size);
        blocks_.push_back({-1, {pattern[0], pattern[1], pattern[2]}, 3, {}});
        AddBlock(sizes.data());
        (void)kOps;
      }
    }
    Index();
  }

 protected:
  bool ForEachInBlock(size_t block, int cls,
                      const std::function<bool(const Problem&)>& emit) const override {
    const uint64_t size = SizeOf(blocks_[block]);
    for (uint64_t k = 0; k < size; ++k) {
      if (!emit(ProblemAt(block, cls, k))) return false;
    }
    return true;
  }

  Problem ProblemAt(size_t block, int cls, uint64_t k) const override {
    constexpr char kOps[4][2] = {{'*', '*'}, {'*', ':'}, {':', '*'}, {':', ':'}};
    const Block& b = blocks_[block];
    Term terms[3];
    for (int t = b.count - 1; t >= 0; --t) {
      const uint64_t n = b.lists[t]->size();
      terms[t] = (*b.lists[t])[k % n];
      k /= n;
    }
    const char* ops = b.form >= 0 ? b.ops : kOps[cls];
    return Product(terms, ops, b.count, cls);
  }

 private:
  struct Block {
    int form;  // 6-5's form, the block's only class; -1 for 6-6
    const TermList* lists[3];
    int count;
    char ops[2];
  };

  static uint64_t SizeOf(const Block& b) {
    uint64_t size = 1;
    for (int t = 0; t < b.count; ++t) size *= b.lists[t]->size();
    return size;
  }

  void Add(int form, std::array<const TermList*, 2> lists, std::array<char, 1> op) {
    Block b{form, {lists[0], lists[1], nullptr}, 2, {op[0], op[0]}};
    std::vector<uint64_t> sizes(6, 0);
    sizes[form] = SizeOf(b);
    blocks_.push_back(b);
    AddBlock(sizes.data());
  }

  // The term lists the blocks point into, filled before any block is made.
  TermList wholes_;
  TermList fractions_;
  std::vector<TermList> fractionsOf_, mixedOf_;
  std::vector<Block> blocks_;
};

}  // namespace

std::unique_ptr<Step> MakeProductStep(const StepInfo& info, const StepLimits& limits) {
  if (info.id == "6-5") return std::make_unique<RadixStep>(info, limits, 6);
  if (info.id == "6-6") return std::make_unique<RadixStep>(info, limits, 4);
  return std::make_unique<CancellingStep>(info, limits);
}

}  // namespace vestro
