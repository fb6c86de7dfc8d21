// The Qt painter and measurer against the slow ways they stand in for: a
// page drawn whole against the same page drawn item by item, each read
// back with pdftoppm; a plain text measured from its characters against
// the whole text shaped by Qt. (main, with the QGuiApplication, is in
// sheet_pdf_test.cpp.)
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "commands/sheet_command.h"
#include "engine/memory_stream.h"
#include "engine/step.h"
#include "sheet/qt/qt_sheet_exporter.h"
#include "sheet/qt/sheet_painter.h"
#include "sheet/qt/sheet_pdf.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

// A one-page PDF of page, each item painted on its own: what the painter
// drew before it gathered a page's items.
std::string ItemByItemPdf(const SheetPage& page) {
  QBuffer buffer;
  (void)buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(page.width, page.height), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    const double scale = SheetPointsToDevice(painter);
    painter.scale(scale, scale);
    CSheetPainter items;
    const auto paintAlone = [&](auto member, const auto& item) {
      SheetPage alone;
      alone.width = page.width;
      alone.height = page.height;
      (alone.*member).push_back(item);
      items.Paint(painter, alone);
    };
    for (const SheetLine& line : page.lines) paintAlone(&SheetPage::lines, line);
    for (const SheetBox& box : page.boxes) paintAlone(&SheetPage::boxes, box);
    for (const SheetText& text : page.texts) paintAlone(&SheetPage::texts, text);
  }
  return buffer.data().toStdString();
}

std::string WholePdf(const SheetPage& page) {
  SheetLayout layout;
  layout.pages.push_back(page);
  StringSink sink;
  EXPECT_TRUE(WriteSheetPdf(sink, layout, "page"));
  return sink.bytes;
}

class SheetPainterPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SheetFontsAvailable()) GTEST_SKIP() << "no Japanese font installed";
    UseQtSheetExporter();
  }

  // What a viewer reads of a one-page PDF: its pixels at 100 dpi as
  // pdftoppm draws them (a PPM image), and its words with their boxes as
  // pdftotext finds them, in sorted order.
  struct Seen {
    std::string pixels;
    std::vector<std::string> words;
  };
  Seen Read(const std::string& pdf, const std::string& name) {
    const std::string path = folder / (name + ".pdf");
    WriteBytes(path, pdf);
    Seen seen;
    seen.pixels = Tool("pdftoppm", {"-r", "100", path});
    std::istringstream lines(Tool("pdftotext", {"-bbox", path, "-"}));
    for (std::string line; std::getline(lines, line);) {
      if (line.find("<word ") != std::string::npos) seen.words.push_back(line);
    }
    std::sort(seen.words.begin(), seen.words.end());
    EXPECT_FALSE(seen.pixels.empty());
    EXPECT_FALSE(seen.words.empty());
    return seen;
  }

  std::string Tool(const std::string& program, const std::vector<std::string>& args) {
    const Outcome o = RunProgram(folder / "tool", "/usr/bin/" + program, args);
    EXPECT_EQ(o.status, 0) << program << ": " << o.err;
    return o.out;
  }

  TempFolder folder;
};

struct PageCase {
  const char* name;
  const char* step;  // nullptr for the form's settings
  bool mixedNumbers;
  SheetPaper paper;
};

// A sheet of each kind of item: fractions and their bars, mixed numbers and
// the working below them, cancelled factors struck through (slanted lines
// beside level ones of the same ink and width), boxed marks and the name
// line; and on A3, texts more than 1000 points down. Its first problem page
// and first key page must come out pixel for pixel, and word for word with
// the same boxes, as their items drawn one by one.
TEST_F(SheetPainterPdf, DrawsAPageAsItsItemsOneByOne) {
  const PageCase cases[] = {
      {"form", nullptr, false, SheetPaper::kA4},
      {"mixed working", "4-6", true, SheetPaper::kA4},
      {"cancelled factors", "6-3", false, SheetPaper::kA4},
      {"A3", nullptr, true, SheetPaper::kA3},
  };
  for (const PageCase& c : cases) {
    SheetRequest request;
    request.pickCount = 24;
    request.seed = 7;
    request.versions = 2;
    request.options.mixedNumbers = c.mixedNumbers;
    request.options.paper = c.paper;
    if (c.step) {
      request.step = StepChoice{c.step, DefaultLimits(*FindStep(c.step))};
      request.options.steps = true;
    }
    const SheetPages sheet = LayOutSheetPick(ProblemSettings(), request);
    ASSERT_TRUE(sheet.laidOut) << c.name << ": " << sheet.refusal;
    for (const SheetPageKind kind : {SheetPageKind::kProblems, SheetPageKind::kKey}) {
      const auto page = std::find_if(sheet.layout.pages.begin(), sheet.layout.pages.end(),
                                     [&](const SheetPage& p) { return p.kind == kind; });
      ASSERT_NE(page, sheet.layout.pages.end()) << c.name;
      const Seen whole = Read(WholePdf(*page), "whole");
      const Seen items = Read(ItemByItemPdf(*page), "items");
      const char* which = kind == SheetPageKind::kKey ? ", key page" : ", problem page";
      EXPECT_TRUE(whole.pixels == items.pixels) << c.name << which;
      EXPECT_EQ(whole.words, items.words) << c.name << which;
    }
  }
}

// Labels, numbers, negative numbers and page numbers in both faces, at the
// size the layout measures at and at a digit size: the advance, ascent and
// descent exactly as Qt gives them for the whole text at the reference size
// of 1000 pixels, scaled.
TEST(SheetMeasurer, PlainTextsMeasureAsTheWholeTextShaped) {
  if (!SheetFontsAvailable()) GTEST_SKIP() << "no Japanese font installed";
  std::vector<std::string> texts = {" ", "-", "()", "(-3)", "12 / 345", "0123456789"};
  for (int k = 1; k <= 1000; ++k) texts.push_back("(" + std::to_string(k) + ")");
  for (int k = -120; k <= 2000; ++k) texts.push_back(std::to_string(k));
  for (int k = 1; k <= 120; ++k) texts.push_back(std::to_string(k) + " / 120");
  const auto measurer = MakeSheetTextMeasurer();
  for (const SheetFont face : {SheetFont::kGothic, SheetFont::kMincho}) {
    QFont font(QString::fromStdString(SheetFontFamily(face)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    for (size_t k = 0; k < texts.size(); ++k) {
      const double size = k % 2 ? 1.0 : 17.75;
      const QString text = QString::fromStdString(texts[k]);
      const QRectF ink = metrics.tightBoundingRect(text);
      const double scale = size / 1000;
      const TextExtent e = measurer->Measure(face, size, texts[k]);
      EXPECT_EQ(e.advance, metrics.horizontalAdvance(text) * scale) << texts[k];
      EXPECT_EQ(e.ascent, -ink.top() * scale) << texts[k];
      EXPECT_EQ(e.descent, ink.bottom() * scale) << texts[k];
    }
  }
}

}  // namespace
}  // namespace vestro
