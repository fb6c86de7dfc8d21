// What a port gives the dialogs written once in platform/common/: the
// system's own file dialog. Only the platform's sources include this.
#pragma once

#include "platform/afx_file_dialog.h"

namespace vestro {

// Shows the system's file dialog for request, modal over request.owner;
// on OK fills in request.pathName (UTF-8). IDOK or IDCANCEL.
int AfxShowSystemFileDialog(CFileDialogRequest& request);

}  // namespace vestro
