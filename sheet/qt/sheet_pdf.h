// A laid-out sheet as a PDF file: every page drawn by PaintSheetPage on a
// QPdfWriter, the fonts embedded as subsets with their text (a real text
// layer that can be searched and copied).
#pragma once

#include <string_view>

#include "sheet/sheet_layout.h"

namespace vestro {

class ByteSink;

// Writes layout's pages, in order, as one PDF to sink, with title as the
// document's title. Needs a QGuiApplication and SheetFontsAvailable().
// When pageDone (may be empty) asks to stop, the document is finished after
// the pages drawn so far: a complete PDF of fewer pages. False when the
// sink reported a write error (the PDF is then incomplete) or the PDF
// could not be made; expects at least one page. From the first call on,
// glibc keeps the memory the program frees instead of handing it back.
[[nodiscard]] bool WriteSheetPdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                                 const SheetPageDone& pageDone = {});

}  // namespace vestro
