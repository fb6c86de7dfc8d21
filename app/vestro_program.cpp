/*
 * Wires the dialog program's parts together before main hands control to AfxWinMain: first the
 * resource table, then the window presenters and the window command port. Last comes the sheet
 * exporter for the platform; on Windows it is set up after the sheet fonts beside the program are
 * loaded.
 */
#include "app/vestro_program.h"

#include "app/res/resource.h"
#include "app/window_command_port.h"
#include "commands/command_port.h"
#include "platform/afx_resources.h"
#include "platform/afx_winapp.h"
#ifdef _WIN32
#include "sheet/win32/gdi_sheet_exporter.h"
#include "sheet/win32/sheet_gdi_fonts.h"
#else
#include "sheet/qt/qt_sheet_exporter.h"
#endif

namespace vestro {

void InstallVestroProgram() {
  AfxSetResourceTable(&VestroResources());
  AfxUseWindowPresenters();
  (void)SetCommandPort(WindowCommandPort());
#ifdef _WIN32
  LoadSheetFontsBesideProgram();
  UseGdiWindowSheetExporter();
#else
  UseQtWindowSheetExporter();
#endif
}

}  // namespace vestro
