// vestro-cli: the form's three commands from a terminal.
#include <cstdio>

#include "app/command_files.h"
#include "app/commands.h"
#include "app/stop_request.h"
#include "cli/cli_options.h"
#include "cli/terminal_message_box.h"

int main(int argc, char* argv[]) {
  using namespace vestro;
  const CliRequest request = ParseCommandLine(argc, argv);
  switch (request.command) {
    case CliCommand::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return kExitSuccess;
    case CliCommand::kUsageError:
      std::fprintf(stderr, "vestro-cli: %s\n%sTry 'vestro-cli --help' for the flags.\n",
                   request.error.c_str(), UsageText().c_str());
      return kExitUsage;
    case CliCommand::kGenerate:
      StopOnInterrupt();
      RunGenerate(request.settings);
      break;
    case CliCommand::kConvert:
      StopOnInterrupt();
      RunConvert(request.settings);
      break;
    case CliCommand::kMystery:
      RunMystery();
      break;
  }
  // A Ctrl-C stopped the command: its output ends after a whole line or
  // drawing, and the process ends as Ctrl-C ends it.
  if (StopRequested()) EndAsInterrupted();
  return TerminalShowedFailure() ? kExitFailed : kExitSuccess;
}
