// The dialog program's composition root: the one place that puts its parts
// together. The platform runs the loop it is given (AfxWinMain); what the
// program shows its messages, progress and sheets with is installed here.
#pragma once

namespace vestro {

// Installs the program's resources, the window's message box and progress
// window, the commands' port onto them (app/window_command_port.h), and
// this system's sheet exporter on the platform's device contexts (on
// Windows with the sheet's fonts loaded from beside the program). Called
// once, before AfxWinMain; the GUI tests call it as the program does.
void InstallVestroProgram();

}  // namespace vestro
