// vestro-cli is linked statically, for a fast start of every command; the
// typeset sheet needs Qt, which is linked dynamically. So `vestro-cli sheet`
// runs a companion program, vestro-sheet, in its place: same arguments,
// same messages, and its exit status is the command's. The Windows build
// has no painter for the sheet yet, so no such program
// (sheet_program_posix.cpp, sheet_program_win32.cpp).
#pragma once

#include "commands/messages.h"

namespace vestro {

// True when this build has the sheet command.
[[nodiscard]] bool HasSheetProgram();

// Replaces the process with vestro-sheet and the same argv. The program is
// looked for beside the running executable (the build tree) and then where
// `cmake --install` puts it relative to the installed vestro-cli. Returns
// only when neither can be run, or the build has none, with the message
// that says so.
[[nodiscard]] CommandMessage ExecSheetProgram(char* argv[]);

}  // namespace vestro
