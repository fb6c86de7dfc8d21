// A laid-out sheet as a PDF file on Windows: the pages printed by the GDI
// painter to the system's "Microsoft Print to PDF" printer with a file of
// our own as its output, which embeds the fonts with their text; the file
// is then copied to the command's sink.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/text_stream.h"
#include "sheet/win32/sheet_pdf_printer.h"
#include "sheet/win32/sheet_gdi_fonts.h"
#include "sheet/win32/sheet_gdi_painter.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <winspool.h>

namespace vestro {

namespace {

constexpr int kUnitsPerPoint = 100;

// The printer that makes the PDF. VESTRO_TEST_PDF_PRINTER names another,
// for tests on systems that have no such printer (Wine prints PostScript
// to the file through its own driver).
std::wstring PdfPrinterName() {
  if (const wchar_t* name = _wgetenv(L"VESTRO_TEST_PDF_PRINTER"); name != nullptr && *name != 0) return name;
  return L"Microsoft Print to PDF";
}

// The printer's DEVMODEW, empty when the printer is not installed.
std::vector<unsigned char> PrinterMode(const std::wstring& printer) {
  std::vector<unsigned char> bytes;
  HANDLE handle = nullptr;
  if (!OpenPrinterW(const_cast<wchar_t*>(printer.c_str()), &handle, nullptr)) return bytes;
  const LONG size = DocumentPropertiesW(nullptr, handle, const_cast<wchar_t*>(printer.c_str()), nullptr, nullptr, 0);
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    if (DocumentPropertiesW(nullptr, handle, const_cast<wchar_t*>(printer.c_str()),
                            reinterpret_cast<DEVMODEW*>(bytes.data()), nullptr, DM_OUT_BUFFER) != IDOK)
      bytes.clear();
  }
  ClosePrinter(handle);
  return bytes;
}

// The page's paper, in tenths of a millimetre, turned for landscape.
void SetPaper(DEVMODEW* mode, const SheetPage& page) {
  const bool landscape = page.width > page.height;
  const double shortSide = landscape ? page.height : page.width, longSide = landscape ? page.width : page.height;
  mode->dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_ORIENTATION;
  mode->dmPaperSize = DMPAPER_USER;
  mode->dmPaperWidth = static_cast<short>(shortSide * 254.0 / 72.0 + 0.5);
  mode->dmPaperLength = static_cast<short>(longSide * 254.0 / 72.0 + 0.5);
  mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

void SetPointUnits(HDC dc) {
  SetGraphicsMode(dc, GM_ADVANCED);
  const XFORM form{static_cast<FLOAT>(GetDeviceCaps(dc, LOGPIXELSX) / 72.0 / kUnitsPerPoint), 0, 0,
                   static_cast<FLOAT>(GetDeviceCaps(dc, LOGPIXELSY) / 72.0 / kUnitsPerPoint),
                   -static_cast<FLOAT>(GetDeviceCaps(dc, PHYSICALOFFSETX)),
                   -static_cast<FLOAT>(GetDeviceCaps(dc, PHYSICALOFFSETY))};
  SetWorldTransform(dc, &form);
}

// Prints the pages to path. False when the printer is missing or refused.
bool PrintPages(const std::wstring& printer, const std::wstring& path, const SheetLayout& layout,
                std::string_view title, const SheetPageDone& pageDone) {
  std::vector<unsigned char> modeBytes = PrinterMode(printer);
  if (modeBytes.empty()) return false;
  auto* mode = reinterpret_cast<DEVMODEW*>(modeBytes.data());
  SetPaper(mode, layout.pages.front());
  HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, mode);
  if (dc == nullptr) return false;
  const std::wstring name = SheetWide(title);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  info.lpszOutput = path.c_str();
  bool ok = StartDocW(dc, &info) > 0;
  for (size_t k = 0; ok && k < layout.pages.size(); ++k) {
    if (k > 0) {
      SetPaper(mode, layout.pages[k]);
      ok = ResetDCW(dc, mode) != nullptr;
    }
    if (!ok || StartPage(dc) <= 0) {
      ok = false;
      break;
    }
    SetPointUnits(dc);
    PaintSheetPageGdi(dc, layout.pages[k], kUnitsPerPoint);
    ok = EndPage(dc) > 0;
    if (ok && pageDone && !pageDone(k + 1)) break;
  }
  if (ok) {
    ok = EndDoc(dc) > 0;
  } else {
    AbortDoc(dc);
  }
  DeleteDC(dc);
  return ok;
}

}  // namespace

bool SheetPdfPrinterAvailable() { return !PrinterMode(PdfPrinterName()).empty(); }

bool WriteSheetPdfByPrinter(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                   const SheetPageDone& pageDone) {
  if (layout.pages.empty()) return false;
  wchar_t folder[MAX_PATH + 1], path[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"vst", 0, path) == 0) return false;
  bool ok = PrintPages(PdfPrinterName(), path, layout, title, pageDone);
  if (ok) {
    FILE* file = _wfopen(path, L"rb");
    ok = file != nullptr;
    char buffer[1 << 16];
    while (ok) {
      const size_t n = std::fread(buffer, 1, sizeof buffer, file);
      if (n == 0) break;
      ok = sink.Write(buffer, n);
    }
    if (file != nullptr) ok = !std::ferror(file) && std::fclose(file) == 0 && ok;
  }
  DeleteFileW(path);
  return ok;
}

}  // namespace vestro
