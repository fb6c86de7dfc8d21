// What a port gives the dialogs written once in platform/common/: the
// system's own file and print dialogs. Only the platform's sources include
// this.
#pragma once

#include <memory>
#include <string>

#include "platform/afx_file_dialog.h"
#include "platform/afx_print_dialog.h"

namespace vestro {

// Shows the system's file dialog for request, modal over request.owner;
// on OK fills in request.pathName (UTF-8). IDOK or IDCANCEL.
int AfxShowSystemFileDialog(CFileDialogRequest& request);

// Shows the system's print dialog for request, modal over request.owner;
// on OK fills in request.printer and request.pd, and *choice with the
// system's settings of that printer. IDOK or IDCANCEL.
int AfxShowSystemPrintDialog(CPrintDialogRequest& request, std::shared_ptr<CPrinterChoice>* choice);

// Makes choice ready to print copies on printer: the system dialog's choice
// when that dialog answered, else (choice null) a new one with the
// printer's own settings.
void AfxPreparePrinterChoice(std::shared_ptr<CPrinterChoice>& choice, const std::string& printer, DWORD copies);

// A new printer context for choice on printer; nullptr when the system
// cannot make one.
HDC AfxNewPrinterContext(const CPrinterChoice& choice, const std::string& printer);

}  // namespace vestro
