// The process entry of a program built on the dialog platform: a Windows
// program, its arguments as UTF-8.
#include <string>
#include <vector>

#include "platform/afx_winapp.h"
#include "platform/win32/win32_bridge.h"

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(vestro::AfxUtf8(wargv[i]));
  LocalFree(wargv);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return vestro::AfxWinMain(argc, argv.data());
}
