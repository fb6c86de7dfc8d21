// Device contexts on Win32: the printer document's steps on the system's
// printer context, and the context behind a CDC for the GDI painter.
#include "platform/afx_dc.h"
#include "platform/afx_gdi.h"
#include "platform/common/port_dc.h"
#include "platform/win32/win32_bridge.h"
#include "winapi/printer_page.h"

namespace vestro {

CPrintDocument* AfxPrinterDocument(HDC hDC) { return hDC->printer ? hDC : nullptr; }

bool AfxSystemStartDoc(HDC hDC, const char* docName) {
  const std::wstring name = AfxWide(docName);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  info.lpszOutput = hDC->output.empty() ? nullptr : hDC->output.c_str();
  return ::StartDocW(hDC->hdc, &info) > 0;
}

// The printer's context is reset to a custom paper of that size.
bool AfxSystemSetPaperSize(HDC hDC, CPageSize size) {
  if (hDC->devmode.empty()) return true;
  SetDeviceModePaper(hDC->devmode, size.cx, size.cy);
  return ResetDCW(hDC->hdc, reinterpret_cast<const DEVMODEW*>(hDC->devmode.data())) != nullptr;
}

bool AfxSystemStartPage(HDC hDC) {
  if (::StartPage(hDC->hdc) <= 0) return false;
  // Logical units are hundredths of a point from the paper's corner.
  SetPagePointUnits(hDC->hdc, kGdiUnitsPerPoint);
  return true;
}

bool AfxSystemEndPage(HDC hDC) { return ::EndPage(hDC->hdc) > 0; }

bool AfxSystemEndDoc(HDC hDC) { return ::EndDoc(hDC->hdc) > 0; }

void AfxSystemAbortDoc(HDC hDC) { ::AbortDoc(hDC->hdc); }

void AfxDeleteContext(HDC hDC) {
  if (hDC->printer && hDC->hdc) ::DeleteDC(hDC->hdc);
  delete hDC;
}

HDC__* AfxGetGdiDC(HDC hDC) {
  if (hDC == nullptr || hDC->hdc == nullptr) return nullptr;
  if (hDC->printer && !hDC->inPage) return nullptr;
  return hDC->hdc;
}

}  // namespace vestro
