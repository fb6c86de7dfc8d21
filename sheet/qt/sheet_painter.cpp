#include "sheet/qt/sheet_painter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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

// The ink and advance of a text at the reference size, as Qt's metrics give
// them: exact multiples of 1/64 of a pixel.
struct Ink {
  double advance, top, bottom;
  bool operator==(const Ink&) const = default;
};

// The characters of labels, numbers and page numbers: a text made of these
// alone is measured from its characters' metrics.
constexpr std::string_view kPlainCharacters = "0123456789()/ -";

// Measured at a large pixel size, where the unhinted metrics are exact
// enough, and scaled to the size asked for.
//
// Shaping a text for its metrics costs as much as drawing it, and a sheet
// of 1000 problems has 1000 labels and a page number on each page, each a
// text of its own. A text of plain characters is measured from its
// characters instead: its advance the sum of theirs, its ink from the
// highest top to the lowest bottom of theirs. That is the very sum Qt
// makes, in the same exact steps, as long as the font neither kerns nor
// joins these characters; a face is measured so only once a text holding
// every pair of them has come out the same both ways.
class QtTextMeasurer final : public TextMeasurer {
 public:
  QtTextMeasurer() {
    for (SheetFont face : {SheetFont::kGothic, SheetFont::kMincho}) {
      QFont font = MakeFont(face);
      font.setPixelSize(kReference);
      faces_[Index(face)].metrics = std::make_unique<QFontMetricsF>(font);
    }
  }

  TextExtent Measure(SheetFont face, double size, std::string_view utf8) const override {
    Face& f = faces_[Index(face)];
    Ink ink;
    if (!f.Compose(utf8, &ink)) ink = f.Shaped(utf8);
    const double scale = size / kReference;
    return {ink.advance * scale, -ink.top * scale, ink.bottom * scale};
  }

 private:
  static constexpr int kReference = 1000;

  struct Face {
    std::unique_ptr<QFontMetricsF> metrics;
    enum { kUnchecked, kComposes, kShapes } state = kUnchecked;
    Ink plain[kPlainCharacters.size()];

    Ink Shaped(std::string_view utf8) const {
      const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
      const QRectF ink = metrics->tightBoundingRect(text);
      return {metrics->horizontalAdvance(text), ink.top(), ink.bottom()};
    }

    // Sets *ink to utf8's from its characters' and returns true, or returns
    // false when utf8 is empty, holds another character or the face does
    // not compose.
    bool Compose(std::string_view utf8, Ink* ink) {
      if (utf8.empty() || state == kShapes) return false;
      for (const char ch : utf8) {
        if (kPlainCharacters.find(ch) == std::string_view::npos) return false;
      }
      if (state == kUnchecked) Check();
      if (state != kComposes) return false;
      *ink = Composed(utf8);
      return true;
    }

    // utf8's ink and advance from those of its characters, all plain and
    // measured (plain[]); utf8 is not empty.
    Ink Composed(std::string_view utf8) const {
      Ink sum = plain[kPlainCharacters.find(utf8[0])];
      for (size_t k = 1; k < utf8.size(); ++k) {
        const Ink& c = plain[kPlainCharacters.find(utf8[k])];
        sum.advance += c.advance;
        sum.top = std::min(sum.top, c.top);
        sum.bottom = std::max(sum.bottom, c.bottom);
      }
      return sum;
    }

    // Measures each plain character, then decides whether this face may
    // compose: it may when a text of every ordered pair of them composes to
    // exactly what shaping it whole gives.
    void Check() {
      std::string pairs;
      for (size_t k = 0; k < kPlainCharacters.size(); ++k) {
        plain[k] = Shaped(kPlainCharacters.substr(k, 1));
        for (const char next : kPlainCharacters) {
          pairs += kPlainCharacters[k];
          pairs += next;
        }
      }
      state = Composed(pairs) == Shaped(pairs) ? kComposes : kShapes;
    }
  };

  static int Index(SheetFont face) { return face == SheetFont::kGothic ? 0 : 1; }

  mutable Face faces_[2];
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

// The texts of a page in one face, size and ink, drawn as one glyph run;
// or a text alone.
struct TextBatch {
  int face;
  double size;
  SheetInk ink;
  bool alone;
  QList<quint32> indexes;
  QList<QPointF> positions;
};

// A PDF writer puts a run's first glyph where it is and each next one as a
// step from the one before, in nine significant digits: exact for the
// 1/64 points glyphs are placed at while every number stays below 1000. A
// text that reaches that far (the lower part of an A3 page) keeps a run of
// its own, so that it is written, rounded, as it was when each text had one.
constexpr double kExactReach = 1000;

bool WithinExactReach(const QPointF& p) {
  return p.x() >= 0 && p.x() < kExactReach && p.y() >= 0 && p.y() < kExactReach;
}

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
    const Glyphs::Shaped& shaped = m_pGlyphs->Shape(face, text);
    const QPointF start(text.x, text.y);
    const bool alone = !std::all_of(shaped.offsets.begin(), shaped.offsets.end(),
                                    [&](const QPointF& offset) { return WithinExactReach(start + offset); });
    auto batch = alone ? textBatches.end()
                       : std::find_if(textBatches.begin(), textBatches.end(), [&](const TextBatch& b) {
                           return !b.alone && b.face == face && b.size == text.size && b.ink == text.ink;
                         });
    if (batch == textBatches.end()) {
      batch = textBatches.insert(textBatches.end(), {face, text.size, text.ink, alone, {}, {}});
    }
    batch->indexes.append(shaped.indexes);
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
