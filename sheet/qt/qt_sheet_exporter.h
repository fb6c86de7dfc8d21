// The sheet's exporters on Qt: measuring and drawing with the Qt painter,
// the PDF through QPdfWriter. They need a QGuiApplication.
#pragma once

#include "sheet/sheet_exporter.h"

namespace vestro {

// For a program with no windows (vestro-sheet): fonts, measures and the
// PDF; there is no device context to paint a page on.
class CQtSheetExporter : public CSheetExporter {
 public:
  bool FontsAvailable() const override;
  std::unique_ptr<TextMeasurer> MakeMeasurer() const override;
  bool WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                const SheetPageDone& pageDone) const override;
  void PaintPage(const SheetPage& page, CDC& dc) const override;
};

// For the dialog program: pages are also painted on the platform's device
// contexts (the preview, a printer).
class CQtWindowSheetExporter final : public CQtSheetExporter {
 public:
  void PaintPage(const SheetPage& page, CDC& dc) const override;
};

// Install one of each for the rest of the run.
void UseQtSheetExporter();
void UseQtWindowSheetExporter();

}  // namespace vestro
