// CPrintDialog on every system: the request, the presenter a test may put
// in, the default printer and the pages and copies chosen; the port shows
// the system's dialog and keeps its settings of the chosen printer
// (port_dialogs.h).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx_print_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/common/port_dialogs.h"

namespace vestro {

namespace {

CPrintDialogPresenter& Presenter() {
  static CPrintDialogPresenter presenter;
  return presenter;
}

}  // namespace

CPrintDialogPresenter AfxSetPrintDialogPresenter(CPrintDialogPresenter presenter) {
  return std::exchange(Presenter(), std::move(presenter));
}

CPrintDialog::CPrintDialog(BOOL, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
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

// The answer counts only for one of the system's printers; a cancelled or
// refused dialog leaves the previous choice as it was.
INT_PTR CPrintDialog::DoModal() {
  CPrintDialogRequest request;
  request.printers = AfxGetPrinterNames();
  if (request.printers.empty()) return IDCANCEL;
  request.defaultPrinter = AfxGetDefaultPrinterName();
  request.owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  request.pd = m_pd;
  request.printer = m_strDeviceName;
  std::shared_ptr<CPrinterChoice> choice;
  const int result = Presenter() ? Presenter()(request) : AfxShowSystemPrintDialog(request, &choice);
  if (result != IDOK) return IDCANCEL;
  if (std::find(request.printers.begin(), request.printers.end(), request.printer) == request.printers.end())
    return IDCANCEL;
  m_pd = request.pd;
  m_strDeviceName = request.printer;
  AfxPreparePrinterChoice(choice, m_strDeviceName, m_pd.nCopies);
  m_pChoice = std::move(choice);
  return IDOK;
}

HDC CPrintDialog::GetPrinterDC() const {
  return m_pChoice ? AfxNewPrinterContext(*m_pChoice, m_strDeviceName) : nullptr;
}

}  // namespace vestro
