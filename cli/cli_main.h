// What vestro-cli and vestro-sheet do alike with a command line.
#pragma once

#include <cstdio>

#include "cli/cli_options.h"

namespace vestro {

// Prints the help text (exit 0) or the usage error (exit 2) the request
// asks for and returns that exit status; -1 for a request to run.
inline int AnswerHelpOrUsage(const CliRequest& request) {
  if (request.command == CliCommand::kHelp) {
    std::fputs(HelpText().c_str(), stdout);
    return kExitSuccess;
  }
  if (request.command == CliCommand::kUsageError) {
    std::fprintf(stderr, "vestro-cli: %s\n%sTry 'vestro-cli --help' for the flags.\n",
                 request.error.c_str(), UsageText().c_str());
    return kExitUsage;
  }
  return -1;
}

}  // namespace vestro
