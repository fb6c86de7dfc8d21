/*
 * Lists the curriculum steps and writes a step's problems, all of them or a pick, as lines through
 * a TextWriter to a file or to standard output. RunProblems builds the step, opens the file, and
 * wires the writer to the stop request and a progress display before calling WriteStepProblems.
 * The progress reads the line counter that WriteStepProblems advances. Messages are chosen only
 * after the writer is flushed and the file closed.
 */
#include "commands/problems_command.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_files.h"
#include "commands/command_progress.h"
#include "commands/messages.h"
#include "commands/stop_request.h"
#include "engine/problem.h"
#include "engine/step_texts.h"

namespace vestro {
namespace {

// The name the step tables give id; the id itself should they disagree.
std::string_view StepName(std::string_view id) {
  const StepTextEntry* text = StepText(id);
  assert(text != nullptr);
  // When asserts are compiled out, a missing entry falls back to the id itself.
  return text != nullptr ? text->name : id;
}

// "ID,PROBLEM,ANSWER,OTHER\n" into line, replacing what it held (its room
// is kept from line to line).
void ComposeProblemLine(std::string& line, std::string_view id, const Problem& problem) {
  const AnswerForms answer = AnswerOf(problem);
  line.assign(id);
  line += ',';
  line += ProblemText(problem);
  line += ',';
  AppendTerm(line, answer.forms[0]);
  line += ',';
  // An answer with one form writes that form twice, so every line has four fields.
  AppendTerm(line, answer.forms[answer.count == 2 ? 1 : 0]);
  line += '\n';
}

}  // namespace

std::string StepListText() {
  std::string text;
  for (const StepInfo* info : StepInfos()) {
    const StepTextEntry* entry = StepText(info->id);
    assert(entry != nullptr);
    // When asserts are compiled out, a step without text is skipped rather than listed empty.
    if (entry == nullptr) continue;
    text.append(entry->id).append("\t").append(entry->grade).append("\t").append(entry->name);
    text += '\n';
  }
  return text;
}

void WriteStepProblems(TextWriter& out, const Step& step, const PickRequest* pick,
                       uint64_t* lines) {
  const std::string_view id = step.Info().id;
  const uint64_t admitted = step.Count();
  std::vector<Problem> picked;
  std::string line = "# ";
  line.append(id).append(" ").append(StepName(id));
  if (pick != nullptr) {
    picked = step.Pick(pick->count, pick->seed);
    // The header reports picked.size(), the number actually returned, rather than the count
    // requested.
    line += ", pick " + std::to_string(picked.size()) + " of " + std::to_string(admitted) +
            ", seed " + std::to_string(pick->seed) + "\n";
  } else {
    line += ", all " + std::to_string(admitted) + "\n";
  }
  out.WriteRaw(line.data(), line.size());
  // The header is a whole unit of its own, so a stop never cuts it in half.
  out.MarkWhole();
  *lines = 0;
  // Each line is written raw: its LF is the line end, never CR LF.
  const auto emit = [&](const Problem& problem) {
    ComposeProblemLine(line, id, problem);
    out.WriteRaw(line.data(), line.size());
    out.MarkWhole();
    ++*lines;
    // The line is written and counted before the stop is checked, so the output ends on a whole
    // line.
    return !out.Stopped();
  };
  if (pick != nullptr) {
    for (const Problem& problem : picked) {
      if (!emit(problem)) return;
    }
  } else {
    (void)step.ForEach(emit);
  }
}

ProblemsResult RunProblems(const StepChoice& choice, const PickRequest* pick,
                           const std::string& outputFile, ByteSink& standardOutput) {
  const std::unique_ptr<Step> step = MakeStep(choice.id, choice.limits);
  if (step == nullptr) return ProblemsResult::kNoStep;
  const bool toFile = !outputFile.empty();
  COutputFile file;
  if (toFile && !file.Open(outputFile, nullptr)) {
    ShowMessage(CommandMessage::kOutputNameInvalid);
    return ProblemsResult::kOutputInvalid;
  }
  // These are set inside the block below, which ends the progress, the writer and the buffer
  // before the file is closed.
  bool written;
  bool stopped;
  {
    // With a pick, the total is the smaller of the request and the step's count, so the progress
    // share can reach its end.
    const uint64_t total =
        pick != nullptr ? std::min(pick->count, step->Count()) : step->Count();
    uint64_t lines = 0;
    CCommandProgress progress([&lines, total](uint64_t) {
      // Gives the share in thousandths, capped at 999: 250 lines of 1000 give 250. An empty total
      // gives -1.
      return total == 0 ? -1 : static_cast<int>(std::min<uint64_t>(lines * 1000 / total, 999));
    });
    COutputBuffer buffer;
    TextWriter writer(toFile ? static_cast<ByteSink&>(file) : standardOutput, buffer.Bytes());
    writer.StopWhen(StopRequest());
    progress.Watch(writer);
    WriteStepProblems(writer, *step, pick, &lines);
    written = writer.Flush();
    stopped = writer.Stopped();
  }
  // Close is the left operand, so the file is closed even when writing failed.
  if (toFile) written = file.Close() && written;
  // A stop is checked before any write failure and shows no message.
  if (stopped) return ProblemsResult::kStopped;
  if (!written) {
    ShowMessage(CommandMessage::kWriteFailed);
    return ProblemsResult::kWriteFailed;
  }
  // On standard output the lines are the result, so success shows no message there.
  if (toFile) ShowMessage(CommandMessage::kCreated);
  return ProblemsResult::kWritten;
}

}  // namespace vestro
