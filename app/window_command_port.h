// The dialog program's side of the commands' port (commands/command_port.h):
// a message is AfxMessageBox, a question AfxMessageBox with OK and Cancel,
// progress the platform's progress window (CProgressDlg).
#pragma once

#include "commands/command_port.h"

namespace vestro {

// The port that shows what the commands report in the program's windows:
// messages through whatever presenter AfxMessageBox has when each is shown
// (the window's, or a test's), progress in a progress window.
[[nodiscard]] CommandPort WindowCommandPort();

}  // namespace vestro
