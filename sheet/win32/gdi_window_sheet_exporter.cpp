/*
 * Paints the dialog program's sheet pages through the shared GDI painter and installs that
 * exporter for the run.
 */
#include "platform/afx_dc.h"
#include "platform/afx_gdi.h"
#include "sheet/win32/gdi_sheet_exporter.h"
#include "sheet/win32/sheet_gdi_painter.h"

namespace vestro {

void CGdiWindowSheetExporter::PaintPage(const SheetPage& page, CDC& dc) const {
  if (HDC__* gdi = AfxGetGdiDC(dc.GetSafeHdc())) PaintSheetPageGdi(gdi, page, kGdiUnitsPerPoint);
}

void UseGdiWindowSheetExporter() {
  // A function-local static, so the pointer handed to SetSheetExporter stays valid for the whole
  // run.
  static const CGdiWindowSheetExporter exporter;
  SetSheetExporter(&exporter);
}

}  // namespace vestro
