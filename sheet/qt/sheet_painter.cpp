#include "sheet/qt/sheet_painter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtCore/QLine>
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

// The glyphs of each (face, size, text) drawn so far, placed from the
// font's unhinted advances. Digits, signs and Japanese need no shaping
// beyond that (no ligatures, no kerning in these fonts).
struct CSheetPainter::Glyphs {
  struct Key {
    int face;
    double size;
    std::string text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::string>()(key.text) ^ std::hash<double>()(key.size) ^
             static_cast<size_t>(key.face);
    }
  };
  // A text's glyphs and where each starts, from the text's start.
  struct Shaped {
    QList<quint32> indexes;
    QList<QPointF> offsets;
  };

  QRawFont faces[2] = {QRawFont::fromFont(MakeFont(SheetFont::kGothic)),
                       QRawFont::fromFont(MakeFont(SheetFont::kMincho))};
  std::map<std::pair<int, double>, QRawFont> sized;
  std::unordered_map<Key, Shaped, KeyHash> shaped;
  Key probe;

  const QRawFont& Font(int face, double size) {
    auto it = sized.find({face, size});
    if (it == sized.end()) {
      QRawFont font = faces[face];
      font.setPixelSize(size);
      it = sized.emplace(std::make_pair(face, size), std::move(font)).first;
    }
    return it->second;
  }

  const Shaped& Shape(int face, const SheetText& text) {
    probe.face = face;
    probe.size = text.size;
    probe.text = text.text;
    auto it = shaped.find(probe);
    if (it != shaped.end()) return it->second;
    const QRawFont& font = Font(face, text.size);
    Shaped s;
    s.indexes = font.glyphIndexesForString(QString::fromStdString(text.text));
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(s.indexes, QRawFont::UseDesignMetrics);
    QPointF at(0, 0);
    for (const QPointF& advance : advances) {
      s.offsets.append(at);
      at += advance;
    }
    return shaped.emplace(probe, std::move(s)).first->second;
  }
};

namespace {

// The texts of a page in one face, size and ink, drawn as one glyph run.
struct TextBatch {
  int face;
  double size;
  SheetInk ink;
  QList<quint32> indexes;
  QList<QPointF> positions;
};

// The lines of a page in one ink and width, drawn as one path.
struct LineBatch {
  SheetInk ink;
  double width;
  std::vector<QLineF> lines;
};

}  // namespace

CSheetPainter::CSheetPainter() : m_pGlyphs(std::make_unique<Glyphs>()) {}
CSheetPainter::~CSheetPainter() = default;

// Each glyph run and each line drawn costs a PDF writer a whole block of
// state (colour, font, matrix, pen) besides its own few bytes, and those
// blocks were most of what a long sheet wrote and compressed. So a page's
// straight lines go out as one path for each ink and width, and its texts as
// one glyph run for each face, size and ink, in the order each first
// appears; lines still go before boxes and texts, and nothing they reorder
// overlaps. A slanted line (a cancelled factor's stroke) keeps a path of its
// own: in a path with level lines it changes how a viewer fits their edges
// to the pixels. A glyph lands where a run of its own would put it: at the
// same sum, the text's start plus the glyph's offset.
void CSheetPainter::Paint(QPainter& painter, const SheetPage& page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);
  std::vector<LineBatch> lineBatches;
  std::vector<const SheetLine*> slanted;
  for (const SheetLine& line : page.lines) {
    if (line.x1 != line.x2 && line.y1 != line.y2) {
      slanted.push_back(&line);
      continue;
    }
    auto batch = std::find_if(lineBatches.begin(), lineBatches.end(), [&](const LineBatch& b) {
      return b.ink == line.ink && b.width == line.width;
    });
    if (batch == lineBatches.end()) batch = lineBatches.insert(lineBatches.end(), {line.ink, line.width, {}});
    batch->lines.emplace_back(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  for (const LineBatch& batch : lineBatches) {
    painter.setPen(QPen(InkColour(batch.ink), batch.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(batch.lines.data(), static_cast<int>(batch.lines.size()));
  }
  for (const SheetLine* line : slanted) {
    painter.setPen(QPen(InkColour(line->ink), line->width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2));
  }
  for (const SheetBox& box : page.boxes) {
    painter.setPen(QPen(InkColour(box.ink), box.lineWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.drawRect(QRectF(box.rect.x, box.rect.y, box.rect.width, box.rect.height));
  }
  std::vector<TextBatch> textBatches;
  for (const SheetText& text : page.texts) {
    const int face = text.font == SheetFont::kGothic ? 0 : 1;
    auto batch = std::find_if(textBatches.begin(), textBatches.end(), [&](const TextBatch& b) {
      return b.face == face && b.size == text.size && b.ink == text.ink;
    });
    if (batch == textBatches.end()) {
      batch = textBatches.insert(textBatches.end(), {face, text.size, text.ink, {}, {}});
    }
    const Glyphs::Shaped& shaped = m_pGlyphs->Shape(face, text);
    batch->indexes.append(shaped.indexes);
    const QPointF start(text.x, text.y);
    for (const QPointF& offset : shaped.offsets) batch->positions.append(start + offset);
  }
  // A glyph run's size is in the painter's coordinates, which are points.
  for (const TextBatch& batch : textBatches) {
    QGlyphRun run;
    run.setRawFont(m_pGlyphs->Font(batch.face, batch.size));
    run.setGlyphIndexes(batch.indexes);
    run.setPositions(batch.positions);
    painter.setPen(InkColour(batch.ink));
    painter.drawGlyphRun(QPointF(0, 0), run);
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
