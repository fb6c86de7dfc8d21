#include "cli/practice_program.h"

#include "commands/messages.h"

namespace vestro {

bool HasPracticePage() { return false; }

void RunPracticeCommand(const CliRequest&) { ShowMessage(CommandMessage::kPracticePageMissing); }

}  // namespace vestro
