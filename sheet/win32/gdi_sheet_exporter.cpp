/*
 * Win32 sheet exporter that forwards each query and the PDF writing to the GDI painter and PDF
 * printer functions. UseGdiSheetExporter registers one instance.
 */
#include "sheet/win32/gdi_sheet_exporter.h"

#include "sheet/win32/sheet_gdi_painter.h"
#include "sheet/win32/sheet_pdf_printer.h"

namespace vestro {

bool CGdiSheetExporter::FontsAvailable() const { return GdiSheetFontsAvailable(); }

std::unique_ptr<TextMeasurer> CGdiSheetExporter::MakeMeasurer() const { return MakeGdiTextMeasurer(); }

bool CGdiSheetExporter::WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                                 const SheetPageDone& pageDone) const {
  return WriteSheetPdfByPrinter(sink, layout, title, pageDone);
}

bool CGdiSheetExporter::PdfWriterAvailable() const { return SheetPdfPrinterAvailable(); }

void CGdiSheetExporter::PaintPage(const SheetPage&, CDC&) const {}

void UseGdiSheetExporter() {
  // Static, so the pointer handed to SetSheetExporter stays valid for the rest of the program.
  static const CGdiSheetExporter exporter;
  SetSheetExporter(&exporter);
}

}  // namespace vestro
