// Dialog units -> pixels, as dialog templates are laid out: a horizontal
// unit is a quarter of the font's average character width, a vertical unit
// an eighth of its character height.
#pragma once

#include "platform/afx_types.h"

namespace vestro {

// n * numerator / denominator rounded to the nearest integer, halves away
// from zero (the rounding dialog layout uses). Expects denominator > 0 and
// no overflow of n * numerator.
constexpr int MulDiv(int n, int numerator, int denominator) {
  const long long product = static_cast<long long>(n) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

// The average character width from the advance of the 52 letters A-Z a-z,
// rounded to the nearest pixel.
constexpr int AverageCharWidth(int advanceOf52Letters) { return (advanceOf52Letters / 26 + 1) / 2; }

struct CDialogBaseUnits {
  int cx;  // average character width in pixels
  int cy;  // character height in pixels
};

// A control's rectangle from its template position and size: each of x, y,
// cx, cy converted on its own, as controls are created.
constexpr CRect DialogItemRect(int x, int y, int cx, int cy, CDialogBaseUnits base) {
  const int left = MulDiv(x, base.cx, 4);
  const int top = MulDiv(y, base.cy, 8);
  return CRect{left, top, left + MulDiv(cx, base.cx, 4), top + MulDiv(cy, base.cy, 8)};
}

}  // namespace vestro
