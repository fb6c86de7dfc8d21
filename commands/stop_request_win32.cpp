// Ctrl-C and Ctrl-Break on Windows: the console's control handler.
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "commands/stop_request.h"

namespace vestro {
namespace {

std::atomic<bool> g_bInterrupted{false};

// Runs on a thread of its own that the system starts for the event. The
// first Ctrl-C or Ctrl-Break is taken as a stop request; the next one is
// left to the default handler, which ends the process at once.
BOOL WINAPI OnConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (g_bInterrupted.exchange(true)) return FALSE;
  RequestStop();
  return TRUE;
}

}  // namespace

void StopOnInterrupt() { (void)SetConsoleCtrlHandler(OnConsoleControl, TRUE); }

void EndAsInterrupted() {
  std::fflush(nullptr);
  // The status of a process that Ctrl-C ended.
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace vestro
