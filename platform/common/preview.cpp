// The page preview control on every system: its pages and the place of the
// paper; the port paints it.
#include <algorithm>

#include "platform/afx_preview.h"
#include "platform/common/port_windows.h"

namespace vestro {

namespace {

constexpr int kGround = 8;  // pixels of grey kept around the paper

}  // namespace

CPaperPlace AfxPaperPlace(int controlWidth, int controlHeight, CPageSize page) {
  if (page.cx <= 0 || page.cy <= 0) return {};
  const double roomW = std::max(0, controlWidth - 2 * kGround);
  const double roomH = std::max(0, controlHeight - 2 * kGround);
  const double scale = std::min(roomW / page.cx, roomH / page.cy);
  const double w = page.cx * scale, h = page.cy * scale;
  return CPaperPlace{(controlWidth - w) / 2, (controlHeight - h) / 2, w, h};
}

void CPreviewCtrl::SetPageSource(const CPageSource* source) {
  m_pSource = source;
  m_nPage = 0;
  Invalidate();
}

int CPreviewCtrl::GetPageCount() const { return m_pSource ? m_pSource->GetPageCount() : 0; }

void CPreviewCtrl::SetCurPage(int nPage) {
  const int count = GetPageCount();
  m_nPage = count == 0 ? 0 : std::clamp(nPage, 0, count - 1);
  Invalidate();
}

}  // namespace vestro
