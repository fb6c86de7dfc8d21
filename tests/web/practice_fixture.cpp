// The browser tests' helper: writes a practice page for a request, as the
// programs will.
//   practice_fixture FILE --step ID [--pick N] [--seed S] [--name TEXT] [--FLAG VALUE]...
// (--step first; FLAG a limit's flag, as vestro-cli takes it). Exits 2 for
// a request it cannot read or that is not valid.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "web/json_text.h"
#include "web/practice_page.h"
#include "web/practice_request.h"

namespace {

using namespace vestro;

// Reads the flags from argv[first] on; false for an unknown flag or value.
bool ReadRequest(int argc, char** argv, int first, PracticeRequest* request) {
  for (int k = first; k + 1 < argc; k += 2) {
    const std::string_view flag = argv[k], value = argv[k + 1];
    if (flag == "--step") {
      if (FindStep(value) == nullptr) return false;
      const std::string name = request->name;
      *request = DefaultPracticeRequest(value);
      request->name = name;
      continue;
    }
    if (flag == "--name") {
      request->name = std::string(value);
      continue;
    }
    uint64_t number;
    if (!ParseDigits(value, &number)) return false;
    if (flag == "--pick") {
      request->pick = number;
      continue;
    }
    if (flag == "--seed") {
      request->seed = number;
      continue;
    }
    const StepInfo* info = FindStep(request->step);
    if (info == nullptr) return false;
    bool known = false;
    for (const StepLimitRange& range : info->limits) {
      if (flag == range.flag) {
        request->limits[range.limit] = static_cast<int>(number);
        known = true;
      }
    }
    if (!known) return false;
  }
  return (argc - first) % 2 == 0 && ValidPracticeRequest(*request);
}

}  // namespace

int main(int argc, char** argv) {
  PracticeRequest request;
  if (argc < 2 || !ReadRequest(argc, argv, 2, &request)) {
    std::fprintf(stderr, "usage: practice_fixture FILE --step ID [flags]\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  const std::string page = PracticePage(request);
  out.write(page.data(), static_cast<std::streamsize>(page.size()));
  return out.good() ? 0 : 1;
}
