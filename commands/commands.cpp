#include "commands/commands.h"

#include <algorithm>
#include <string>

#include "commands/command_files.h"
#include "commands/command_progress.h"
#include "commands/generate_args.h"
#include "commands/messages.h"
#include "commands/output_room.h"
#include "commands/output_size.h"
#include "commands/stop_request.h"
#include "engine/converter.h"
#include "engine/generator.h"
#include "engine/problem_count.h"
#include "engine/problem_pick.h"
#include "engine/text_stream.h"

namespace vestro {

// Checks the four number fields (the first rejected one is reported), then
// the output path and, for a regular file without a pick, its room and a
// large size (see CheckRoomFor); writes the problem file (or, with a pick,
// its header line and the picked problems) and reports the outcome. A stop
// (commands/stop_request.h) ends the file after a whole line, without a message.
CommandResult RunGenerate(const ProblemSettings& settings, const PickRequest* pick) {
  GenerateArgs args;
  if (!ReadGenerateArgs(settings, &args)) return CommandResult::kFailed;

  if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  // A pick is at most 100000 lines: its size needs no check.
  COutputSize size;
  if (pick == nullptr) {
    const CountOutcome count =
        CountProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit, args.commonDenomMax);
    if (count.accepted) {
      size = BoundProblemFileSize(count, args.compact);
      const CommandResult room = CheckRoomFor(settings.m_strOutputFile, size);
      if (room != CommandResult::kDone) return room;
    }
  }
  COutputFile output;
  if (!output.Open(settings.m_strOutputFile, nullptr)) {
    return ShowMessage(CommandMessage::kOutputNameInvalid);
  }
  int generated;
  RefusedLimit refused = RefusedLimit::kPrimeLimit;
  bool written;
  bool stopped;
  {
    const uint64_t estimate = size.Estimate();
    CCommandProgress progress([estimate](uint64_t bytes) {
      if (estimate == 0) return -1;
      return static_cast<int>(std::min<uint64_t>(bytes * 1000 / estimate, 999));
    });
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    writer.StopWhen(StopRequest());
    progress.Watch(writer);
    if (pick != nullptr) {
      const PickOutcome outcome =
          PickProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit,
                       args.commonDenomMax, pick->count, pick->seed);
      generated = outcome.accepted;
      refused = outcome.refused;
      if (outcome.accepted) {
        WritePickHeader(writer, outcome.problems.size(), outcome.admitted, pick->seed);
        WritePickedProblems(writer, outcome.problems, args.compact);
      }
    } else {
      generated = GenerateProblems(writer, args.denom1Max, args.denom2Max, args.options,
                                   args.primeLimit, args.commonDenomMax, args.compact);
      if (!generated) {
        refused = args.primeLimit < kLimitLow || args.primeLimit > kLimitHigh
                      ? RefusedLimit::kPrimeLimit
                      : RefusedLimit::kCommonDenomMax;
      }
    }
    written = writer.Flush();
    stopped = writer.Stopped();
  }
  written = output.Close() && written;

  if (stopped) return CommandResult::kStopped;
  if (generated == 0) {
    // The generator prints its own line of the refusal; a pick does not.
    if (pick != nullptr) return ShowRefusedLimit(refused);
    return ShowRangeMessage(refused);
  }
  return ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

// Checks both paths, opens the input (shared for reading) and then the
// output (exclusive, never the input itself), converts, closes both and
// reports the outcome. A failure to read the input to its end is reported
// before a failure to write the output. A stop (commands/stop_request.h) ends the
// worksheet after a whole drawing, without a message.
CommandResult RunConvert(const ProblemSettings& settings, uint64_t* skipped) {
  if (skipped != nullptr) *skipped = 0;
  if (settings.m_strInputFile.empty()) return ShowMessage(CommandMessage::kInputNameMissing);
  if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  CInputFile input;
  if (!input.Open(settings.m_strInputFile)) return ShowMessage(CommandMessage::kInputFileMissing);
  COutputFile output;
  if (!output.Open(settings.m_strOutputFile, &input)) {
    input.Close();
    return ShowMessage(CommandMessage::kConvertOutputInvalid);
  }
  uint64_t rejected = 0;
  bool read;
  bool written;
  bool stopped;
  {
    // The share done is the share of the input read.
    CCommandProgress progress([&input](uint64_t) {
      const uint64_t size = input.Size();
      return size == 0 ? -1 : static_cast<int>(std::min<uint64_t>(input.BytesRead(), size) * 1000 / size);
    });
    TextReader reader(input);
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    writer.StopWhen(StopRequest());
    progress.Watch(writer);
    ConvertProblemFile(reader, writer, settings.m_bShowAnswers, &rejected);
    read = !reader.Failed();
    written = writer.Flush();
    stopped = writer.Stopped();
  }
  input.Close();
  written = output.Close() && written;

  if (stopped) return CommandResult::kStopped;
  if (!read) return ShowMessage(CommandMessage::kReadFailed);
  if (skipped != nullptr) *skipped = rejected;
  return ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

CommandResult RunMystery() { return ShowMessage(CommandMessage::kMystery); }

}  // namespace vestro
