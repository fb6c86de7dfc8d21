// What vestro-cli and vestro-sheet do alike with a command line.
#pragma once

#include "cli/cli_options.h"
#include "cli/terminal_text.h"

namespace vestro {

// Prints the help text (exit 0) or the usage error (exit 2) the request
// asks for and returns that exit status; -1 for a request to run.
inline int AnswerHelpOrUsage(const CliRequest& request) {
  if (request.command == CliCommand::kHelp) {
    WriteTerminalText(TerminalStream::kOutput, HelpText());
    return kExitSuccess;
  }
  if (request.command == CliCommand::kUsageError) {
    WriteTerminalText(TerminalStream::kError, "vestro-cli: " + request.error + "\n" + UsageText() +
                                                  "Try 'vestro-cli --help' for the flags.\n");
    return kExitUsage;
  }
  return -1;
}

}  // namespace vestro
