// vestro-cli: the form's three commands from a terminal.
#include <cstdio>

#include "app/command_files.h"
#include "app/commands.h"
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
      EndOutputAtLineOnInterrupt();
      RunGenerate(request.settings);
      break;
    case CliCommand::kConvert:
      EndOutputAtLineOnInterrupt();
      RunConvert(request.settings);
      break;
    case CliCommand::kMystery:
      RunMystery();
      break;
  }
  return TerminalShowedFailure() ? kExitFailed : kExitSuccess;
}
