// The generator's arguments as the commands read them from the form's
// fields, with the form's checks and messages: shared by every command that
// takes a setting (generate, its pick, count).
#pragma once

#include <string>

#include "commands/messages.h"
#include "commands/problem_settings.h"
#include "engine/generator.h"

namespace vestro {

struct GenerateArgs {
  int denom1Max;
  int denom2Max;
  int primeLimit;
  int commonDenomMax;
  GenOptions options;  // from the eight option check boxes
  int compact;         // the line form check box
};

// Checks the four number fields in the form's order (J1, J2, prime,
// common). True with *args filled when all are accepted; otherwise shows
// the message of the first rejected one and returns false. The limits'
// ranges are the engine's to check.
[[nodiscard]] bool ReadGenerateArgs(const ProblemSettings& settings, GenerateArgs* args);

// The same checks without a message: false with the first rejected field's
// message in *rejected.
[[nodiscard]] bool ParseGenerateArgs(const ProblemSettings& settings, GenerateArgs* args,
                                     CommandMessage* rejected);

// The refusal of a limit as the commands show it: the generator's message
// without its line end.
[[nodiscard]] std::string RefusedLimitText(RefusedLimit which);

// Shows the refusal of a limit, RefusedLimitText, as an error: kFailed.
CommandResult ShowRangeMessage(RefusedLimit which);

// The refusal of a limit as generate gives it: the generator's line on
// standard output (GenerateProblems prints it), then ShowRangeMessage. For
// the commands that refuse without running the generator. kFailed.
CommandResult ShowRefusedLimit(RefusedLimit which);

}  // namespace vestro
