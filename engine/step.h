// A step of the curriculum: one kind of problem with its limits, behind one
// interface. A step knows exactly how many problems its limits admit, split
// into classes (くり上がり or not, 約分 or not, ...), can name the k-th
// problem of a class in its fixed order, and so can be picked from with a
// seed as the form's problems are: each class gives its share (PickShares),
// drawn by Floyd's algorithm from SplitMix64(seed), classes in their order.
//
// A step's problems lie in blocks (a denominator, a pair of denominators,
// ...), each holding a few of every class. Its fixed order is block by
// block, within a block class by class, within a class the step's own
// order. The counts of every block are worked out once, in closed form or
// from small tables, and the k-th problem of a class is found through the
// prefix sums of those counts: only the blocks drawn are looked into.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/problem.h"

namespace vestro {

// The limits a step takes. Grades 3 to 5 name D, W and L, grade 6 D, W
// and N; steps 5-1 to 5-4 take the form's four limits.
enum class StepLimit {
  kDenomMax,        // D, the largest denominator
  kWholeMax,        // W, the largest whole part
  kCommonDenomMax,  // L, the largest common denominator
  kDenom1Max,       // the form's limits, for steps 5-1 to 5-4
  kDenom2Max,
  kPrimeDenomMax,
  kFactorMax,       // N, the largest whole number of a product (grade 6)
  kCount
};

struct StepLimitRange {
  StepLimit limit;
  const char* flag;  // vestro-cli's flag
  int low, high, byDefault;
};

// The limits' values, by StepLimit.
struct StepLimits {
  int value[static_cast<int>(StepLimit::kCount)] = {};
  int& operator[](StepLimit l) { return value[static_cast<int>(l)]; }
  int operator[](StepLimit l) const { return value[static_cast<int>(l)]; }
};

struct StepInfo {
  std::string_view id;     // "4-6"
  int grade;               // 3 .. 6
  std::span<const StepLimitRange> limits;  // the ones the step takes
};

inline constexpr uint64_t kStepPickMin = 1;
inline constexpr uint64_t kStepPickMax = 100000;

// Every problem of a class, and the problem at a rank of a class.
class Step {
 public:
  virtual ~Step() = default;

  [[nodiscard]] virtual const StepInfo& Info() const = 0;
  // The number of classes and each one's problems.
  [[nodiscard]] virtual int ClassCount() const = 0;
  [[nodiscard]] virtual uint64_t ClassSize(int cls) const = 0;
  [[nodiscard]] uint64_t Count() const;

  // Calls emit for every problem in the fixed order until it returns false;
  // false then.
  virtual bool ForEach(const std::function<bool(const Problem&)>& emit) const = 0;

  // count problems (all when there are no more), each class giving its
  // share, in the fixed order; the same seed gives the same problems.
  [[nodiscard]] virtual std::vector<Problem> Pick(uint64_t count, uint64_t seed) const = 0;
};

// A step made of blocks, as above. A subclass fills sizes_ (block-major,
// ClassCount() numbers per block) in its constructor, then calls Index(),
// and says how to list a block's problems of a class.
class BlockStep : public Step {
 public:
  const StepInfo& Info() const override { return info_; }
  int ClassCount() const override { return classes_; }
  uint64_t ClassSize(int cls) const override;
  bool ForEach(const std::function<bool(const Problem&)>& emit) const override;
  std::vector<Problem> Pick(uint64_t count, uint64_t seed) const override;

 protected:
  // How Pick finds a drawn problem of a block: by walking the block's
  // problems of its class once for all the ranks drawn there (the default
  // ProblemAt's way, without walking again for each), or by asking the
  // subclass's own ProblemAt for each rank.
  enum class RankAccess { kWalk, kProblemAt };

  BlockStep(const StepInfo& info, int classes, RankAccess access = RankAccess::kWalk)
      : info_(info), classes_(classes), access_(access) {}

  // Calls emit for the problems of class cls in block, in order, until it
  // returns false; false then.
  virtual bool ForEachInBlock(size_t block, int cls,
                              const std::function<bool(const Problem&)>& emit) const = 0;
  // The problem at rank k (0-based) of class cls in block; by default the
  // k-th that ForEachInBlock lists.
  [[nodiscard]] virtual Problem ProblemAt(size_t block, int cls, uint64_t k) const;

  // Adds a block with its class sizes (ClassCount() of them).
  void AddBlock(const uint64_t* sizes);
  // Builds the prefix sums; call once every block is added.
  void Index();
  [[nodiscard]] size_t BlockCount() const;

 private:
  // The problems at ranks (ascending, within class cls of block) appended
  // to problems, as access_ says.
  void AppendProblemsAt(size_t block, int cls, std::span<const uint64_t> ranks,
                        std::vector<Problem>* problems) const;

  const StepInfo& info_;
  int classes_;
  RankAccess access_;
  std::vector<uint64_t> sizes_;  // block-major
  // Per class: the problems of that class in blocks before each block, and
  // the total at the end.
  std::vector<std::vector<uint64_t>> before_;
};

// The steps, in the order of the curriculum.
[[nodiscard]] std::span<const StepInfo* const> StepInfos();
[[nodiscard]] const StepInfo* FindStep(std::string_view id);

// The step's limits at their defaults.
[[nodiscard]] StepLimits DefaultLimits(const StepInfo& info);

// The step with these limits (each within its range). Null for an unknown
// id.
[[nodiscard]] std::unique_ptr<Step> MakeStep(std::string_view id, const StepLimits& limits);

}  // namespace vestro
