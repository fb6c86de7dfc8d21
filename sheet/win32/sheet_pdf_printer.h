// A laid-out sheet as a PDF file on Windows: the pages printed by the GDI
// painter to the system's "Microsoft Print to PDF" printer, which embeds
// the fonts with their text. VESTRO_TEST_PDF_PRINTER names another printer
// for tests on systems without it (Wine prints PostScript to the file).
#pragma once

#include <string_view>

#include "sheet/sheet_layout.h"

namespace vestro {

class ByteSink;

// True when the PDF printer is installed.
[[nodiscard]] bool SheetPdfPrinterAvailable();

// Prints layout's pages, in order, as one document titled title to a file
// of our own, then copies that file to sink. pageDone is told of each page
// printed and may stop the document after it (a complete document of fewer
// pages). False when the printer is missing or refused a step, or the sink
// reported a write error; expects at least one page.
[[nodiscard]] bool WriteSheetPdfByPrinter(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                                          const SheetPageDone& pageDone);

}  // namespace vestro
