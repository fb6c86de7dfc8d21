/*
 * Forwards font checks, text measuring and PDF writing to the sheet painter and PDF helpers,
 * paints nothing on a device context, and lets UseQtSheetExporter install one shared instance.
 */
#include "sheet/qt/qt_sheet_exporter.h"

#include "sheet/qt/sheet_painter.h"
#include "sheet/qt/sheet_pdf.h"

namespace vestro {

bool CQtSheetExporter::FontsAvailable() const { return SheetFontsAvailable(); }

std::unique_ptr<TextMeasurer> CQtSheetExporter::MakeMeasurer() const { return MakeSheetTextMeasurer(); }

bool CQtSheetExporter::WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                                const SheetPageDone& pageDone) const {
  return WriteSheetPdf(sink, layout, title, pageDone);
}

void CQtSheetExporter::PaintPage(const SheetPage&, CDC&) const {}

void UseQtSheetExporter() {
  // Static, so the pointer handed to SetSheetExporter stays valid for the rest of the run.
  static const CQtSheetExporter exporter;
  SetSheetExporter(&exporter);
}

}  // namespace vestro
