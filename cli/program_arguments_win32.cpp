/*
 * Splits the wide command line and converts each argument to UTF-8; argv is used only if that
 * split fails.
 */
#include "cli/program_arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "commands/wide_text_win32.h"

namespace vestro {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) arguments.push_back(Utf8Text(wide[k]));
  // Freed only after every argument has been copied out.
  LocalFree(wide);
  return arguments;
}

}  // namespace vestro
