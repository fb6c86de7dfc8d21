// For code that paints with GDI itself, such as a page source whose pages
// are drawn by the sheet's GDI painter: the system's device context behind
// a CDC. Dialog code does not include this; it hands the CDC on. No system
// header here: the system's handle type is named, never defined.
#pragma once

#include "platform/afx_types.h"

struct HDC__;

namespace vestro {

// The logical units of a context that AfxGetGdiDC returns: this many to a
// point, from the paper's top-left corner (GDI's coordinates are integers;
// a hundredth of a point keeps lines and glyphs where the layout put them).
inline constexpr int kGdiUnitsPerPoint = 100;

// The device context of hDC while it can be drawn on (a preview page being
// painted, a printer page between StartPage and EndPage), with its world
// transform set so that kGdiUnitsPerPoint units make a point; nullptr
// otherwise.
HDC__* AfxGetGdiDC(HDC hDC);

}  // namespace vestro
