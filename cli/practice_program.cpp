/*
 * Writes the practice page from a copy of the request to the output file, drawing a seed when
 * --seed was not given and then printing that seed on the error stream so the same page can be
 * made again.
 */
#include "cli/practice_program.h"

#include <string>

#include "cli/terminal_text.h"
#include "commands/page_file.h"
#include "commands/system_seed.h"
#include "web/practice_page.h"

namespace vestro {

bool HasPracticePage() { return true; }

CommandResult RunPracticeCommand(const CliRequest& request) {
  PracticeRequest page = request.practice;
  // Without --seed the parsed request carries seed 0, so a drawn seed replaces it here, before the
  // page is built.
  if (!request.hasSeed) page.seed = SystemSeed();
  const PageFileResult result = RunWritePage(request.settings.m_strOutputFile, PracticePage(page));
  // The page does not show its seed: the teacher learns it here.
  if (result == PageFileResult::kWritten && !request.hasSeed) {
    const std::string seed = std::to_string(page.seed);
    WriteTerminalText(TerminalStream::kError, "practice: seed " + seed + " (--seed " + seed +
                                                  " makes the same page)\n");
  }
  // Any page-file result other than kWritten makes the command fail.
  return result == PageFileResult::kWritten ? CommandResult::kDone : CommandResult::kFailed;
}

}  // namespace vestro
