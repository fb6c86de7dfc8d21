#include "cli/sheet_program.h"
#include "commands/sheet_command.h"
#include "commands/stop_request.h"
#include "commands/system_seed.h"
#include "sheet/win32/gdi_sheet_exporter.h"
#include "sheet/win32/sheet_gdi_fonts.h"

namespace vestro {

bool HasSheetProgram() { return true; }

CommandResult RunSheetCommand(const CliRequest& request, char*[]) {
  LoadSheetFontsBesideProgram();
  UseGdiSheetExporter();
  SheetRequest sheet = request.sheet;
  if (request.settings.m_strInputFile.empty() && !request.hasSeed) sheet.seed = SystemSeed();
  // Ctrl-C ends the PDF after a whole page, a complete document.
  StopOnInterrupt();
  return RunSheet(request.settings, sheet);
}

}  // namespace vestro
