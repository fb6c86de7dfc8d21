/*
 * Stands in where the build has no practice page: the command only reports that it is missing.
 */
#include "cli/practice_program.h"

#include "commands/messages.h"

namespace vestro {

bool HasPracticePage() { return false; }

CommandResult RunPracticeCommand(const CliRequest&) { return ShowMessage(CommandMessage::kPracticePageMissing); }

}  // namespace vestro
