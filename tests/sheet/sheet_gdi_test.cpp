// The sheet on GDI: measured in the same fonts as on Linux, drawn inside
// its cells, and printed page by page to a file through a printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text_stream.h"
#include "engine/worked_problem.h"
#include "sheet/sheet_layout.h"
#include "sheet/win32/sheet_gdi_painter.h"
#include "tests/sheet/line_problem.h"
#include "sheet/win32/sheet_pdf_printer.h"

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace vestro {
namespace {

SheetVersion Version(size_t n) {
  const char* lines[] = {"c,A,1,2,+,1,3", "d,A,7,12,+,11,18", "a,C,1,2,-,1,2", "d,B,5,6,+,7,10",
                         "c,A,4,3,-,1,2", "a,C,9998,9999,+,1,9999", "b,B,1,6,+,1,3"};
  SheetVersion v;
  for (size_t k = 0; k < n; ++k) {
    SheetProblem p;
    EXPECT_TRUE(LineProblem(lines[k % std::size(lines)], &p));
    v.problems.push_back(p);
  }
  v.footerNote = "pick 7 of 6674, seed 42";
  return v;
}

SheetLayout Layout(size_t problems, int perPage) {
  SheetOptions options;
  options.perPage = perPage;
  const std::vector<SheetVersion> versions = {Version(problems)};
  return LayoutSheet(versions, options, *MakeGdiTextMeasurer());
}

// The advances of the fonts' design (IPAex: 2048 units to the em, digits
// 1290 in Gothic and 1266 in Mincho, kanji 2048), as the Linux build
// measures them: the same fonts give the same pages.
TEST(SheetGdi, MeasuresInTheFontsDesignAdvances) {
  ASSERT_TRUE(GdiSheetFontsAvailable());
  EXPECT_EQ(GdiSheetFontFamily(SheetFont::kGothic), "IPAexGothic");
  EXPECT_EQ(GdiSheetFontFamily(SheetFont::kMincho), "IPAexMincho");
  const auto measurer = MakeGdiTextMeasurer();
  const struct {
    SheetFont font;
    double size;
    const char* text;
    double advance;
  } cases[] = {{SheetFont::kGothic, 10, "1234567890", 10 * 10 * 1290 / 2048.0},
               {SheetFont::kMincho, 18, "12", 2 * 18 * 1266 / 2048.0},
               {SheetFont::kGothic, 12, "名前", 24},
               {SheetFont::kMincho, 7, "", 0}};
  for (const auto& c : cases) {
    const TextExtent e = measurer->Measure(c.font, c.size, c.text);
    EXPECT_NEAR(e.advance, c.advance, 1e-6) << c.text;
    if (*c.text != 0) {
      EXPECT_GT(e.ascent, 0.5 * c.size) << c.text;
      EXPECT_LT(e.descent, 0.2 * c.size) << c.text;
    }
  }
}

// The page drawn on a bitmap at 2 pixels a point: ink in every problem's
// cell, and none in the margins.
TEST(SheetGdi, DrawsEachProblemInsideItsCell) {
  const SheetLayout layout = Layout(6, 6);
  ASSERT_EQ(layout.error, SheetLayoutError::kNone);
  const SheetPage& page = layout.pages.front();
  const int scale = 2, width = static_cast<int>(page.width) * scale, height = static_cast<int>(page.height) * scale;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, bitmap);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetGraphicsMode(dc, GM_ADVANCED);
  const XFORM form{scale / 100.0f, 0, 0, scale / 100.0f, 0, 0};
  SetWorldTransform(dc, &form);
  PaintSheetPageGdi(dc, page, 100);
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  auto inkIn = [&](double x0, double y0, double x1, double y1) {
    int ink = 0;
    for (int y = static_cast<int>(y0 * scale); y < static_cast<int>(y1 * scale); ++y)
      for (int x = static_cast<int>(x0 * scale); x < static_cast<int>(x1 * scale); ++x)
        if ((pixels[static_cast<size_t>(y) * width + x] & 0xFF) < 0x80) ++ink;
    return ink;
  };
  ASSERT_EQ(page.cells.size(), 6u);
  for (const SheetRect& cell : page.cells)
    EXPECT_GT(inkIn(cell.x, cell.y, cell.x + cell.width, cell.y + cell.height), 50);
  const double m = kSheetMargin - 6;  // a little inside the margin
  EXPECT_EQ(inkIn(0, 0, page.width, m), 0);
  EXPECT_EQ(inkIn(0, page.height - m, page.width, page.height), 0);
  EXPECT_EQ(inkIn(0, 0, m, page.height), 0);
  EXPECT_EQ(inkIn(page.width - m, 0, page.width, page.height), 0);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

class StringSink final : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    return true;
  }
  std::string bytes;
};

// Printed to a file through the print server's queue, named by
// VESTRO_TEST_PDF_PRINTER (in
// place of "Microsoft Print to PDF", which Wine does not have; its own
// driver writes PostScript): one page of the file for each page of the
// layout, the fonts embedded; and stopping after a page ends a whole
// document of the pages printed so far.
TEST(SheetGdi, PrintsEveryPageToTheFile) {
  // The private print server's queue (tests/print/with-print-server.sh).
  const char* printer = std::getenv("VESTRO_TEST_PRINTER");
  if (printer == nullptr || *printer == 0) GTEST_SKIP() << "no test printer";
  _putenv_s("VESTRO_TEST_PDF_PRINTER", printer);
  ASSERT_TRUE(SheetPdfPrinterAvailable());
  const SheetLayout layout = Layout(12, 4);
  ASSERT_EQ(layout.pages.size(), 6u);  // three of problems, three of the key
  auto pagesOf = [](const std::string& ps) {
    size_t n = 0;
    for (size_t at = ps.find("%%Page: "); at != std::string::npos; at = ps.find("%%Page: ", at + 1)) ++n;
    return n;
  };
  StringSink whole;
  ASSERT_TRUE(WriteSheetPdfByPrinter(whole, layout, "テスト", {}));
  EXPECT_EQ(whole.bytes.rfind("%!PS", 0), 0u);
  EXPECT_EQ(pagesOf(whole.bytes), 6u);
  EXPECT_NE(whole.bytes.find("%%EOF"), std::string::npos);
  EXPECT_NE(whole.bytes.find("/FontName"), std::string::npos);

  StringSink stopped;
  ASSERT_TRUE(WriteSheetPdfByPrinter(stopped, layout, "テスト", [](size_t done) { return done < 2; }));
  EXPECT_EQ(pagesOf(stopped.bytes), 2u);
  EXPECT_NE(stopped.bytes.find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace vestro
