/*
 * Draws laid-out sheet pages with Qt and measures text for the layout in the same fonts. Family
 * picks the first installed gothic and mincho families once, and MakeFont builds unhinted,
 * non-merging fonts from them, which both QtTextMeasurer and PaintSheetPage use so that measured
 * and drawn metrics agree. PaintSheetPage draws a page's lines, then its boxes, then its texts,
 * all in points, expecting the painter's transform to turn points into device units;
 * SheetPointsToDevice gives that factor.
 */
#include "sheet/sheet_painter.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace vestro {
namespace {

// Listed in order of preference: FirstInstalled returns the first one the font database has, or an
// empty string when none is.
const char* const kGothicFamilies[] = {"IPAexGothic", "IPAGothic", "Noto Sans CJK JP"};
const char* const kMinchoFamilies[] = {"IPAexMincho", "IPAMincho", "Noto Serif CJK JP"};

template <size_t N>
QString FirstInstalled(const char* const (&families)[N]) {
  for (const char* family : families) {
    if (QFontDatabase::hasFamily(QString::fromUtf8(family))) return QString::fromUtf8(family);
  }
  return {};
}

// Looked up once: the font database does not change while a sheet is made.
const QString& Family(SheetFont font) {
  static const QString gothic = FirstInstalled(kGothicFamilies);
  static const QString mincho = [] {
    const QString found = FirstInstalled(kMinchoFamilies);
    // Mincho falls back to the gothic family, so a sheet still draws with only a gothic face
    // installed; with neither, both names stay empty.
    return found.isEmpty() ? gothic : found;
  }();
  return font == SheetFont::kGothic ? gothic : mincho;
}

QFont MakeFont(SheetFont face) {
  QFont font(Family(face));
  // Unhinted metrics scale linearly with size, as TextMeasurer requires. Without merging, every
  // glyph is measured and drawn from the one family.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QColor InkColour(SheetInk ink) {
  switch (ink) {
    case SheetInk::kBlack: return QColor(0, 0, 0);
    case SheetInk::kAnswer: return QColor(200, 24, 40);
    // Guide ink falls through to the grey after the switch, as would any value not listed.
    case SheetInk::kGuide: break;
  }
  return QColor(150, 150, 150);
}

// Measured at a large pixel size, where the unhinted metrics are exact
// enough, and scaled to the size asked for.
class QtTextMeasurer final : public TextMeasurer {
 public:
  QtTextMeasurer() {
    for (SheetFont face : {SheetFont::kGothic, SheetFont::kMincho}) {
      QFont font = MakeFont(face);
      font.setPixelSize(kReference);
      metrics_[face == SheetFont::kGothic ? 0 : 1] = std::make_unique<QFontMetricsF>(font);
    }
  }

  TextExtent Measure(SheetFont face, double size, std::string_view utf8) const override {
    const QFontMetricsF& m = *metrics_[face == SheetFont::kGothic ? 0 : 1];
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QRectF ink = m.tightBoundingRect(text);
    const double scale = size / kReference;
    // tightBoundingRect measures from the baseline with y negative upwards, so the ascent is minus
    // its top: a top of -700 at the 1000 px reference gives an ascent of 7 at size 10.
    return {m.horizontalAdvance(text) * scale, -ink.top() * scale, ink.bottom() * scale};
  }

 private:
  static constexpr int kReference = 1000;
  std::unique_ptr<QFontMetricsF> metrics_[2];
};

}  // namespace

double SheetPointsToDevice(const QPainter& painter) {
  // Device units per point: 300 dpi gives 300 / 72 ≈ 4.17.
  return painter.device()->logicalDpiY() / 72.0;
}

void PaintSheetPage(QPainter& painter, const SheetPage& page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);
  // A font's point size is turned into device units at the device's
  // resolution and then scaled by the painter's transform, which already
  // turns points into device units: undo the first step.
  const double pointScale = 72.0 / painter.device()->logicalDpiY();
  for (const SheetLine& line : page.lines) {
    QPen pen(InkColour(line.ink), line.width, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  for (const SheetBox& box : page.boxes) {
    painter.setPen(QPen(InkColour(box.ink), box.lineWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.drawRect(QRectF(box.rect.x, box.rect.y, box.rect.width, box.rect.height));
  }
  // Built once per page; only the size changes from text to text.
  QFont fonts[2] = {MakeFont(SheetFont::kGothic), MakeFont(SheetFont::kMincho)};
  for (const SheetText& text : page.texts) {
    QFont& font = fonts[text.font == SheetFont::kGothic ? 0 : 1];
    font.setPointSizeF(text.size * pointScale);
    painter.setFont(font);
    painter.setPen(InkColour(text.ink));
    painter.drawText(QPointF(text.x, text.y), QString::fromStdString(text.text));
  }
  painter.restore();
}

// Only the gothic family decides, since mincho falls back to it.
bool SheetFontsAvailable() { return !Family(SheetFont::kGothic).isEmpty(); }

std::string SheetFontFamily(SheetFont font) { return Family(font).toStdString(); }

std::unique_ptr<TextMeasurer> MakeSheetTextMeasurer() {
  return std::make_unique<QtTextMeasurer>();
}

}  // namespace vestro
