#include "sheet/qt/sheet_painter.h"

#include <map>
#include <tuple>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGlyphRun>
#include <QtGui/QRawFont>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace vestro {
namespace {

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
    return found.isEmpty() ? gothic : found;
  }();
  return font == SheetFont::kGothic ? gothic : mincho;
}

QFont MakeFont(SheetFont face) {
  QFont font(Family(face));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QColor InkColour(SheetInk ink) {
  switch (ink) {
    case SheetInk::kBlack: return QColor(0, 0, 0);
    case SheetInk::kAnswer: return QColor(200, 24, 40);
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
    return {m.horizontalAdvance(text) * scale, -ink.top() * scale, ink.bottom() * scale};
  }

 private:
  static constexpr int kReference = 1000;
  std::unique_ptr<QFontMetricsF> metrics_[2];
};

}  // namespace

double SheetPointsToDevice(const QPainter& painter) {
  return painter.device()->logicalDpiY() / 72.0;
}

// The glyphs of each (face, size, text) drawn so far, positioned from the
// font's unhinted advances. Digits, signs and Japanese need no shaping
// beyond that (no ligatures, no kerning in these fonts).
struct CSheetPainter::Glyphs {
  QRawFont faces[2] = {QRawFont::fromFont(MakeFont(SheetFont::kGothic)),
                       QRawFont::fromFont(MakeFont(SheetFont::kMincho))};
  std::map<std::tuple<int, double, std::string>, QGlyphRun> runs;

  const QGlyphRun& Run(const SheetText& text) {
    const int face = text.font == SheetFont::kGothic ? 0 : 1;
    auto key = std::make_tuple(face, text.size, text.text);
    auto it = runs.find(key);
    if (it != runs.end()) return it->second;
    QRawFont font = faces[face];
    font.setPixelSize(text.size);
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromStdString(text.text));
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    QList<QPointF> positions;
    QPointF at(0, 0);
    for (const QPointF& advance : advances) {
      positions.append(at);
      at += advance;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    return runs.emplace(std::move(key), run).first->second;
  }
};

CSheetPainter::CSheetPainter() : m_pGlyphs(std::make_unique<Glyphs>()) {}
CSheetPainter::~CSheetPainter() = default;

void CSheetPainter::Paint(QPainter& painter, const SheetPage& page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (const SheetLine& line : page.lines) {
    painter.setPen(QPen(InkColour(line.ink), line.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  for (const SheetBox& box : page.boxes) {
    painter.setPen(QPen(InkColour(box.ink), box.lineWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.drawRect(QRectF(box.rect.x, box.rect.y, box.rect.width, box.rect.height));
  }
  // A glyph run's size is in the painter's coordinates, which are points.
  for (const SheetText& text : page.texts) {
    painter.setPen(InkColour(text.ink));
    painter.drawGlyphRun(QPointF(text.x, text.y), m_pGlyphs->Run(text));
  }
  painter.restore();
}

void PaintSheetPage(QPainter& painter, const SheetPage& page) {
  CSheetPainter().Paint(painter, page);
}

bool SheetFontsAvailable() { return !Family(SheetFont::kGothic).isEmpty(); }

std::string SheetFontFamily(SheetFont font) { return Family(font).toStdString(); }

std::unique_ptr<TextMeasurer> MakeSheetTextMeasurer() {
  return std::make_unique<QtTextMeasurer>();
}

}  // namespace vestro
