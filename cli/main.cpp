// vestro-cli's composition root and process entry: the form's commands from
// a terminal, count, and the curriculum's steps (units, problems). It puts in
// the terminal's command port and writer, runs the command, and takes its
// exit status from the command's result.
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

namespace vestro {
namespace {

// Runs the command request names and returns how it ended. The parser
// admits only the ids of steps, so a step always exists here.
CommandResult RunRequest(const CliRequest& request, char* argv[]) {
  switch (request.command) {
    case CliCommand::kGenerate: {
      StopOnInterrupt();
      if (!request.hasPick) return RunGenerate(request.settings);
      const PickRequest pick{request.pickCount, request.hasSeed ? request.seed : SystemSeed()};
      return RunGenerate(request.settings, &pick);
    }
    case CliCommand::kCount: {
      StopOnInterrupt();
      std::string report;
      if (request.step) {
        if (RunStepCount(*request.step, &report)) WriteTerminalText(TerminalStream::kOutput, report);
        return CommandResult::kDone;
      }
      // Refused with its message shown, or stopped.
      if (!RunCount(request.settings, request.countBytes, &report)) return CommandResult::kFailed;
      WriteTerminalText(TerminalStream::kOutput, report);
      return CommandResult::kDone;
    }
    case CliCommand::kUnits:
      WriteTerminalText(TerminalStream::kOutput, StepListText());
      return CommandResult::kDone;
    case CliCommand::kProblems: {
      StopOnInterrupt();
      CTerminalOutput standardOutput;
      const PickRequest pick{request.pickCount, request.hasSeed ? request.seed : SystemSeed()};
      switch (RunProblems(*request.step, request.hasPick ? &pick : nullptr, request.settings.m_strOutputFile,
                          standardOutput)) {
        case ProblemsResult::kOutputInvalid:
        case ProblemsResult::kWriteFailed:
          return CommandResult::kFailed;
        case ProblemsResult::kStopped:
          return CommandResult::kStopped;
        case ProblemsResult::kWritten:
        case ProblemsResult::kNoStep:
          return CommandResult::kDone;
      }
      return CommandResult::kDone;
    }
    case CliCommand::kPractice:
      return RunPracticeCommand(request);
    case CliCommand::kConvert: {
      StopOnInterrupt();
      uint64_t skipped = 0;
      const CommandResult result = RunConvert(request.settings, &skipped);
      ReportSkippedLines("convert", skipped);
      return result;
    }
    case CliCommand::kSheet:
      return RunSheetCommand(request, argv);
    case CliCommand::kMystery:
      return RunMystery();
    case CliCommand::kHelp:
    case CliCommand::kUsageError:
      break;
  }
  return CommandResult::kDone;
}

}  // namespace
}  // namespace vestro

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
  const CommandResult result = RunRequest(request, argv);
  // A Ctrl-C stopped the command: its output ends after a whole line or
  // drawing, and the process ends as Ctrl-C ends it.
  if (StopRequested()) EndAsInterrupted();
  return result == CommandResult::kFailed ? kExitFailed : kExitSuccess;
}
