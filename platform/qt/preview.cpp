// The page preview control: a page of a page source drawn to fit the control.
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/afx_dc.h"
#include "platform/afx_preview.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// The paper's place in a control of this size, as Qt's rectangle.
QRectF PaperRect(const QSize& control, CPageSize page) {
  // AfxPaperPlace decides where the page sits in the control; this only carries its x, y, w and h
  // over into floating point.
  const CPaperPlace p = AfxPaperPlace(control.width(), control.height(), page);
  return QRectF(p.x, p.y, p.w, p.h);
}

class CPreviewWidget final : public QWidget {
 public:
  explicit CPreviewWidget(QWidget* parent) : QWidget(parent) {}

 protected:
  // The grey fill comes first, so the control is still fully painted when there is no source, no
  // page or no room for paper. WA_OpaquePaintEvent relies on this.
  void paintEvent(QPaintEvent*) override {
    CPaintContext context(this);
    QPainter& painter = context.painter;
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    // AfxWndFromWidget walks up through parents. A widget not bound to a CPreviewCtrl gets only
    // the grey background.
    auto* preview = dynamic_cast<CPreviewCtrl*>(AfxWndFromWidget(this));
    const CPageSource* source = preview ? preview->GetPageSource() : nullptr;
    if (source == nullptr || preview->GetPageCount() == 0) return;
    const int page = preview->GetCurPage();
    const CPageSize size = source->GetPageSize(page);
    const QRectF paper = PaperRect(this->size(), size);
    if (paper.isEmpty()) return;
    // A darker copy of the paper, offset 3 pixels right and down, is drawn first and shows as a
    // shadow.
    painter.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.save();
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    // Maps page units to pixels: a page 2100 units wide on paper 420 pixels wide scales by 0.2, so
    // the source paints in its own units, clipped to the paper.
    painter.scale(paper.width() / size.cx, paper.height() / size.cy);
    // The CDC wraps this event's local context only for the PaintPage call; m_hDC is cleared
    // before the CDC goes out of scope.
    CDC dc;
    dc.m_hDC = &context;
    source->PaintPage(page, &dc);
    dc.m_hDC = nullptr;
    painter.restore();
  }
};

}  // namespace

QWidget* AfxCreatePreviewWidget(QWidget* parent) {
  auto* widget = new CPreviewWidget(parent);
  // Tells Qt the widget paints all of its area, which paintEvent does with its grey fill.
  widget->setAttribute(Qt::WA_OpaquePaintEvent);
  return widget;
}

// Repeats paintEvent's placement for the current page, in control pixels. An unbound control, or
// one with no pages, gives an empty rectangle.
CRect CPreviewCtrl::GetPaperRect() const {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr || GetPageCount() == 0) return {};
  const QRect r = PaperRect(w->size(), m_pSource->GetPageSize(m_nPage)).toRect();
  return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace vestro
