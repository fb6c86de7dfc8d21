// Device contexts: printer documents page by page, and the painter behind
// a context.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/afx_dc.h"
#include "platform/qt/afx_qpainter.h"
#include "platform/qt/paint_context.h"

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

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC hDC) {
  if (m_hDC != nullptr || hDC == nullptr) return FALSE;
  m_hDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  m_hDC = nullptr;
  return hDC;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  if (m_hDC->inDoc) AbortDoc();
  delete m_hDC;
  m_hDC = nullptr;
  return TRUE;
}

int CDC::StartDoc(const char* docName) {
  if (m_hDC == nullptr || !m_hDC->printer || m_hDC->inDoc) return -1;
  m_hDC->printer->setDocName(QString::fromUtf8(docName ? docName : ""));
  m_hDC->inDoc = true;
  m_hDC->pagesStarted = 0;
  return 1;
}

int CDC::SetPaperSize(CPageSize size) {
  if (m_hDC == nullptr || !m_hDC->printer || m_hDC->inPage || size.cx <= 0 || size.cy <= 0) return -1;
  return m_hDC->printer->setPageLayout(LayoutFor(size)) ? 1 : -1;
}

// The painter starts on the first page (Qt opens the job then) and moves to
// a new sheet of paper for each page after it.
int CDC::StartPage() {
  if (m_hDC == nullptr || !m_hDC->inDoc || m_hDC->inPage) return -1;
  QPrinter& printer = *m_hDC->printer;
  QPainter& painter = m_hDC->painter;
  if (m_hDC->pagesStarted == 0) {
    printer.setFullPage(true);
    if (!painter.begin(&printer)) {
      m_hDC->inDoc = false;
      return -1;
    }
  } else if (!printer.newPage()) {
    return -1;
  }
  ++m_hDC->pagesStarted;
  m_hDC->inPage = true;
  painter.resetTransform();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Points from the paper's corner, whatever the printer's resolution.
  painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
  return 1;
}

int CDC::EndPage() {
  if (m_hDC == nullptr || !m_hDC->inPage) return -1;
  m_hDC->inPage = false;
  return 1;
}

int CDC::EndDoc() {
  if (m_hDC == nullptr || !m_hDC->inDoc || m_hDC->inPage) return -1;
  m_hDC->inDoc = false;
  if (m_hDC->pagesStarted == 0) return -1;  // a job without pages is no job
  return m_hDC->painter.end() ? 1 : -1;
}

int CDC::AbortDoc() {
  if (m_hDC == nullptr || !m_hDC->inDoc) return -1;
  m_hDC->inDoc = false;
  m_hDC->inPage = false;
  if (m_hDC->painter.isActive()) {
    m_hDC->printer->abort();
    m_hDC->painter.end();
  }
  return 1;
}

QPainter* AfxGetPainter(HDC hDC) {
  if (hDC == nullptr || !hDC->painter.isActive()) return nullptr;
  if (hDC->printer && !hDC->inPage) return nullptr;
  return &hDC->painter;
}

}  // namespace vestro
