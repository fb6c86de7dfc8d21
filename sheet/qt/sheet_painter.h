// Drawing laid-out sheet pages with Qt: on a PDF writer, a printer or the
// screen, all through the same painter so that what is previewed is what
// prints. Only the .cpp files of this layer include Qt; QPainter is named
// here, never defined.
#pragma once

#include <memory>

#include "sheet/sheet_layout.h"

class QPainter;

namespace vestro {

// Draws pages on a painter. The painter's coordinates must be points with
// the origin at the page's top left corner (see SheetPointsToDevice). Fonts
// are those of SheetFontFamily, an em being the item's size in those
// coordinates on any device. Each distinct text is turned into glyphs once
// and kept: a sheet draws the same numbers thousands of times, and shaping
// each one anew was most of the time of a long PDF. A page's texts are
// drawn as one glyph run for each face, size and ink, and its level lines
// as one path for each ink and width, which looks the same as drawing each
// item alone.
class CSheetPainter {
 public:
  CSheetPainter();
  ~CSheetPainter();
  CSheetPainter(const CSheetPainter&) = delete;
  CSheetPainter& operator=(const CSheetPainter&) = delete;

  void Paint(QPainter& painter, const SheetPage& page);

 private:
  struct Glyphs;
  std::unique_ptr<Glyphs> m_pGlyphs;
};

// One page with a painter of its own (no glyphs kept between calls).
void PaintSheetPage(QPainter& painter, const SheetPage& page);

// Device units per point of the painter's device (its logical resolution
// over 72): scale the painter by this before PaintSheetPage when its
// coordinates are device units.
[[nodiscard]] double SheetPointsToDevice(const QPainter& painter);

// True when a Japanese font is installed for both faces (IPAex Gothic and
// Mincho, IPA Gothic and Mincho, or Noto Sans / Serif CJK JP, the first one
// found of each; the Gothic one stands in for a missing Mincho face).
// Needs a QGuiApplication.
[[nodiscard]] bool SheetFontsAvailable();

// The installed family a face is drawn in (UTF-8), empty when none is.
[[nodiscard]] std::string SheetFontFamily(SheetFont font);

// Measures text in the fonts PaintSheetPage draws with, unhinted, so that
// widths scale with the size. Needs a QGuiApplication and
// SheetFontsAvailable().
[[nodiscard]] std::unique_ptr<TextMeasurer> MakeSheetTextMeasurer();

}  // namespace vestro
