// vestro-cli: the form's commands from a terminal, count, and the curriculum's
// steps (units, problems).
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/count_command.h"
#include "commands/messages.h"
#include "commands/problems_command.h"
#include "commands/stop_request.h"
#include "commands/system_seed.h"
#include "cli/cli_main.h"
#include "cli/cli_options.h"
#include "cli/practice_program.h"
#include "cli/program_arguments.h"
#include "cli/sheet_program.h"
#include "cli/skipped_lines.h"
#include "cli/terminal_message_box.h"
#include "cli/terminal_text.h"
#include "engine/generator.h"

int main(int argc, char* argv[]) {
  using namespace vestro;
  UseTerminalPresenters();
  // The generator's refusal line is terminal text as well.
  (void)SetStandardOutputWriter(
      [](std::string_view utf8) { WriteTerminalText(TerminalStream::kOutput, utf8); });
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<const char*> args;
  for (const std::string& a : arguments) args.push_back(a.c_str());
  const CliRequest request = ParseCommandLine(static_cast<int>(args.size()), args.data());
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
      if (request.step ? RunStepCount(*request.step, &report)
                       : RunCount(request.settings, request.countBytes, &report)) {
        WriteTerminalText(TerminalStream::kOutput, report);
      }
      break;
    }
    case CliCommand::kUnits:
      WriteTerminalText(TerminalStream::kOutput, StepListText());
      break;
    case CliCommand::kProblems: {
      StopOnInterrupt();
      CTerminalOutput standardOutput;
      const PickRequest pick{request.pickCount, request.hasSeed ? request.seed : SystemSeed()};
      (void)RunProblems(*request.step, request.hasPick ? &pick : nullptr,
                        request.settings.m_strOutputFile, standardOutput);
      break;
    }
    case CliCommand::kPractice:
      RunPracticeCommand(request);
      break;
    case CliCommand::kConvert:
      StopOnInterrupt();
      ReportSkippedLines("convert", RunConvertCountingSkipped(request.settings));
      break;
    case CliCommand::kSheet:
      RunSheetCommand(request, argv);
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
