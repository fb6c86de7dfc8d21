// What a port gives the resource table written once in platform/common/
// (resources.cpp): an icon made from an icon group's bytes. Only the
// platform's sources include this.
#pragma once

#include <vector>

#include "platform/afx_resources.h"

namespace vestro {

// A new icon of every image of resource's .ico bytes; nullptr when they
// hold none the system can use.
[[nodiscard]] HICON AfxMakeIcon(const CIconResource& resource);
// Frees an icon AfxMakeIcon made.
void AfxDeleteIcon(HICON icon);
// The size of each image of icon, in file order.
[[nodiscard]] const std::vector<int>& AfxIconImageSizes(HICON icon);

}  // namespace vestro
