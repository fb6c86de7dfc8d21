// vestro-cli: the form's commands from a terminal.
#include <cstdio>

#include "app/command_files.h"
#include "app/commands.h"
#include "app/messages.h"
#include "app/stop_request.h"
#include "cli/cli_main.h"
#include "cli/cli_options.h"
#include "cli/sheet_program.h"
#include "cli/terminal_message_box.h"

int main(int argc, char* argv[]) {
  using namespace vestro;
  const CliRequest request = ParseCommandLine(argc, argv);
  if (const int status = AnswerHelpOrUsage(request); status >= 0) return status;
  switch (request.command) {
    case CliCommand::kGenerate:
      StopOnInterrupt();
      RunGenerate(request.settings);
      break;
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
