// Drawing laid-out sheet pages with GDI: on the preview's bitmap, a printer
// and the PDF printer, all through the same painter so that what is
// previewed is what prints. Only the .cpp files of this folder include the
// system header; its device context type is named here, never defined.
#pragma once

#include <memory>
#include <string>

#include "sheet/sheet_layout.h"

struct HDC__;

namespace vestro {

// Draws a page on dc, whose logical units must be 1/unitsPerPoint of a
// point from the paper's top-left corner (world transform set by the
// caller, GM_ADVANCED). Fonts are those of SheetFontFamily; glyphs are
// placed by the fonts' design advances, as the layout measured them, not
// by the device's hinted widths.
void PaintSheetPageGdi(HDC__* dc, const SheetPage& page, int unitsPerPoint);

// True when a Japanese font is installed for both faces (IPAex Gothic and
// Mincho, IPA Gothic and Mincho, or Noto Sans / Serif CJK JP, the first one
// found of each; the Gothic one stands in for a missing Mincho face), as
// the Linux build chooses them.
[[nodiscard]] bool GdiSheetFontsAvailable();

// The installed family a face is drawn in (UTF-8), empty when none is.
[[nodiscard]] std::string GdiSheetFontFamily(SheetFont font);

// Measures text in the fonts PaintSheetPageGdi draws with, by their design
// metrics, so that widths scale with the size.
[[nodiscard]] std::unique_ptr<TextMeasurer> MakeGdiTextMeasurer();

}  // namespace vestro
