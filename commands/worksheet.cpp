#include "commands/worksheet.h"

#include <cstdio>
#include <string_view>

#include "commands/generate_args.h"
#include "commands/sheet_command.h"
#include "engine/generator.h"
#include "engine/problem_count.h"
#include "sheet/sheet_texts.h"

namespace vestro {

namespace {

// The sheet command's request for request, its step given the form's
// limits it takes; false with the refusal as ApplyFormLimits gives it.
bool SheetRequestOf(const ProblemSettings& settings, const WorksheetRequest& request, SheetRequest* sheet,
                    std::string* refusal) {
  *sheet = ToSheetRequest(request);
  return !sheet->step || ApplyFormLimits(settings, &*sheet->step, refusal);
}

}  // namespace

bool ApplyFormLimits(const ProblemSettings& settings, StepChoice* step, std::string* refusal) {
  const StepInfo* info = FindStep(step->id);
  if (info == nullptr || !TakesFormLimits(*info)) return true;
  GenerateArgs args;
  CommandMessage rejected;
  if (!ParseGenerateArgs(settings, &args, &rejected)) {
    *refusal = MessageText(rejected);
    return false;
  }
  struct FormLimit {
    StepLimit limit;
    int value;
    std::string refusal;
  };
  const FormLimit limits[] = {
      {StepLimit::kDenom1Max, args.denom1Max, MessageText(CommandMessage::kDenom1Field)},
      {StepLimit::kDenom2Max, args.denom2Max, MessageText(CommandMessage::kDenom2Field)},
      {StepLimit::kPrimeDenomMax, args.primeLimit, RefusedLimitText(RefusedLimit::kPrimeLimit)},
      {StepLimit::kCommonDenomMax, args.commonDenomMax, RefusedLimitText(RefusedLimit::kCommonDenomMax)},
  };
  for (const FormLimit& f : limits) {
    const StepLimitRange* range = FindStepLimit(*info, f.limit);
    if (range == nullptr) continue;
    if (f.value < range->low || f.value > range->high) {
      *refusal = f.refusal;
      return false;
    }
    step->limits[f.limit] = f.value;
  }
  return true;
}

WorksheetBuild BuildWorksheet(const ProblemSettings& settings, const WorksheetRequest& request) {
  WorksheetBuild build;
  SheetRequest sheet;
  if (!SheetRequestOf(settings, request, &sheet, &build.message)) return build;
  SheetPages pages = request.fromInputFile ? LayOutSheetFile(settings, sheet) : LayOutSheetPick(settings, sheet);
  if (!pages.laidOut) {
    build.message = pages.refusal;
    return build;
  }
  build.pages = std::make_unique<WorksheetPages>(std::move(pages.layout));
  build.accepted = true;
  return build;
}

CommandResult RunSaveWorksheet(const ProblemSettings& settings, const WorksheetRequest& request,
                               const std::string& path) {
  ProblemSettings sheetSettings = settings;
  sheetSettings.m_strOutputFile = path;
  // The sheet command picks when it is given no input file.
  if (!request.fromInputFile) sheetSettings.m_strInputFile.clear();
  SheetRequest sheet;
  std::string refusal;
  if (!SheetRequestOf(settings, request, &sheet, &refusal)) return ShowErrorText(refusal);
  return RunSheet(sheetSettings, sheet);
}

std::string WorksheetCounterText(const ProblemSettings& settings) {
  GenerateArgs args;
  CommandMessage rejected;
  if (!ParseGenerateArgs(settings, &args, &rejected)) return std::string();
  const CountOutcome count =
      CountProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit, args.commonDenomMax);
  if (!count.accepted) return std::string();
  return FormatMessageText(CommandMessage::kSheetProblemCount, {std::to_string(count.counts.Total())});
}

std::string WorksheetCounterText(const ProblemSettings& settings, const std::optional<StepChoice>& step) {
  if (!step) return WorksheetCounterText(settings);
  StepChoice choice = *step;
  std::string refusal;
  if (!ApplyFormLimits(settings, &choice, &refusal)) return std::string();
  const std::unique_ptr<Step> made = MakeStep(choice.id, choice.limits);
  if (made == nullptr) return std::string();
  return FormatMessageText(CommandMessage::kSheetProblemCount, {std::to_string(made->Count())});
}

std::string DefaultWorksheetTitle() { return std::string(Utf8(SheetJpText::kTitle)); }

std::string WorksheetFileName(const std::string& title, int year, int month, int day,
                              std::string_view extension) {
  std::string name = title.empty() ? DefaultWorksheetTitle() : title;
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  char date[32];
  std::snprintf(date, sizeof date, "_%04d-%02d-%02d.", year, month, day);
  return name + date + std::string(extension);
}

}  // namespace vestro
