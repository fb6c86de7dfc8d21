// Test helper: a practice page's request written out, its limits the
// step's defaults but those given.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "web/practice_request.h"

namespace vestro::testing {

inline PracticeRequest PageRequest(const char* step, const std::vector<std::pair<StepLimit, int>>& limits,
                                   uint64_t pick, uint64_t seed, const char* name = "") {
  PracticeRequest request = DefaultPracticeRequest(step);
  for (const auto& [limit, value] : limits) request.limits[limit] = value;
  request.pick = pick;
  request.seed = seed;
  request.name = name;
  return request;
}

}  // namespace vestro::testing
