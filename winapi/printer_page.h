// A printer's device mode and the units of its pages, for every layer that
// prints on Windows: the platform's printer contexts and the sheet's PDF
// printer. Windows only; includes nothing of ours and no system header
// (the system's context type is named, never defined).
#pragma once

#include <string>
#include <vector>

struct HDC__;

namespace vestro {

// The printer's own device mode (a DEVMODEW, as bytes); empty when the
// printer is not installed.
[[nodiscard]] std::vector<unsigned char> PrinterDeviceMode(const std::wstring& printer);

// Sets the paper of a device mode (DEVMODEW bytes) to a custom paper of
// width x height points, in the tenths of a millimetre the printer takes,
// turned for landscape when it is wider than high.
void SetDeviceModePaper(std::vector<unsigned char>& mode, double width, double height);

// Makes a printer page's logical units unitsPerPoint to a point from the
// paper's corner, whatever the printer's resolution and unprintable edge.
void SetPagePointUnits(HDC__* dc, int unitsPerPoint);

}  // namespace vestro
