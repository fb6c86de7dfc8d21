// `vestro-cli sheet`. vestro-cli is linked statically, for a fast start of
// every command. On Linux the typeset sheet needs Qt, which is linked
// dynamically, so the command runs a companion program, vestro-sheet, in
// the process's place: same arguments, same messages, and its exit status
// is the command's. On Windows the sheet is drawn with GDI, which is part
// of the system, and the command runs here (sheet_program_posix.cpp,
// sheet_program_win32.cpp).
#pragma once

#include "cli/cli_options.h"
#include "commands/command_port.h"

namespace vestro {

// True when this build has the sheet command.
[[nodiscard]] bool HasSheetProgram();

// Runs the sheet command request asks for; argv is the program's own.
// On Linux it replaces the process with vestro-sheet, looked for beside the
// running executable (the build tree) and then where `cmake --install`
// puts it relative to the installed vestro-cli, and returns only when
// neither can be run, having said so (kFailed). Returns how the command
// ended.
CommandResult RunSheetCommand(const CliRequest& request, char* argv[]);

}  // namespace vestro
