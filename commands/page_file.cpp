/*
 * Writes a page already built in memory to the named file and reports each outcome with one
 * message and a matching result.
 */
#include "commands/page_file.h"

#include "commands/command_files.h"
#include "commands/messages.h"

namespace vestro {

PageFileResult RunWritePage(const std::string& outputFile, std::string_view bytes) {
  if (outputFile.empty()) {
    ShowMessage(CommandMessage::kOutputNameMissing);
    return PageFileResult::kOutputMissing;
  }
  COutputFile output;
  if (!output.Open(outputFile, nullptr)) {
    ShowMessage(CommandMessage::kOutputNameInvalid);
    return PageFileResult::kOutputInvalid;
  }
  const bool written = output.Write(bytes.data(), bytes.size());
  // Close runs first, so the file is closed even after a failed write; either failure gives
  // kWriteFailed.
  if (!output.Close() || !written) {
    ShowMessage(CommandMessage::kWriteFailed);
    return PageFileResult::kWriteFailed;
  }
  ShowMessage(CommandMessage::kCreated);
  return PageFileResult::kWritten;
}

}  // namespace vestro
