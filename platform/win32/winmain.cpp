// The process entry of the dialog program on Win32: a Windows program, its
// arguments as UTF-8; holds the mutex that tells its installer it runs,
// loads the sheet's fonts and puts in its GDI painter, then runs the
// application.
#include <string>
#include <vector>

#include "platform/afx_winapp.h"
#include "platform/win32/running_mutex.h"
#include "platform/win32/win32_bridge.h"
#include "sheet/win32/gdi_sheet_exporter.h"
#include "sheet/win32/sheet_gdi_fonts.h"

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  vestro::HoldRunningMutex();
  int argc = 0;
  wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(vestro::AfxUtf8(wargv[i]));
  LocalFree(wargv);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  vestro::LoadSheetFontsBesideProgram();
  vestro::UseGdiWindowSheetExporter();
  return vestro::AfxWinMain(argc, argv.data());
}
