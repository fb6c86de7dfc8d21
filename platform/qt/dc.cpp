// Device contexts on Qt: the printer document's steps on a QPrinter, and
// the painter behind a context.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/afx_dc.h"
#include "platform/common/port_dc.h"
#include "platform/qt/afx_qpainter.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/print_jobs.h"

namespace vestro {

namespace {

// The printer's page for a paper of this size in points: portrait sizes as
// they are, wider than high as the portrait size turned.
QPageLayout LayoutFor(CPageSize size) {
  const bool landscape = size.cx > size.cy;
  const QSizeF portrait = landscape ? QSizeF(size.cy, size.cx) : QSizeF(size.cx, size.cy);
  return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

CPrintDocument* AfxPrinterDocument(HDC hDC) { return hDC->printer ? hDC : nullptr; }

bool AfxSystemStartDoc(HDC hDC, const char* docName) {
  hDC->printer->setDocName(QString::fromUtf8(docName));
  return true;
}

bool AfxSystemSetPaperSize(HDC hDC, CPageSize size) { return hDC->printer->setPageLayout(LayoutFor(size)); }

// The painter starts on the first page (Qt opens the job then: a job it
// cannot open leaves no document) and moves to a new sheet of paper for
// each page after it.
bool AfxSystemStartPage(HDC hDC) {
  QPrinter& printer = *hDC->printer;
  QPainter& painter = hDC->painter;
  if (hDC->pagesStarted == 0) {
    printer.setFullPage(true);
    if (!painter.begin(&printer)) {
      hDC->inDoc = false;
      return false;
    }
  } else if (!printer.newPage()) {
    return false;
  }
  painter.resetTransform();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Points from the paper's corner, whatever the printer's resolution.
  painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
  return true;
}

// Qt turns to the next sheet when the next page starts.
bool AfxSystemEndPage(HDC) { return true; }

bool AfxSystemEndDoc(HDC hDC) { return hDC->painter.end(); }

void AfxSystemAbortDoc(HDC hDC) {
  if (!hDC->painter.isActive()) return;
  QPrinter& printer = *hDC->printer;
  // A printer of the print server gets what was drawn when the painter
  // ends, abort or not: held there, then cancelled.
  const bool server = printer.outputFormat() == QPrinter::NativeFormat;
  if (server) AfxHoldJobOnSubmit(printer);
  printer.abort();
  hDC->painter.end();
  if (server) AfxCancelNewestJob(printer.printerName().toStdString(), printer.docName().toStdString());
}

void AfxDeleteContext(HDC hDC) { delete hDC; }

QPainter* AfxGetPainter(HDC hDC) {
  if (hDC == nullptr || !hDC->painter.isActive()) return nullptr;
  if (hDC->printer && !hDC->inPage) return nullptr;
  return &hDC->painter;
}

}  // namespace vestro
