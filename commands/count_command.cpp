/*
 * Builds the count report as tab-separated lines. RunCount reads the fields as generate does and
 * counts the problems, and also the file's bytes under the shared stop request when asked. It then
 * lists each non-empty combination of operator, type and class. RunStepCount reports only a step's
 * total.
 */
#include "commands/count_command.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "commands/generate_args.h"
#include "commands/stop_request.h"
#include "engine/problem_count.h"
#include "engine/step.h"

namespace vestro {
namespace {

// "problems\tN\n", the first line of every count's report.
void ProblemsLine(char* line, size_t size, uint64_t problems) {
  std::snprintf(line, size, "problems\t%" PRIu64 "\n", problems);
}

}  // namespace

bool RunCount(const ProblemSettings& settings, bool withBytes, std::string* report) {
  GenerateArgs args;
  if (!ReadGenerateArgs(settings, &args)) return false;
  const CountOutcome outcome =
      withBytes ? CountProblemsAndBytes(args.denom1Max, args.denom2Max, args.options,
                                        args.primeLimit, args.commonDenomMax, args.compact,
                                        &StopRequest())
                : CountProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit,
                                args.commonDenomMax);
  if (!outcome.accepted) {
    ShowRefusedLimit(outcome.refused);
    return false;
  }
  // 64 bytes hold every line: a short label, tabs, at most 20 digits and a newline.
  char line[64];
  ProblemsLine(line, sizeof line, outcome.counts.Total());
  report->assign(line);
  if (withBytes) {
    // A stopped byte count discards the problems line already assembled, so a stop leaves an empty
    // report and shows no message.
    if (outcome.bytes == kBytesStopped) {
      report->clear();
      return false;
    }
    std::snprintf(line, sizeof line, "bytes\t%" PRId64 "\n", outcome.bytes);
    report->append(line);
  }
  // The fixed loop order yields '+' before '-', 'a' to 'd', then 'A' to 'C'; zero counts get no
  // line.
  for (const char op : {'+', '-'}) {
    for (char type = 'a'; type <= 'd'; ++type) {
      for (char cls = 'A'; cls <= 'C'; ++cls) {
        const uint64_t n = outcome.counts.Of(op, type, cls);
        if (n == 0) continue;
        std::snprintf(line, sizeof line, "%c\t%c\t%c\t%" PRIu64 "\n", op, type, cls, n);
        report->append(line);
      }
    }
  }
  return true;
}

bool RunStepCount(const StepChoice& choice, std::string* report) {
  const std::unique_ptr<Step> step = MakeStep(choice.id, choice.limits);
  // An id naming no step gives false, with report left untouched.
  if (step == nullptr) return false;
  char line[64];
  ProblemsLine(line, sizeof line, step->Count());
  report->assign(line);
  return true;
}

}  // namespace vestro
