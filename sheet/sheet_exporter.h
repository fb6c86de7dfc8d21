// How this system draws a laid-out sheet: the measures of its fonts, the
// PDF the sheet command writes, and a page on a device context (the
// preview, a printer). The commands only lay pages out and hand them on;
// the program installs its system's exporter at start.
#pragma once

#include <memory>
#include <string_view>

#include "sheet/sheet_layout.h"

namespace vestro {

class ByteSink;
class CDC;

class CSheetExporter {
 public:
  virtual ~CSheetExporter() = default;
  // True when the Japanese faces the sheet is drawn in are there.
  [[nodiscard]] virtual bool FontsAvailable() const = 0;
  // Measures text as the pages will be drawn; needs FontsAvailable().
  [[nodiscard]] virtual std::unique_ptr<TextMeasurer> MakeMeasurer() const = 0;
  // Writes layout's pages, in order, as one PDF to sink, titled title.
  // When pageDone (may be empty) asks to stop, the document ends after the
  // pages drawn so far, complete. False on a write error or when the PDF
  // could not be made.
  [[nodiscard]] virtual bool WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                                      const SheetPageDone& pageDone) const = 0;
  // True when WritePdf can make a PDF here: where it prints to a PDF
  // printer, that the printer is installed.
  [[nodiscard]] virtual bool PdfWriterAvailable() const { return true; }
  // Draws page on dc, a preview page being painted or a printer page
  // between StartPage and EndPage, in the context's units.
  virtual void PaintPage(const SheetPage& page, CDC& dc) const = 0;
};

// Installs the exporter (owned by the caller, alive while it is installed)
// and returns the one that was in place.
const CSheetExporter* SetSheetExporter(const CSheetExporter* exporter);

// The installed exporter, or nullptr when the program installed none (the
// sheet is then refused as having no Japanese font).
[[nodiscard]] const CSheetExporter* GetSheetExporter();

}  // namespace vestro
