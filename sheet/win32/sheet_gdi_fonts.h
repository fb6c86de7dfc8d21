// The sheet's two faces on GDI: which installed family each is, and their
// design metrics, shared by the measurer and the painter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_layout.h"

namespace vestro {

// Loads the sheet's fonts that ship beside the program (in its fonts
// folder, or beside it) for this process only, so that a sheet lays out
// alike on every system. Once, before the first sheet.
void LoadSheetFontsBesideProgram();

// The installed family of a face (UTF-16), empty when none is.
const std::wstring& SheetGdiFamily(SheetFont font);

// The advance of each UTF-16 unit of text, in thousandths of an em, from
// the face's design metrics.
std::vector<double> SheetAdvances(SheetFont font, const std::wstring& text);

}  // namespace vestro
