// CPrintDialog over Qt Print Support and the system's print server.
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

#include "platform/afx_print_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

struct CPrintDialog::CPrinterState {
  std::shared_ptr<QPrinter> printer;
};

namespace {

CPrintDialogPresenter& Presenter() {
  static CPrintDialogPresenter presenter;
  return presenter;
}

// The dialog on screen, on a printer set to the request's choices; the
// answer is read back from it.
int ShowOnScreen(CPrintDialogRequest& request, QPrinter& printer) {
  printer.setPrinterName(QString::fromStdString(request.printer.empty() ? request.defaultPrinter
                                                                        : request.printer));
  printer.setFromTo(0, 0);
  printer.setCopyCount(request.pd.nCopies);
  QPrintDialog dialog(&printer, AfxWidgetOf(request.owner));
  dialog.setMinMax(request.pd.nMinPage, request.pd.nMaxPage);
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
  if (!(request.pd.Flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
  if (!(request.pd.Flags & PD_HIDEPRINTTOFILE)) options |= QAbstractPrintDialog::PrintToFile;
  if (!(request.pd.Flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
  options |= QAbstractPrintDialog::PrintCollateCopies;
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  request.printer = printer.printerName().toStdString();
  request.pd.nCopies = static_cast<WORD>(std::max(1, printer.copyCount()));
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    request.pd.Flags |= PD_PAGENUMS;
    request.pd.nFromPage = static_cast<WORD>(printer.fromPage());
    request.pd.nToPage = static_cast<WORD>(printer.toPage());
  } else {
    request.pd.Flags &= ~PD_PAGENUMS;
  }
  return IDOK;
}

}  // namespace

std::vector<std::string> AfxGetPrinterNames() {
  AfxEnsureWindowSystem();
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

std::string AfxGetDefaultPrinterName() {
  AfxEnsureWindowSystem();
  return QPrinterInfo::defaultPrinterName().toStdString();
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
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  const int result = Presenter() ? Presenter()(request) : ShowOnScreen(request, *printer);
  if (result != IDOK) return IDCANCEL;
  if (std::find(request.printers.begin(), request.printers.end(), request.printer) == request.printers.end())
    return IDCANCEL;
  m_pd = request.pd;
  m_strDeviceName = request.printer;
  printer->setPrinterName(QString::fromStdString(m_strDeviceName));
  printer->setCopyCount(m_pd.nCopies);
  m_pState->printer = std::move(printer);
  return IDOK;
}

HDC CPrintDialog::GetPrinterDC() const {
  if (!m_pState->printer) return nullptr;
  return new CPaintContext(m_pState->printer);
}

}  // namespace vestro
