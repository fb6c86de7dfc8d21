// What the sheet command needs beyond the form's settings: the layout's
// options and, for a pick, its count, seed and versions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/step.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// A step of the curriculum and its limits (each already within its range).
struct StepChoice {
  std::string id;  // "4-6"
  StepLimits limits;
};

// The form's settings name the sheet's files (m_strInputFile and
// m_strOutputFile) and, without an input file, the limits a pick takes its
// problems from.
struct SheetRequest {
  SheetOptions options;
  int versions = 1;  // 1 .. kMaxSheetVersions
  // Without an input file: how many problems each version picks from the
  // settings, and the seed of the first version (version k takes seed + k).
  uint64_t pickCount = 20;
  uint64_t seed = 0;
  // A pick from this step instead of the form's settings (only without an
  // input file); its name is the default title.
  std::optional<StepChoice> step;
};

}  // namespace vestro
