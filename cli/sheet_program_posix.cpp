/*
 * Replaces the process with vestro-sheet, found in the folder that /proc/self/exe points at; only
 * when no candidate can be run does it report the program missing.
 */
#include <limits.h>
#include <unistd.h>

#include <string>

#include "cli/sheet_program.h"
#include "commands/messages.h"

namespace vestro {

bool HasSheetProgram() { return true; }

CommandResult RunSheetCommand(const CliRequest&, char* argv[]) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string folder(self, static_cast<size_t>(n));
    folder.erase(folder.rfind('/') + 1);
    // execv returns only when it fails, so the loop moves on to the next path.
    for (const char* relative : {"vestro-sheet", VESTRO_SHEET_FROM_BIN}) {
      const std::string path = folder + relative;
      (void)execv(path.c_str(), argv);
    }
  }
  return ShowMessage(CommandMessage::kSheetProgramMissing);
}

}  // namespace vestro
