// The program's command line as UTF-8 arguments.
#pragma once

#include <string>
#include <vector>

namespace vestro {

// argv[0] .. argv[argc - 1] as UTF-8. On POSIX systems they are argv itself.
// On Windows they come from the wide command line (GetCommandLineW), split
// as the C runtime splits it, since main's argv holds them in the ANSI code
// page and loses every character it has no bytes for.
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, char* argv[]);

}  // namespace vestro
