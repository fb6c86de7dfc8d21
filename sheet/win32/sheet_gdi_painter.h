// Drawing laid-out sheet pages with GDI: on the preview's bitmap, a printer
// and the PDF printer, all through the same painter so that what is
// previewed is what prints. Only the .cpp files of this folder include the
// system header; its device context type is named here, never defined.
#pragma once

#include "sheet/sheet_layout.h"

struct HDC__;

namespace vestro {

// Draws a page on dc, whose logical units must be 1/unitsPerPoint of a
// point from the paper's top-left corner (world transform set by the
// caller, GM_ADVANCED). Fonts are those of SheetFontFamily; glyphs are
// placed by the fonts' design advances, as the layout measured them, not
// by the device's hinted widths.
void PaintSheetPageGdi(HDC__* dc, const SheetPage& page, int unitsPerPoint);

}  // namespace vestro
