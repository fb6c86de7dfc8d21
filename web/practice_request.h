// What a practice page is made of: a step, its limits, how many problems
// and the seed of their pick, and the page's heading. The page carries it
// as a small JSON block,
//   {"step":"4-6","limits":{"denom-max":10,"whole-max":3},"pick":10,
//    "seed":"42","name":"4年 帯分数のひき算（くり下がりあり）"}
// (limits by vestro-cli's flag without its dashes, the seed as a string
// since a page's script cannot hold every 64-bit number), and the engine on
// the page makes the problems from it as MakeStep(step, limits)->Pick(pick,
// seed): the same problems as `vestro-cli problems` for the same request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/step.h"

namespace vestro {

inline constexpr uint64_t kPracticeDefaultPick = 10;
// The most problems vestro-cli and the worksheet window put on a page: one
// sitting's work for a pupil (a page itself reads any valid pick).
inline constexpr uint64_t kPracticePickMax = 100;

struct PracticeRequest {
  std::string step;  // "4-6"
  StepLimits limits;
  uint64_t pick = kPracticeDefaultPick;
  uint64_t seed = 0;
  std::string name;  // the heading; empty for the step's name
};

// The request with step's limits at their defaults; step must be known.
[[nodiscard]] PracticeRequest DefaultPracticeRequest(std::string_view step);

// True when the step is known, each of its limits lies within its range and
// the pick within kStepPickMin .. kStepPickMax.
[[nodiscard]] bool ValidPracticeRequest(const PracticeRequest& request);

// The JSON block of a request, the step's limits in the step's order. The
// text holds no '<', '>' or '&', so it can stand inside a <script> element.
[[nodiscard]] std::string PracticeRequestJson(const PracticeRequest& request);

// Reads a block as PracticeRequestJson writes it (keys in any order, white
// space anywhere between tokens). A limit the block leaves out keeps its
// default. False, with *request unspecified, for anything else: an unknown
// key or step, a value of the wrong kind, or a request that is not valid.
[[nodiscard]] bool ParsePracticeRequest(std::string_view json, PracticeRequest* request);

// The heading of the page: the name given, or the step's name.
[[nodiscard]] std::string PracticeTitle(const PracticeRequest& request);

// The problems of a valid request, in the pick's order.
[[nodiscard]] std::vector<Problem> PracticeProblems(const PracticeRequest& request);

}  // namespace vestro
