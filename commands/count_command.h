// vestro-cli's count: how many problems a setting admits and how large its
// problem file would be, without writing it.
#pragma once

#include <string>

#include "commands/problem_settings.h"
#include "commands/sheet_request.h"

namespace vestro {

// Checks the number fields and limits as generate does (same messages, same
// order; no output path is needed). On success returns true with *report
// holding the tab-separated lines: "problems\tN", with withBytes
// "bytes\tB" (the size of the file generate would write, in the line form
// the settings choose), then "OP\tT\tR\tn" for each non-empty combination,
// '+' before '-', 'a' to 'd', 'A' to 'C'. Returns false after showing the
// refusal, or, without a message, when a stop (commands/stop_request.h) ended
// the byte count.
[[nodiscard]] bool RunCount(const ProblemSettings& settings, bool withBytes, std::string* report);

// The count of a step of the curriculum at its limits (each within its
// range): true with *report holding "problems\tN"; false, with nothing
// shown, for an id that names no step.
[[nodiscard]] bool RunStepCount(const StepChoice& choice, std::string* report);

}  // namespace vestro
