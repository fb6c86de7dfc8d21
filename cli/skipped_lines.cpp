/*
 * Builds the skipped-lines notice with singular or plural wording, and writes it to standard error
 * only for a nonzero count.
 */
#include "cli/skipped_lines.h"

#include "cli/terminal_text.h"

namespace vestro {

std::string SkippedLinesLine(std::string_view command, uint64_t count) {
  // Zero yields the empty string, so callers need no check of their own.
  if (count == 0) return {};
  const bool one = count == 1;
  return std::string(command) + ": " + std::to_string(count) +
         (one ? " line was not a problem and was skipped\n"
              : " lines were not problems and were skipped\n");
}

void ReportSkippedLines(std::string_view command, uint64_t count) {
  if (count != 0) WriteTerminalText(TerminalStream::kError, SkippedLinesLine(command, count));
}

}  // namespace vestro
