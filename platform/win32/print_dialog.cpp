// CPrintDialog over the system's print dialog (PrintDlgExW) and its
// printers; its replaceable presenter.
#include <algorithm>

#include "platform/afx_print_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/win32/win32_bridge.h"

#include <objbase.h>
#include <commdlg.h>
#include <winspool.h>

namespace vestro {

struct CPrintDialog::CPrinterState {
  bool chosen = false;
  std::vector<unsigned char> devmode;  // the chosen printer's DEVMODEW
};

namespace {

CPrintDialogPresenter& Presenter() {
  static CPrintDialogPresenter presenter;
  return presenter;
}

// A copy of the DEVMODEW in a global handle, or an empty vector.
std::vector<unsigned char> CopyDevMode(HGLOBAL handle) {
  std::vector<unsigned char> bytes;
  if (handle == nullptr) return bytes;
  if (const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(handle))) {
    const auto* p = reinterpret_cast<const unsigned char*>(mode);
    bytes.assign(p, p + mode->dmSize + mode->dmDriverExtra);
    GlobalUnlock(handle);
  }
  return bytes;
}

std::string DeviceNameOf(HGLOBAL names) {
  std::string name;
  if (const auto* dev = static_cast<const DEVNAMES*>(GlobalLock(names))) {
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
  if (SUCCEEDED(result) && pd.dwResultAction == PD_RESULT_PRINT) {
    request.printer = DeviceNameOf(pd.hDevNames);
    *devmode = CopyDevMode(pd.hDevMode);
    const auto* mode = reinterpret_cast<const DEVMODEW*>(devmode->data());
    request.pd.nCopies = static_cast<DWORD>(devmode->empty() ? 1 : std::max<short>(1, mode->dmCopies));
    if ((pd.Flags & PD_PAGENUMS) && pd.nPageRanges > 0) {
      request.pd.Flags |= PD_PAGENUMS;
      request.pd.nFromPage = range.nFromPage;
      request.pd.nToPage = range.nToPage;
    } else {
      request.pd.Flags &= ~PD_PAGENUMS;
    }
    answer = IDOK;
  }
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  return answer;
}

// The printer's own DEVMODEW, for a printer chosen by a presenter.
std::vector<unsigned char> DefaultDevMode(const std::wstring& printer) {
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

}  // namespace

std::vector<std::string> AfxGetPrinterNames() {
  std::vector<std::string> names;
  ::DWORD needed = 0, count = 0;
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return names;
  std::vector<unsigned char> buffer(needed);
  if (!EnumPrintersW(flags, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
  const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
  for (::DWORD i = 0; i < count; ++i) names.push_back(AfxUtf8(info[i].pPrinterName));
  return names;
}

std::string AfxGetDefaultPrinterName() {
  wchar_t name[512];
  ::DWORD size = static_cast<::DWORD>(std::size(name));
  return GetDefaultPrinterW(name, &size) ? AfxUtf8(name) : std::string();
}

CPrintDialogPresenter AfxSetPrintDialogPresenter(CPrintDialogPresenter presenter) {
  CPrintDialogPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

CPrintDialog::CPrintDialog(BOOL, DWORD dwFlags, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_pState(std::make_unique<CPrinterState>()) {
  m_pd.Flags = dwFlags;
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::GetDefaults() {
  const std::vector<std::string> names = AfxGetPrinterNames();
  if (names.empty()) return FALSE;
  const std::string marked = AfxGetDefaultPrinterName();
  m_strDeviceName = std::find(names.begin(), names.end(), marked) != names.end() ? marked : names.front();
  return TRUE;
}

INT_PTR CPrintDialog::DoModal() {
  CPrintDialogRequest request;
  request.printers = AfxGetPrinterNames();
  if (request.printers.empty()) return IDCANCEL;
  request.defaultPrinter = AfxGetDefaultPrinterName();
  request.owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  request.pd = m_pd;
  request.printer = m_strDeviceName;
  std::vector<unsigned char> devmode;
  const int result = Presenter() ? Presenter()(request) : ShowOnScreen(request, &devmode);
  if (result != IDOK) return IDCANCEL;
  if (std::find(request.printers.begin(), request.printers.end(), request.printer) == request.printers.end())
    return IDCANCEL;
  m_pd = request.pd;
  m_strDeviceName = request.printer;
  if (devmode.empty()) devmode = DefaultDevMode(AfxWide(m_strDeviceName));
  if (!devmode.empty()) {
    auto* mode = reinterpret_cast<DEVMODEW*>(devmode.data());
    mode->dmFields |= DM_COPIES;
    mode->dmCopies = static_cast<short>(m_pd.nCopies);
  }
  m_pState->devmode = std::move(devmode);
  m_pState->chosen = true;
  return IDOK;
}

HDC CPrintDialog::GetPrinterDC() const {
  if (!m_pState->chosen) return nullptr;
  const std::wstring name = AfxWide(m_strDeviceName);
  const auto* mode = m_pState->devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(m_pState->devmode.data());
  ::HDC hdc = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, mode);
  if (hdc == nullptr) return nullptr;
  auto* context = new CPaintContext;
  context->hdc = hdc;
  context->printer = true;
  context->devmode = m_pState->devmode;
  return context;
}

}  // namespace vestro
