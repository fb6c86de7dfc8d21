// The window half of the Qt exporter: the platform's device contexts are
// Qt painters, which the sheet's painter draws on.
#include "platform/afx_dc.h"
#include "platform/qt/afx_qpainter.h"
#include "sheet/qt/qt_sheet_exporter.h"
#include "sheet/qt/sheet_painter.h"

namespace vestro {

void CQtWindowSheetExporter::PaintPage(const SheetPage& page, CDC& dc) const {
  if (QPainter* painter = AfxGetPainter(dc.GetSafeHdc())) PaintSheetPage(*painter, page);
}

void UseQtWindowSheetExporter() {
  static const CQtWindowSheetExporter exporter;
  SetSheetExporter(&exporter);
}

}  // namespace vestro
