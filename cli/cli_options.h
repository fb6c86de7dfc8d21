// vestro-cli's command line: which command to run, on which settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commands/problem_settings.h"
#include "commands/sheet_request.h"
#include "web/practice_request.h"

namespace vestro {

enum class CliCommand {
  kGenerate,
  kConvert,
  kSheet,
  kMystery,
  kCount,
  kUnits,
  kProblems,
  kPractice,
  kHelp,
  kUsageError
};

// Exit statuses of vestro-cli.
inline constexpr int kExitSuccess = 0;  // success, or the mystery message
inline constexpr int kExitFailed = 1;   // the command reported a failure
inline constexpr int kExitUsage = 2;    // the command line was not understood

struct CliRequest {
  CliCommand command = CliCommand::kUsageError;
  // The form's defaults, changed by the flags given.
  ProblemSettings settings;
  // For kUsageError: one line naming the word or flag that was not understood.
  std::string error;
  // For kSheet: the sheet's options, defaults changed by the flags given,
  // and the pick's count and seed when --pick and --seed are given.
  SheetRequest sheet;
  // count --bytes: the file's size too.
  bool countBytes = false;
  // generate --pick N [--seed S]: N in kPickMin .. kPickMax, S in 0 .. 2^64 - 1;
  // without --seed, hasSeed is false and the command draws one (practice:
  // N in 1 .. kPracticePickMax).
  bool hasPick = false;
  uint64_t pickCount = 0;
  bool hasSeed = false;
  uint64_t seed = 0;
  // The texts of --pick and --seed as given, before they are checked.
  std::string pickText;
  std::string seedText;
  // count, problems, practice and sheet --step ID: the step, its limits
  // the defaults changed by the limit flags given, each checked against its
  // range (a usage error outside it). For kSheet it is sheet.step as well.
  std::optional<StepChoice> step;
  bool hasStep = false;
  std::string stepText;  // the ID as given
  // For kPractice: the page's request, valid (ValidPracticeRequest): the
  // step and its limits, --pick N (kPracticeDefaultPick without it, at
  // most kPracticePickMax), --seed S (0 without it: the command draws one)
  // and --title as the page's name.
  PracticeRequest practice;
  std::string titleText;  // practice --title as given
};

// Reads argv[1 ..]: the command word, then its flags in any order (a later
// flag overrides an earlier one). A value flag takes the next argument as
// its value whatever it looks like, or the part after "=" in --flag=VALUE;
// texts are kept unchanged for the command's own checks, except the numbers
// of --pick and --seed, which are checked here (a usage error when out of
// range), and those of --step and the limit flags with it. "--help" or
// "-h" anywhere asks for the help text.
[[nodiscard]] CliRequest ParseCommandLine(int argc, const char* const argv[]);

// The synopsis, for a usage error.
[[nodiscard]] std::string UsageText();

// The synopsis, every flag with its default, and the exit statuses.
[[nodiscard]] std::string HelpText();

}  // namespace vestro
