/*
 * Holds the table of steps and the limits each takes, makes a step from its id, and implements the
 * walking and picking that every BlockStep shares. A subclass adds its blocks with per-class
 * counts and then calls Index, which builds per-class prefix sums in before_. ClassSize reads the
 * last of those sums. Pick draws indices within each class, finds each index's block by binary
 * search over the sums, sorts the draws into the fixed order, and fetches the ranks of one block
 * and class together.
 */
#include "engine/step.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <numeric>
#include <tuple>

#include "engine/problem_pick.h"
#include "engine/random.h"
#include "engine/step_kinds.h"

namespace vestro {
namespace {

// The limits of each kind of step, with their defaults.
constexpr StepLimitRange kSameDenominatorLimits[] = {
    {StepLimit::kDenomMax, "--denom-max", 1, 99, 10},
    {StepLimit::kWholeMax, "--whole-max", 1, 99, 3},
};
constexpr StepLimitRange kDescribedLimits[] = {
    {StepLimit::kDenom1Max, "--denom1-max", 0, 9999, 20},
    {StepLimit::kDenom2Max, "--denom2-max", 0, 9999, 20},
    {StepLimit::kCommonDenomMax, "--common-denom-max", 2, 9999, 81},
    {StepLimit::kPrimeDenomMax, "--prime-denom-max", 2, 9999, 10},
};
constexpr StepLimitRange kMixedUnlikeLimits[] = {
    {StepLimit::kDenomMax, "--denom-max", 1, 99, 12},
    {StepLimit::kWholeMax, "--whole-max", 1, 99, 3},
    {StepLimit::kCommonDenomMax, "--common-denom-max", 2, 9999, 60},
};

constexpr StepLimitRange kProductLimits[] = {
    {StepLimit::kDenomMax, "--denom-max", 1, 99, 9},
    {StepLimit::kWholeMax, "--whole-max", 1, 99, 3},
    {StepLimit::kFactorMax, "--factor-max", 1, 99, 9},
};

// Kept in curriculum order, which StepInfos passes on; the grade field decides which maker
// MakeStep calls.
constexpr StepInfo kSteps[] = {
    {"3-1", 3, kSameDenominatorLimits}, {"3-2", 3, kSameDenominatorLimits},
    {"3-3", 3, kSameDenominatorLimits}, {"3-4", 3, kSameDenominatorLimits},
    {"4-1", 4, kSameDenominatorLimits}, {"4-2", 4, kSameDenominatorLimits},
    {"4-3", 4, kSameDenominatorLimits}, {"4-4", 4, kSameDenominatorLimits},
    {"4-5", 4, kSameDenominatorLimits}, {"4-6", 4, kSameDenominatorLimits},
    {"4-7", 4, kSameDenominatorLimits}, {"5-1", 5, kDescribedLimits},
    {"5-2", 5, kDescribedLimits},       {"5-3", 5, kDescribedLimits},
    {"5-4", 5, kDescribedLimits},       {"5-5", 5, kMixedUnlikeLimits},
    {"5-6", 5, kMixedUnlikeLimits},     {"5-7", 5, kMixedUnlikeLimits},
    {"6-1", 6, kProductLimits},         {"6-2", 6, kProductLimits},
    {"6-3", 6, kProductLimits},         {"6-4", 6, kProductLimits},
    {"6-5", 6, kProductLimits},         {"6-6", 6, kProductLimits},
};

// StepInfos returns a span of pointers, so this array mirrors kSteps entry by entry.
constexpr const StepInfo* kStepList[] = {
    &kSteps[0], &kSteps[1], &kSteps[2],  &kSteps[3],  &kSteps[4],  &kSteps[5],
    &kSteps[6], &kSteps[7], &kSteps[8],  &kSteps[9],  &kSteps[10], &kSteps[11],
    &kSteps[12], &kSteps[13], &kSteps[14], &kSteps[15], &kSteps[16], &kSteps[17],
    &kSteps[18], &kSteps[19], &kSteps[20], &kSteps[21], &kSteps[22], &kSteps[23],
};
// Fails to compile when a step is added to kSteps without a pointer here, though it checks only
// the lengths.
static_assert(std::size(kStepList) == std::size(kSteps));

}  // namespace

// Ascending numerators coprime to d, e.g. d = 6 gives 1, 5; d <= 1 gives none.
std::vector<int> ReducedNumerators(int d) {
  std::vector<int> out;
  for (int n = 1; n < d; ++n) {
    if (std::gcd(n, d) == 1) out.push_back(n);
  }
  return out;
}

uint64_t Step::Count() const {
  uint64_t total = 0;
  for (int c = 0; c < ClassCount(); ++c) total += ClassSize(c);
  return total;
}

uint64_t BlockStep::ClassSize(int cls) const {
  // before_ is filled only by Index, so this catches a call made before it; cls itself is not
  // checked.
  assert(!before_.empty());
  return before_[cls].back();
}

size_t BlockStep::BlockCount() const { return sizes_.size() / static_cast<size_t>(classes_); }

void BlockStep::AddBlock(const uint64_t* sizes) { sizes_.insert(sizes_.end(), sizes, sizes + classes_); }

// Example: two blocks whose class-0 sizes are 3 and 5 give before_[0] = {0, 3, 8}, with the class
// total 8 last.
void BlockStep::Index() {
  const size_t blocks = BlockCount();
  before_.assign(classes_, {});
  for (int c = 0; c < classes_; ++c) {
    std::vector<uint64_t>& before = before_[c];
    before.resize(blocks + 1);
    uint64_t sum = 0;
    for (size_t b = 0; b < blocks; ++b) {
      before[b] = sum;
      sum += sizes_[b * classes_ + c];
    }
    before[blocks] = sum;
  }
}

// Walks the block's class and keeps the (k+1)-th problem; a k past the end leaves a default
// Problem.
Problem BlockStep::ProblemAt(size_t block, int cls, uint64_t k) const {
  Problem found;
  uint64_t rank = 0;
  (void)ForEachInBlock(block, cls, [&](const Problem& p) {
    if (rank++ < k) return true;
    found = p;
    return false;
  });
  return found;
}

bool BlockStep::ForEach(const std::function<bool(const Problem&)>& emit) const {
  const size_t blocks = BlockCount();
  for (size_t b = 0; b < blocks; ++b) {
    for (int c = 0; c < classes_; ++c) {
      // Skips empty classes, so emit is never offered a block that has nothing to give.
      if (sizes_[b * classes_ + c] == 0) continue;
      if (!ForEachInBlock(b, c, emit)) return false;
    }
  }
  return true;
}

std::vector<Problem> BlockStep::Pick(uint64_t count, uint64_t seed) const {
  std::array<uint64_t, kStrata> sizes{};
  assert(classes_ <= kStrata);
  for (int c = 0; c < classes_; ++c) sizes[c] = ClassSize(c);
  const std::array<uint64_t, kStrata> shares = PickShares(sizes, count);
  SplitMix64 random(seed);
  // Each drawn problem by its place in the fixed order: block, class, rank.
  std::vector<std::tuple<size_t, int, uint64_t>> places;
  for (int c = 0; c < classes_; ++c) {
    if (shares[c] == 0) continue;
    const std::vector<uint64_t>& before = before_[c];
    for (const uint64_t index : DrawSubset(random, shares[c], sizes[c])) {
      // The block holding the index: the last whose count before is <= it.
      const size_t b =
          static_cast<size_t>(std::upper_bound(before.begin(), before.end(), index) - before.begin()) - 1;
      places.emplace_back(b, c, index - before[b]);
    }
  }
  // Tuples sort by block, then class, then rank, which is the fixed order, so ranks within a group
  // ascend as AppendProblemsAt needs.
  std::sort(places.begin(), places.end());
  std::vector<Problem> problems;
  problems.reserve(places.size());
  std::vector<uint64_t> ranks;
  // Each pass takes the run of places sharing one block and class; the run is never empty, because
  // i starts on one of its places.
  for (size_t i = 0; i < places.size();) {
    const auto [b, c, first] = places[i];
    ranks.clear();
    for (; i < places.size() && std::get<0>(places[i]) == b && std::get<1>(places[i]) == c; ++i) {
      ranks.push_back(std::get<2>(places[i]));
    }
    AppendProblemsAt(b, c, ranks, &problems);
  }
  return problems;
}

void BlockStep::AppendProblemsAt(size_t block, int cls, std::span<const uint64_t> ranks,
                                 std::vector<Problem>* problems) const {
  if (access_ == RankAccess::kProblemAt) {
    for (const uint64_t k : ranks) problems->push_back(ProblemAt(block, cls, k));
    return;
  }
  // Walk mode makes one pass per group. It returns false once the last rank is taken, so
  // ranks[next] is never read past the end.
  uint64_t rank = 0;
  size_t next = 0;
  (void)ForEachInBlock(block, cls, [&](const Problem& p) {
    if (rank++ != ranks[next]) return true;
    problems->push_back(p);
    return ++next < ranks.size();
  });
}

std::span<const StepInfo* const> StepInfos() { return kStepList; }

const StepInfo* FindStep(std::string_view id) {
  // A linear search; the pointer returned lives as long as the static table.
  for (const StepInfo& info : kSteps) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

StepLimits DefaultLimits(const StepInfo& info) {
  StepLimits limits;
  for (const StepLimitRange& range : info.limits) limits[range.limit] = range.byDefault;
  return limits;
}

std::unique_ptr<Step> MakeStep(std::string_view id, const StepLimits& limits) {
  const StepInfo* info = FindStep(id);
  if (info == nullptr) return nullptr;
  // The 5-7 test must come before the fallback, since every other grade-5 step goes to the
  // unlike-denominator maker.
  if (info->grade <= 4) return MakeSameDenominatorStep(*info, limits);
  if (info->grade == 6) return MakeProductStep(*info, limits);
  if (id == "5-7") return MakeThreeTermStep(*info, limits);
  return MakeUnlikeDenominatorStep(*info, limits);
}

}  // namespace vestro
