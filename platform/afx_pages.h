// Pages measured in points (1/72 inch) and drawn by whoever has them: the
// preview control shows them, a printer's device context prints them.
#pragma once

#include "platform/afx_types.h"

namespace vestro {

class CDC;

struct CPageSize {
  double cx = 0;  // width in points
  double cy = 0;  // height in points
  friend bool operator==(const CPageSize&, const CPageSize&) = default;
};

// Something with pages to paint. PaintPage draws page nPage (0-based) on pDC,
// whose units are points with the origin at the paper's top-left corner,
// whatever the device: the preview scales it to the screen, a printer to its
// resolution.
class CPageSource {
 public:
  virtual ~CPageSource() = default;
  virtual int GetPageCount() const = 0;
  virtual CPageSize GetPageSize(int nPage) const = 0;
  virtual void PaintPage(int nPage, CDC* pDC) const = 0;
};

}  // namespace vestro
