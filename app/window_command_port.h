// The dialog program's side of the commands' port (commands/command_port.h):
// a message is AfxMessageBox, a question AfxMessageBox with OK and Cancel,
// progress the platform's progress display.
#pragma once

#include "commands/command_port.h"

namespace vestro {

// The port that shows what the commands report in the program's windows,
// through whatever presenter and progress factory the platform has
// installed when each is shown (the window's, or a test's).
[[nodiscard]] CommandPort WindowCommandPort();

}  // namespace vestro
