// vestro-cli: the form's commands from a terminal, and count.
#include <cstdio>
#include <string>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/count_command.h"
#include "commands/messages.h"
#include "commands/stop_request.h"
#include "commands/system_seed.h"
#include "cli/cli_main.h"
#include "cli/cli_options.h"
#include "cli/sheet_program.h"
#include "cli/terminal_message_box.h"

int main(int argc, char* argv[]) {
  using namespace vestro;
  UseTerminalPresenters();
  const CliRequest request = ParseCommandLine(argc, argv);
  if (const int status = AnswerHelpOrUsage(request); status >= 0) return status;
  switch (request.command) {
    case CliCommand::kGenerate:
      StopOnInterrupt();
      if (request.hasPick) {
        const PickRequest pick{request.pickCount, request.hasSeed ? request.seed : SystemSeed()};
        RunGenerate(request.settings, &pick);
      } else {
        RunGenerate(request.settings);
      }
      break;
    case CliCommand::kCount: {
      StopOnInterrupt();
      std::string report;
      if (RunCount(request.settings, request.countBytes, &report)) {
        std::fputs(report.c_str(), stdout);
      }
      break;
    }
    case CliCommand::kConvert:
      StopOnInterrupt();
      RunConvert(request.settings);
      break;
    case CliCommand::kSheet:
      ExecSheetProgram(argv);
      ShowMessage(CommandMessage::kSheetProgramMissing);
      break;
    case CliCommand::kMystery:
      RunMystery();
      break;
    case CliCommand::kHelp:
    case CliCommand::kUsageError:
      break;
  }
  // A Ctrl-C stopped the command: its output ends after a whole line or
  // drawing, and the process ends as Ctrl-C ends it.
  if (StopRequested()) EndAsInterrupted();
  return TerminalShowedFailure() ? kExitFailed : kExitSuccess;
}
