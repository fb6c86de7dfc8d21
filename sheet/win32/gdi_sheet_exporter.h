// The sheet's exporters on Windows: measuring and drawing with GDI, the PDF
// through the system's PDF printer.
#pragma once

#include "sheet/sheet_exporter.h"

namespace vestro {

// For a program with no windows (vestro-cli.exe): fonts, measures and the
// PDF; there is no device context to paint a page on.
class CGdiSheetExporter : public CSheetExporter {
 public:
  bool FontsAvailable() const override;
  std::unique_ptr<TextMeasurer> MakeMeasurer() const override;
  bool WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                const SheetPageDone& pageDone) const override;
  bool PdfWriterAvailable() const override;
  void PaintPage(const SheetPage& page, CDC& dc) const override;
};

// For the dialog program: pages are also painted on the platform's device
// contexts (the preview, a printer).
class CGdiWindowSheetExporter final : public CGdiSheetExporter {
 public:
  void PaintPage(const SheetPage& page, CDC& dc) const override;
};

// Install one of each for the rest of the run.
void UseGdiSheetExporter();
void UseGdiWindowSheetExporter();

}  // namespace vestro
