/*
 * Draws one laid-out page with GDI in this order: lines, then box outlines, then texts, each in
 * its ink's colour, with positions in points rounded to the caller's logical units. A pen is made
 * and removed for each line or box. Fonts are made once per face and unit height on the page, and
 * they are deleted only after the device context's saved state is restored, so none is still
 * selected when it is freed. Glyphs are placed by cumulative design advances rather than the
 * device's widths.
 */
#include "sheet/win32/sheet_gdi_painter.h"

#include <cmath>
#include <map>
#include <tuple>

#include "sheet/win32/sheet_gdi_fonts.h"
#include "winapi/utf16.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace vestro {

namespace {

COLORREF InkColour(SheetInk ink) {
  switch (ink) {
    case SheetInk::kBlack: return RGB(0, 0, 0);
    case SheetInk::kAnswer: return RGB(200, 24, 40);
    case SheetInk::kGuide: break;
  }
  return RGB(150, 150, 150);
}

// Rounds to the nearest unit: 12.345 points at 100 units per point is 1235.
int Units(double points, int unitsPerPoint) { return static_cast<int>(std::lround(points * unitsPerPoint)); }

// A geometric pen of width points; selected while it lives.
class ScopedPen {
 public:
  ScopedPen(HDC dc, SheetInk ink, double width, int unitsPerPoint, DWORD ends) : m_dc(dc) {
    LOGBRUSH brush{BS_SOLID, InkColour(ink), 0};
    // A geometric pen is needed for end caps and joins; its width is at least one unit, so
    // hairline rules still show.
    m_pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | ends, std::max(1, Units(width, unitsPerPoint)), &brush, 0,
                         nullptr);
    m_old = SelectObject(dc, m_pen);
  }
  ~ScopedPen() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_pen);
  }

 private:
  HDC m_dc;
  HPEN m_pen;
  HGDIOBJ m_old;
};

}  // namespace

void PaintSheetPageGdi(HDC__* dc, const SheetPage& page, int u) {
  const int saved = SaveDC(dc);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (const SheetLine& line : page.lines) {
    // Flat caps end each line exactly at its endpoints.
    ScopedPen pen(dc, line.ink, line.width, u, PS_ENDCAP_FLAT);
    MoveToEx(dc, Units(line.x1, u), Units(line.y1, u), nullptr);
    LineTo(dc, Units(line.x2, u), Units(line.y2, u));
  }
  for (const SheetBox& box : page.boxes) {
    ScopedPen pen(dc, box.ink, box.lineWidth, u, PS_ENDCAP_SQUARE | PS_JOIN_MITER);
    const int l = Units(box.rect.x, u), t = Units(box.rect.y, u);
    const int r = Units(box.rect.x + box.rect.width, u), b = Units(box.rect.y + box.rect.height, u);
    const POINT corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
    BeginPath(dc);
    Polyline(dc, corners, 4);
    // Polyline draws three sides; CloseFigure adds the fourth and joins it at the starting corner,
    // so all four corners are mitered.
    CloseFigure(dc);
    EndPath(dc);
    StrokePath(dc);
  }
  // One font per face and size, made on first use on this page.
  std::map<std::tuple<int, int>, HFONT> fonts;
  SetBkMode(dc, TRANSPARENT);
  // Each text's y is its baseline.
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  for (const SheetText& text : page.texts) {
    const int face = text.font == SheetFont::kGothic ? 0 : 1;
    const int height = Units(text.size, u);
    // A new key inserts a null handle, which marks a font not made yet.
    HFONT& font = fonts[{face, height}];
    if (font == nullptr)
      font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                         CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                         SheetGdiFamily(text.font).c_str());
    SelectObject(dc, font);
    SetTextColor(dc, InkColour(text.ink));
    const std::wstring wide = WideText(text.text);
    // Each glyph where the design advances put it, as the layout measured.
    const std::vector<double> advances = SheetAdvances(text.font, wide);
    std::vector<INT> dx(wide.size());
    double at = 0;
    int placed = 0;
    // Each dx is the rounded cumulative position minus what has already been placed, so rounding
    // never builds up: at 5.25 units per glyph the offsets are 5, 6, 5, 5, ending at exactly 21.
    for (size_t i = 0; i < wide.size(); ++i) {
      at += advances[i] * text.size * u / 1000.0;
      dx[i] = static_cast<INT>(std::lround(at)) - placed;
      placed += dx[i];
    }
    ExtTextOutW(dc, Units(text.x, u), Units(text.y, u), 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()),
                dx.data());
  }
  // The restore deselects the page's fonts, which is why they are deleted only after it.
  RestoreDC(dc, saved);
  for (auto& [key, font] : fonts) DeleteObject(font);
}

}  // namespace vestro
