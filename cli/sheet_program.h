// vestro-cli is linked statically, for a fast start of every command; the
// typeset sheet needs Qt, which is linked dynamically. So `vestro-cli sheet`
// runs a companion program, vestro-sheet, in its place: same arguments,
// same messages, and its exit status is the command's.
#pragma once

namespace vestro {

// Replaces the process with vestro-sheet and the same argv. The program is
// looked for beside the running executable (the build tree) and then where
// `cmake --install` puts it relative to the installed vestro-cli. Returns
// only when neither can be run.
void ExecSheetProgram(char* argv[]);

}  // namespace vestro
