// Fonts of fixed measures, so that a sheet lays out without a font system.
#pragma once

#include <string_view>

#include "sheet/sheet_layout.h"

namespace vestro {

// ASCII half an em wide, everything else one em; ink 0.7 em above the
// baseline and 0.1 below.
class FixedMeasurer final : public TextMeasurer {
 public:
  TextExtent Measure(SheetFont, double size, std::string_view utf8) const override {
    double ems = 0;
    for (unsigned char ch : utf8) {
      if (ch < 0x80) ems += 0.5;
      else if (ch >= 0xC0) ems += 1.0;  // the first byte of a multi-byte character
    }
    return {ems * size, 0.7 * size, 0.1 * size};
  }
};

}  // namespace vestro
