// Every text a typeset sheet prints of its own, UTF-8 as the PDF's text
// layer holds it. A sheet is never written in Shift_JIS, so these have no
// Shift_JIS form; the signs it shares with the problem files (＋ － ＝) stay
// in the engine's table (engine/japanese_texts.h). One table, one copy.
#pragma once

#include <string_view>

#include "sheet/sheet_options.h"

namespace vestro {

enum class SheetJpText {
  kTitle,       // default title
  kMonth,       // date line: month
  kDay,         // date line: day
  kName,        // name line
  kScoreSlash,  // score: points / N
  kKey,         // answer key mark
  kStepCommon,  // working: to the common denominator
  kStepReduce,  // working: reducing
  kTimes,       // working: multiplier
  kDivide,      // working: divisor
  kFormOpen,    // key: an answer's other form in parentheses, 「19/12（1 7/12）」
  kFormClose,
  kVersionA,    // version marks beside the title, one for each version
  kVersionB,
  kVersionC,
  kVersionD,
  kCount
};

struct SheetJpTextEntry {
  SheetJpText id;
  std::string_view utf8;
};

// The whole table, in SheetJpText order.
[[nodiscard]] const SheetJpTextEntry* SheetJpTextTable();

[[nodiscard]] std::string_view Utf8(SheetJpText id);

// The mark of version k (0 .. kMaxSheetVersions - 1): 「A」, 「B」, ...
[[nodiscard]] std::string_view SheetVersionMark(int version);

// The title a sheet with these options prints: the one chosen, or the
// default when none is.
[[nodiscard]] std::string_view SheetTitle(const SheetOptions& options);

}  // namespace vestro
