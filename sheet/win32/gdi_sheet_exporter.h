// The sheet's exporter on Windows: measuring and drawing with GDI, on the
// platform's device contexts (the preview, a printer), and the PDF through
// the system's PDF printer.
#pragma once

#include "commands/sheet_exporter.h"

namespace vestro {

class CGdiSheetExporter final : public CSheetExporter {
 public:
  bool FontsAvailable() const override;
  std::unique_ptr<TextMeasurer> MakeMeasurer() const override;
  bool WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                const SheetPageDone& pageDone) const override;
  bool PdfWriterAvailable() const override;
  void PaintPage(const SheetPage& page, CDC& dc) const override;
};

// Installs one for the rest of the run.
void UseGdiSheetExporter();

}  // namespace vestro
