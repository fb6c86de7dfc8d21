// Pictures of windows and icons as the automation functions hand them out,
// and a PNG file of one. No system header here.
#pragma once

#include <string>

#include "platform/afx_automation.h"

namespace vestro {

// The bytes of a PNG file of picture (8-bit RGBA, stored without
// compression: these are small screenshots for tests and docs/).
std::string EncodePng(const CWindowPicture& picture);

}  // namespace vestro
