// A sheet's problem from a compact problem line, as the sheet command reads
// one: the line's fields as a described problem.
#pragma once

#include "engine/problem.h"
#include "engine/worked_problem.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// False when the converter would not draw the line.
[[nodiscard]] inline bool LineProblem(const char* line, SheetProblem* problem) {
  CompactFields fields;
  WorkedProblem work;
  return AcceptProblemLine(line, &fields, &work) && DescribedProblem(fields, problem);
}

}  // namespace vestro
