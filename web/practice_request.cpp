/*
 * Converts between PracticeRequest and its JSON block and checks it against the step catalogue.
 * Parsing first reads every key into locals. It then starts from the step's default request,
 * overlays the limits given, and sets pick, seed and name. It writes *request only once
 * ValidPracticeRequest agrees, so a failed parse never half-fills it.
 */
#include "web/practice_request.h"

#include <vector>

#include "engine/step_texts.h"
#include "web/json_text.h"

namespace vestro {
namespace {

// "denom-max": a limit's key in the block, vestro-cli's flag without "--".
std::string_view LimitKey(const StepLimitRange& range) {
  // Strips every leading dash, so "--denom-max" gives "denom-max".
  std::string_view flag = range.flag;
  while (!flag.empty() && flag.front() == '-') flag.remove_prefix(1);
  return flag;
}

struct LimitValue {
  std::string key;
  uint64_t value;
};

// Reads a limits object, {"KEY":N,...}, into *limits.
bool ReadLimits(JsonReader& in, std::vector<LimitValue>* limits) {
  if (!in.Take('{')) return false;
  // An empty object, {}, is a valid limits block that changes nothing.
  if (in.Take('}')) return true;
  do {
    LimitValue limit;
    if (!in.ReadString(&limit.key) || !in.Take(':') || !in.ReadUnsigned(&limit.value)) return false;
    limits->push_back(std::move(limit));
  } while (in.Take(','));
  return in.Take('}');
}

// Sets the limits read on request, whose step is known; false for a key
// the step does not take or a value out of an int's reach.
bool ApplyLimits(const std::vector<LimitValue>& limits, const StepInfo& info,
                 PracticeRequest* request) {
  for (const LimitValue& limit : limits) {
    const StepLimitRange* found = nullptr;
    for (const StepLimitRange& range : info.limits) {
      // Keeps scanning, so the last range with a matching key wins.
      if (LimitKey(range) == limit.key) found = &range;
    }
    // Only the upper bound is checked here, which keeps the int cast in range; the lower bound is
    // left to ValidPracticeRequest. A key read twice is applied twice, and the later value wins.
    if (found == nullptr || limit.value > static_cast<uint64_t>(found->high)) return false;
    request->limits[found->limit] = static_cast<int>(limit.value);
  }
  return true;
}

}  // namespace

PracticeRequest DefaultPracticeRequest(std::string_view step) {
  PracticeRequest request;
  request.step = std::string(step);
  // Dereferences the found step without checking, hence the precondition that step is known.
  request.limits = DefaultLimits(*FindStep(step));
  return request;
}

bool ValidPracticeRequest(const PracticeRequest& request) {
  const StepInfo* info = FindStep(request.step);
  if (info == nullptr) return false;
  for (const StepLimitRange& range : info->limits) {
    // Only the limits the step declares are checked; other entries of request.limits are not
    // looked at.
    const int value = request.limits[range.limit];
    if (value < range.low || value > range.high) return false;
  }
  return request.pick >= kStepPickMin && request.pick <= kStepPickMax;
}

std::string PracticeRequestJson(const PracticeRequest& request) {
  JsonWriter out;
  out.BeginObject().Key("step").String(request.step).Key("limits").BeginObject();
  // An unknown step writes an empty limits object rather than failing.
  if (const StepInfo* info = FindStep(request.step)) {
    for (const StepLimitRange& range : info->limits) {
      out.Key(LimitKey(range)).Int(request.limits[range.limit]);
    }
  }
  out.EndObject();
  out.Key("pick").Int(static_cast<int64_t>(request.pick));
  // The seed goes out as a decimal string, which ParsePracticeRequest reads back through
  // ParseDigits.
  out.Key("seed").String(std::to_string(request.seed));
  out.Key("name").String(request.name);
  out.EndObject();
  return out.Text();
}

bool ParsePracticeRequest(std::string_view json, PracticeRequest* request) {
  JsonReader in(json);
  if (!in.Take('{')) return false;
  std::string step, name;
  // Pick and seed keep these values when the block leaves them out.
  uint64_t pick = kPracticeDefaultPick, seed = 0;
  std::vector<LimitValue> limits;
  if (!in.Take('}')) {
    do {
      std::string key;
      if (!in.ReadString(&key) || !in.Take(':')) return false;
      bool read = false;
      if (key == "step") {
        read = in.ReadString(&step);
      } else if (key == "name") {
        read = in.ReadString(&name);
      } else if (key == "pick") {
        read = in.ReadUnsigned(&pick);
      } else if (key == "seed") {
        std::string digits;
        read = in.ReadString(&digits) && ParseDigits(digits, &seed);
      } else if (key == "limits") {
        read = ReadLimits(in, &limits);
      }
      if (!read) return false;
    } while (in.Take(','));
    if (!in.Take('}')) return false;
  }
  // Trailing white space is allowed; anything else after the closing brace is not.
  if (!in.AtEnd()) return false;
  const StepInfo* info = FindStep(step);
  if (info == nullptr) return false;
  PracticeRequest result = DefaultPracticeRequest(step);
  if (!ApplyLimits(limits, *info, &result)) return false;
  result.pick = pick;
  result.seed = seed;
  result.name = std::move(name);
  if (!ValidPracticeRequest(result)) return false;
  *request = std::move(result);
  return true;
}

std::string PracticeTitle(const PracticeRequest& request) {
  if (!request.name.empty()) return request.name;
  const StepTextEntry* text = StepText(request.step);
  return text != nullptr ? std::string(text->name) : request.step;
}

std::vector<Problem> PracticeProblems(const PracticeRequest& request) {
  return MakeStep(request.step, request.limits)->Pick(request.pick, request.seed);
}

}  // namespace vestro
