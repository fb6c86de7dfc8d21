// The print dialog and the printers on Qt Print Support and the system's
// print server.
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/afx_print_dialog.h"
#include "platform/common/port_dialogs.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

// The printer the contexts share, set to the chosen printer and copies.
struct CPrinterChoice {
  // Held by shared pointer because every context made by AfxNewPrinterContext holds this same
  // QPrinter, which stays alive while any of them does.
  std::shared_ptr<QPrinter> printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
};

namespace {

// The dialog on screen, on a printer set to the request's choices; the
// answer is read back from it.
int ShowOnScreen(CPrintDialogRequest& request, QPrinter& printer) {
  // With no printer chosen yet, the dialog opens on the default printer.
  printer.setPrinterName(QString::fromStdString(request.printer.empty() ? request.defaultPrinter
                                                                        : request.printer));
  // From and to of 0 mean no page range, so the dialog starts without one from an earlier use.
  printer.setFromTo(0, 0);
  printer.setCopyCount(request.pd.nCopies);
  QPrintDialog dialog(&printer, AfxWidgetOf(request.owner));
  // Bounds the page numbers the user can enter.
  dialog.setMinMax(request.pd.nMinPage, request.pd.nMaxPage);
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
  // Each PD_NOPAGENUMS, PD_HIDEPRINTTOFILE or PD_NOSELECTION flag withholds its option. Page size
  // and collation are always offered.
  if (!(request.pd.Flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
  if (!(request.pd.Flags & PD_HIDEPRINTTOFILE)) options |= QAbstractPrintDialog::PrintToFile;
  if (!(request.pd.Flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
  options |= QAbstractPrintDialog::PrintCollateCopies;
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  request.printer = printer.printerName().toStdString();
  // A copy count below 1 is raised to 1.
  request.pd.nCopies = static_cast<DWORD>(std::max(1, printer.copyCount()));
  // Only a page range starting above page 0 sets PD_PAGENUMS with its bounds. All pages, a
  // selection or an empty range clears the flag, so it cannot linger from an earlier request.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    request.pd.Flags |= PD_PAGENUMS;
    request.pd.nFromPage = static_cast<DWORD>(printer.fromPage());
    request.pd.nToPage = static_cast<DWORD>(printer.toPage());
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

// Each showing gets a fresh choice. On cancel *choice is left untouched, so a choice made earlier
// survives.
int AfxShowSystemPrintDialog(CPrintDialogRequest& request, std::shared_ptr<CPrinterChoice>* choice) {
  auto shown = std::make_shared<CPrinterChoice>();
  if (ShowOnScreen(request, *shown->printer) != IDOK) return IDCANCEL;
  *choice = std::move(shown);
  return IDOK;
}

// Sets the printer and copy count without showing a dialog, creating the choice first when there
// is none yet.
void AfxPreparePrinterChoice(std::shared_ptr<CPrinterChoice>& choice, const std::string& printer, DWORD copies) {
  if (!choice) choice = std::make_shared<CPrinterChoice>();
  choice->printer->setPrinterName(QString::fromStdString(printer));
  choice->printer->setCopyCount(copies);
}

// The new context shares the choice's printer; the caller owns the returned handle.
HDC AfxNewPrinterContext(const CPrinterChoice& choice, const std::string&) { return new CPaintContext(choice.printer); }

}  // namespace vestro
