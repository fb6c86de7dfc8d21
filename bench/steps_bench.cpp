// One step of the curriculum at its largest limits, built and counted or
// built and picked from, once, as a command runs it: bench/steps.sh runs
// this program once per step and operation and measures the whole process
// (its time, its peak memory, its instructions).
//
//   vestro_steps              the step ids, one a line
//   vestro_steps ID count     builds the step: its problems and a digest of its class sizes
//   vestro_steps ID pick      builds it and picks 40 (seed 1): the problems picked and their digest
//
// The largest limits: every limit at the top of its range, but the form's
// denominators and prime limit (5-1 to 5-4) at 99. The digest checks that
// two builds computed the same and keeps the work from being optimised away.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/problem.h"
#include "engine/step.h"

namespace vestro {
namespace {

constexpr int kFormLimitMax = 99;
constexpr uint64_t kPicked = 40;
constexpr uint64_t kSeed = 1;

[[nodiscard]] StepLimits LargestLimits(const StepInfo& info) {
  StepLimits limits;
  for (const StepLimitRange& range : info.limits) {
    const bool formLimit = range.limit == StepLimit::kDenom1Max ||
                           range.limit == StepLimit::kDenom2Max ||
                           range.limit == StepLimit::kPrimeDenomMax;
    limits[range.limit] = formLimit ? kFormLimitMax : range.high;
  }
  return limits;
}

// FNV-1a over the numbers, one 64-bit word each.
[[nodiscard]] uint64_t Mix(uint64_t digest, uint64_t value) {
  for (int k = 0; k < 8; ++k) {
    digest = (digest ^ ((value >> (8 * k)) & 0xFF)) * 0x100000001B3u;
  }
  return digest;
}

[[nodiscard]] uint64_t DigestOf(const std::vector<Problem>& problems) {
  uint64_t digest = 0xCBF29CE484222325u;
  for (const Problem& p : problems) {
    digest = Mix(digest, static_cast<uint64_t>(p.cls));
    for (int k = 0; k < p.termCount; ++k) {
      const Term& t = p.terms[k];
      digest = Mix(digest, static_cast<uint64_t>(t.kind));
      digest = Mix(digest, static_cast<uint64_t>(t.whole));
      digest = Mix(digest, static_cast<uint64_t>(t.numerator));
      digest = Mix(digest, static_cast<uint64_t>(t.denominator));
      if (k > 0) digest = Mix(digest, static_cast<uint64_t>(p.ops[k - 1]));
    }
  }
  return digest;
}

// Runs one operation; 0 when done, 2 for a call it does not take.
int Run(int argc, char** argv) {
  if (argc == 1) {
    for (const StepInfo* info : StepInfos()) {
      std::printf("%.*s\n", static_cast<int>(info->id.size()), info->id.data());
    }
    return 0;
  }
  const StepInfo* info = argc == 3 ? FindStep(argv[1]) : nullptr;
  const bool pick = argc == 3 && std::strcmp(argv[2], "pick") == 0;
  if (info == nullptr || (!pick && std::strcmp(argv[2], "count") != 0)) {
    std::fprintf(stderr, "usage: vestro_steps [ID count|pick]\n");
    return 2;
  }
  const std::unique_ptr<Step> step = MakeStep(info->id, LargestLimits(*info));
  if (!pick) {
    uint64_t digest = 0xCBF29CE484222325u;
    for (int c = 0; c < step->ClassCount(); ++c) digest = Mix(digest, step->ClassSize(c));
    std::printf("%llu %016llx\n", static_cast<unsigned long long>(step->Count()),
                static_cast<unsigned long long>(digest));
    return 0;
  }
  const std::vector<Problem> picked = step->Pick(kPicked, kSeed);
  std::printf("%zu %016llx\n", picked.size(), static_cast<unsigned long long>(DigestOf(picked)));
  return 0;
}

}  // namespace
}  // namespace vestro

int main(int argc, char** argv) { return vestro::Run(argc, argv); }
