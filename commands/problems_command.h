// vestro-cli's curriculum commands: the steps as a list, and a step's
// problems with their answers as lines of UTF-8 with LF line ends, the same
// bytes on every system, for a script or a spreadsheet to read.
#pragma once

#include <cstdint>
#include <string>

#include "commands/commands.h"
#include "commands/sheet_request.h"
#include "engine/step.h"
#include "engine/text_stream.h"

namespace vestro {

// One line a step, in the curriculum's order: "ID\tGRADE\tNAME\n", e.g.
// "4-6\t4年\t4年 帯分数のひき算（くり下がりあり）\n".
[[nodiscard]] std::string StepListText();

// The problems of step, each a whole unit of out (a stopped writer ends
// after a whole line): first "# ID NAME, all M" or, with a pick,
// "# ID NAME, pick N of M, seed S" (N the problems picked, M those the
// limits admit), then one line a problem, "ID,PROBLEM,ANSWER,OTHER":
// PROBLEM as ProblemText writes it, ANSWER the answer's first form, OTHER
// its second, or the first again where it has one form. Without a pick
// every problem in the step's fixed order, with one Step::Pick's. *lines
// counts the problem lines as they are written (for a progress display
// watching out) and ends as their number, up to a stop.
void WriteStepProblems(TextWriter& out, const Step& step, const PickRequest* pick,
                       uint64_t* lines);

enum class ProblemsResult {
  kWritten,        // every line written
  kStopped,        // a stop ended the output after a whole line
  kOutputInvalid,  // the output file could not be opened (nothing written)
  kWriteFailed,    // the output could not be written or closed completely
  kNoStep,         // no step of this id (the caller checks ids first)
};

// Writes the problems of choice (its limits within their ranges) as
// WriteStepProblems does, to outputFile, opened as generate opens its
// output (exclusive, emptied only once it is open), or, when outputFile is
// empty, to standardOutput. Shows one message: for a file 「問題を作成しました。」,
// the output's refusal or the write failure; for standard output only a
// write failure, as the lines are the output. A stop (commands/stop_request.h)
// shows nothing.
[[nodiscard]] ProblemsResult RunProblems(const StepChoice& choice, const PickRequest* pick,
                                         const std::string& outputFile, ByteSink& standardOutput);

}  // namespace vestro
