// A laid-out sheet as a PDF file on Windows: the pages printed by the GDI
// painter to the system's "Microsoft Print to PDF" printer with a file of
// our own as its output, which embeds the fonts with their text; the file
// is then copied to the command's sink.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/text_stream.h"
#include "sheet/win32/sheet_pdf_printer.h"
#include "sheet/win32/sheet_gdi_painter.h"
#include "winapi/printer_page.h"
#include "winapi/utf16.h"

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

// Prints the pages to path. False when the printer is missing or refused.
bool PrintPages(const std::wstring& printer, const std::wstring& path, const SheetLayout& layout,
                std::string_view title, const SheetPageDone& pageDone) {
  std::vector<unsigned char> modeBytes = PrinterDeviceMode(printer);
  if (modeBytes.empty()) return false;
  const auto* mode = reinterpret_cast<const DEVMODEW*>(modeBytes.data());
  SetDeviceModePaper(modeBytes, layout.pages.front().width, layout.pages.front().height);
  HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, mode);
  if (dc == nullptr) return false;
  const std::wstring name = WideText(title);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  info.lpszOutput = path.c_str();
  bool ok = StartDocW(dc, &info) > 0;
  for (size_t k = 0; ok && k < layout.pages.size(); ++k) {
    if (k > 0) {
      SetDeviceModePaper(modeBytes, layout.pages[k].width, layout.pages[k].height);
      ok = ResetDCW(dc, mode) != nullptr;
    }
    if (!ok || StartPage(dc) <= 0) {
      ok = false;
      break;
    }
    SetPagePointUnits(dc, kUnitsPerPoint);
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

bool SheetPdfPrinterAvailable() { return !PrinterDeviceMode(PdfPrinterName()).empty(); }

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
