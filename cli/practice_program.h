// `vestro-cli practice`: the practice page of a pick from a step, written
// to -o. The page is built into the program only where the build has
// emscripten (practice_program.cpp); a build without it has the command
// all the same, which then says so (practice_program_none.cpp).
#pragma once

#include "cli/cli_options.h"
#include "commands/command_port.h"

namespace vestro {

// True when this build has the practice page.
[[nodiscard]] bool HasPracticePage();

// Runs request.practice (a kPractice request): with a seed drawn when
// --seed was not given, writes PracticePage to request.settings's output
// file as the commands write theirs, with their one message; a page made
// from a drawn seed is followed by the line
//   practice: seed S (--seed S makes the same page)
// on standard error. Without the page in the build it shows
// kPracticePageMissing. kDone when the page was written.
CommandResult RunPracticeCommand(const CliRequest& request);

}  // namespace vestro
