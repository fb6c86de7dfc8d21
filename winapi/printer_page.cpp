/*
 * Wraps Win32 printing calls. It reads a printer's device mode as a DEVMODEW byte buffer and sets
 * that buffer's paper to a custom size given in points. It also scales a printer DC so drawing
 * coordinates count fractions of a point from the paper's corner. SetDeviceModePaper edits buffers
 * of the form PrinterDeviceMode returns.
 */
#include "winapi/printer_page.h"

#include <windows.h>
#include <winspool.h>

namespace vestro {

std::vector<unsigned char> PrinterDeviceMode(const std::wstring& printer) {
  std::vector<unsigned char> bytes;
  HANDLE handle = nullptr;
  // A printer that cannot be opened yields an empty buffer.
  if (!OpenPrinterW(const_cast<wchar_t*>(printer.c_str()), &handle, nullptr)) return bytes;
  // Called with no output buffer and mode 0, this returns the bytes needed. That size includes
  // driver data past the DEVMODEW struct, which is why a byte vector holds it.
  const LONG size = DocumentPropertiesW(nullptr, handle, const_cast<wchar_t*>(printer.c_str()), nullptr, nullptr, 0);
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    // A failed fill clears the buffer, so callers only ever see a full mode or an empty one.
    if (DocumentPropertiesW(nullptr, handle, const_cast<wchar_t*>(printer.c_str()),
                            reinterpret_cast<DEVMODEW*>(bytes.data()), nullptr, DM_OUT_BUFFER) != IDOK)
      bytes.clear();
  }
  ClosePrinter(handle);
  return bytes;
}

// Precondition: mode holds a complete DEVMODEW, such as a non-empty result of PrinterDeviceMode.
void SetDeviceModePaper(std::vector<unsigned char>& mode, double width, double height) {
  auto* devmode = reinterpret_cast<DEVMODEW*>(mode.data());
  const bool landscape = width > height;
  // The short side always goes to width and the long side to length, while the orientation carries
  // the turn. 792 x 612 points becomes width 2159, length 2794, landscape.
  const double shortSide = landscape ? height : width, longSide = landscape ? width : height;
  devmode->dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_ORIENTATION;
  devmode->dmPaperSize = DMPAPER_USER;
  // There are 72 points and 254 tenths of a millimetre to an inch, and adding 0.5 before
  // truncating rounds. 612 points gives 2159.5, stored as 2159.
  devmode->dmPaperWidth = static_cast<short>(shortSide * 254.0 / 72.0 + 0.5);
  devmode->dmPaperLength = static_cast<short>(longSide * 254.0 / 72.0 + 0.5);
  devmode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

void SetPagePointUnits(HDC dc, int unitsPerPoint) {
  // Advanced mode must be on before SetWorldTransform takes effect.
  SetGraphicsMode(dc, GM_ADVANCED);
  // Device pixels per point, divided by the units per point: at 600 dpi with 20 units, each unit
  // is about 0.417 pixels.
  const double sx = GetDeviceCaps(dc, LOGPIXELSX) / 72.0 / unitsPerPoint;
  const double sy = GetDeviceCaps(dc, LOGPIXELSY) / 72.0 / unitsPerPoint;
  const XFORM form{static_cast<FLOAT>(sx), 0, 0, static_cast<FLOAT>(sy),
                   -static_cast<FLOAT>(GetDeviceCaps(dc, PHYSICALOFFSETX)),
                   -static_cast<FLOAT>(GetDeviceCaps(dc, PHYSICALOFFSETY))};
  SetWorldTransform(dc, &form);
}

}  // namespace vestro
