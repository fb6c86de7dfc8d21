// For code that paints with Qt itself, such as a page source whose pages are
// drawn by a Qt painter: the QPainter behind a device context. Dialog code
// does not include this; it hands the CDC on.
#pragma once

#include "platform/afx_types.h"

class QPainter;

namespace vestro {

// The painter of hDC, active while the context can be drawn on (a preview
// page being painted, a printer page between StartPage and EndPage), in the
// context's units; nullptr otherwise.
QPainter* AfxGetPainter(HDC hDC);

}  // namespace vestro
