// Device contexts: printer documents page by page on the system's printer
// context, and the context behind a CDC for the GDI painter.
#include "platform/afx_dc.h"
#include "platform/afx_gdi.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

// Logical units are hundredths of a point from the paper's corner, whatever
// the printer's resolution and unprintable edge.
void SetPointUnits(::HDC hdc) {
  SetGraphicsMode(hdc, GM_ADVANCED);
  const double sx = GetDeviceCaps(hdc, LOGPIXELSX) / 72.0 / kGdiUnitsPerPoint;
  const double sy = GetDeviceCaps(hdc, LOGPIXELSY) / 72.0 / kGdiUnitsPerPoint;
  XFORM form{static_cast<FLOAT>(sx), 0, 0, static_cast<FLOAT>(sy),
             -static_cast<FLOAT>(GetDeviceCaps(hdc, PHYSICALOFFSETX)),
             -static_cast<FLOAT>(GetDeviceCaps(hdc, PHYSICALOFFSETY))};
  SetWorldTransform(hdc, &form);
}

}  // namespace

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC hDC) {
  if (m_hDC != nullptr || hDC == nullptr) return FALSE;
  m_hDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  m_hDC = nullptr;
  return hDC;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  if (m_hDC->inDoc) AbortDoc();
  if (m_hDC->printer && m_hDC->hdc) ::DeleteDC(m_hDC->hdc);
  delete m_hDC;
  m_hDC = nullptr;
  return TRUE;
}

int CDC::StartDoc(const char* docName) {
  if (m_hDC == nullptr || !m_hDC->printer || m_hDC->inDoc) return -1;
  const std::wstring name = AfxWide(docName);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  info.lpszOutput = m_hDC->output.empty() ? nullptr : m_hDC->output.c_str();
  if (::StartDocW(m_hDC->hdc, &info) <= 0) return -1;
  m_hDC->inDoc = true;
  m_hDC->pagesStarted = 0;
  return 1;
}

// The paper of the pages that follow: the printer's context is reset to a
// custom paper of that size (tenths of a millimetre), turned for landscape.
int CDC::SetPaperSize(CPageSize size) {
  if (m_hDC == nullptr || !m_hDC->printer || m_hDC->inPage || size.cx <= 0 || size.cy <= 0) return -1;
  if (m_hDC->devmode.empty()) return 1;
  auto* mode = reinterpret_cast<DEVMODEW*>(m_hDC->devmode.data());
  const bool landscape = size.cx > size.cy;
  const double shortSide = landscape ? size.cy : size.cx, longSide = landscape ? size.cx : size.cy;
  mode->dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_ORIENTATION;
  mode->dmPaperSize = DMPAPER_USER;
  mode->dmPaperWidth = static_cast<short>(shortSide * 254.0 / 72.0 + 0.5);
  mode->dmPaperLength = static_cast<short>(longSide * 254.0 / 72.0 + 0.5);
  mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  return ResetDCW(m_hDC->hdc, mode) ? 1 : -1;
}

int CDC::StartPage() {
  if (m_hDC == nullptr || !m_hDC->inDoc || m_hDC->inPage) return -1;
  if (::StartPage(m_hDC->hdc) <= 0) return -1;
  ++m_hDC->pagesStarted;
  m_hDC->inPage = true;
  SetPointUnits(m_hDC->hdc);
  return 1;
}

int CDC::EndPage() {
  if (m_hDC == nullptr || !m_hDC->inPage) return -1;
  m_hDC->inPage = false;
  return ::EndPage(m_hDC->hdc) > 0 ? 1 : -1;
}

int CDC::EndDoc() {
  if (m_hDC == nullptr || !m_hDC->inDoc || m_hDC->inPage) return -1;
  m_hDC->inDoc = false;
  if (m_hDC->pagesStarted == 0) {
    ::AbortDoc(m_hDC->hdc);
    return -1;  // a job without pages is no job
  }
  return ::EndDoc(m_hDC->hdc) > 0 ? 1 : -1;
}

int CDC::AbortDoc() {
  if (m_hDC == nullptr || !m_hDC->inDoc) return -1;
  m_hDC->inDoc = false;
  m_hDC->inPage = false;
  ::AbortDoc(m_hDC->hdc);
  return 1;
}

HDC__* AfxGetGdiDC(HDC hDC) {
  if (hDC == nullptr || hDC->hdc == nullptr) return nullptr;
  if (hDC->printer && !hDC->inPage) return nullptr;
  return hDC->hdc;
}

}  // namespace vestro
