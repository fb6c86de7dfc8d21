// The line vestro-cli adds on standard error when a command skipped lines
// of its input that were no problems: a file saved in another encoding
// (UTF-16) or with other line ends (CR alone) gives few problems or none,
// and the command's own message alone would not show it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vestro {

// "COMMAND: N lines were not problems and were skipped\n" ("1 line was not a
// problem and was skipped\n" for one); empty for none.
[[nodiscard]] std::string SkippedLinesLine(std::string_view command, uint64_t count);

// Writes SkippedLinesLine(command, count) to standard error as terminal
// text (see WriteTerminalText), when count is not 0.
void ReportSkippedLines(std::string_view command, uint64_t count);

}  // namespace vestro
