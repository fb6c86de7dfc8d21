// The print dialog and the printers on Win32: the system's dialog
// (PrintDlgExW), the printers of the spooler and the DEVMODEW a printer
// context prints with.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx_print_dialog.h"
#include "platform/common/port_dialogs.h"
#include "platform/win32/win32_bridge.h"
#include "winapi/printer_page.h"

#include <objbase.h>
#include <commdlg.h>
#include <winspool.h>

namespace vestro {

// Shared between the print dialog and the printer context made from it; an empty devmode makes
// AfxNewPrinterContext pass no DEVMODEW.
struct CPrinterChoice {
  std::vector<unsigned char> devmode;  // the chosen printer's DEVMODEW
};

namespace {

// A copy of the DEVMODEW in a global handle, or an empty vector.
std::vector<unsigned char> CopyDevMode(HGLOBAL handle) {
  std::vector<unsigned char> bytes;
  if (handle == nullptr) return bytes;
  if (const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(handle))) {
    const auto* p = reinterpret_cast<const unsigned char*>(mode);
    // The copy spans the public fields (dmSize) and the driver's private bytes (dmDriverExtra)
    // that follow them.
    bytes.assign(p, p + mode->dmSize + mode->dmDriverExtra);
    GlobalUnlock(handle);
  }
  return bytes;
}

std::string DeviceNameOf(HGLOBAL names) {
  std::string name;
  if (const auto* dev = static_cast<const DEVNAMES*>(GlobalLock(names))) {
    // wDeviceOffset counts characters from the start of DEVNAMES, so the pointer is cast to
    // wchar_t before the offset is added.
    name = AfxUtf8(reinterpret_cast<const wchar_t*>(dev) + dev->wDeviceOffset);
    GlobalUnlock(names);
  }
  return name;
}

// The system's dialog; the answer is read back from it.
int ShowOnScreen(CPrintDialogRequest& request, std::vector<unsigned char>* devmode) {
  PRINTDLGEXW pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = AfxHwndOf(request.owner);
  // With this flag the dialog reports copies in the DEVMODEW, which is why nCopies is read back
  // from dmCopies below.
  pd.Flags = request.pd.Flags | PD_USEDEVMODECOPIESANDCOLLATE;
  PRINTPAGERANGE range{request.pd.nFromPage, request.pd.nToPage};
  pd.nPageRanges = 0;
  pd.nMaxPageRanges = 1;
  pd.lpPageRanges = &range;
  pd.nMinPage = request.pd.nMinPage;
  pd.nMaxPage = request.pd.nMaxPage;
  pd.nCopies = request.pd.nCopies;
  pd.nStartPage = START_PAGE_GENERAL;
  const HRESULT result = PrintDlgExW(&pd);
  int answer = IDCANCEL;
  // PrintDlgExW can succeed with a cancel or apply action, so only an actual print counts as IDOK.
  if (SUCCEEDED(result) && pd.dwResultAction == PD_RESULT_PRINT) {
    request.printer = DeviceNameOf(pd.hDevNames);
    *devmode = CopyDevMode(pd.hDevMode);
    const auto* mode = reinterpret_cast<const DEVMODEW*>(devmode->data());
    // The count is one copy when no DEVMODEW came back, and never fewer than one otherwise.
    request.pd.nCopies = static_cast<DWORD>(devmode->empty() ? 1 : std::max<short>(1, mode->dmCopies));
    // The range is taken only when the user chose pages and the dialog filled it; otherwise
    // PD_PAGENUMS is cleared.
    if ((pd.Flags & PD_PAGENUMS) && pd.nPageRanges > 0) {
      request.pd.Flags |= PD_PAGENUMS;
      request.pd.nFromPage = range.nFromPage;
      request.pd.nToPage = range.nToPage;
    } else {
      request.pd.Flags &= ~PD_PAGENUMS;
    }
    answer = IDOK;
  }
  // Both handles are freed whatever the answer, since what is needed has already been copied out.
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  return answer;
}

}  // namespace

std::vector<std::string> AfxGetPrinterNames() {
  std::vector<std::string> names;
  ::DWORD needed = 0, count = 0;
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  // The first call, with no buffer, only reports the size needed; a size of zero means there are
  // no printers to list.
  EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return names;
  std::vector<unsigned char> buffer(needed);
  if (!EnumPrintersW(flags, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
  const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
  // The names point into buffer, so each one is converted before buffer is freed.
  for (::DWORD i = 0; i < count; ++i) names.push_back(AfxUtf8(info[i].pPrinterName));
  return names;
}

std::string AfxGetDefaultPrinterName() {
  wchar_t name[512];
  ::DWORD size = static_cast<::DWORD>(std::size(name));
  // The result is empty when there is no default printer or its name does not fit in 512
  // characters.
  return GetDefaultPrinterW(name, &size) ? AfxUtf8(name) : std::string();
}

int AfxShowSystemPrintDialog(CPrintDialogRequest& request, std::shared_ptr<CPrinterChoice>* choice) {
  auto shown = std::make_shared<CPrinterChoice>();
  // On cancel, *choice is left as it was.
  if (ShowOnScreen(request, &shown->devmode) != IDOK) return IDCANCEL;
  *choice = std::move(shown);
  return IDOK;
}

// A printer the dialog gave no DEVMODEW for prints with its own.
void AfxPreparePrinterChoice(std::shared_ptr<CPrinterChoice>& choice, const std::string& printer, DWORD copies) {
  // A missing choice is created, and an empty DEVMODEW is filled from the printer's own before
  // copies are set into it.
  if (!choice) choice = std::make_shared<CPrinterChoice>();
  std::vector<unsigned char>& devmode = choice->devmode;
  if (devmode.empty()) devmode = PrinterDeviceMode(AfxWide(printer));
  if (!devmode.empty()) {
    auto* mode = reinterpret_cast<DEVMODEW*>(devmode.data());
    mode->dmFields |= DM_COPIES;
    mode->dmCopies = static_cast<short>(copies);
  }
}

HDC AfxNewPrinterContext(const CPrinterChoice& choice, const std::string& printer) {
  const std::wstring name = AfxWide(printer);
  const auto* mode = choice.devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(choice.devmode.data());
  ::HDC hdc = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, mode);
  if (hdc == nullptr) return nullptr;
  // The returned handle is a new CPaintContext that wraps the system context and keeps its own
  // copy of the DEVMODEW; the caller takes ownership.
  auto* context = new CPaintContext;
  context->hdc = hdc;
  context->printer = true;
  context->devmode = choice.devmode;
  return context;
}

}  // namespace vestro
