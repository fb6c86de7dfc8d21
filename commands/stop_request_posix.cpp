// Ctrl-C on POSIX systems: SIGINT.
#include <signal.h>
#include <stdlib.h>

#include "commands/stop_request.h"

namespace vestro {
namespace {

void OnInterrupt(int) { RequestStop(); }

}  // namespace

void StopOnInterrupt() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  // The handler is reset when it runs, so the second Ctrl-C ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigemptyset(&action.sa_mask);
  (void)sigaction(SIGINT, &action, nullptr);
}

void EndAsInterrupted() {
  (void)signal(SIGINT, SIG_DFL);
  (void)raise(SIGINT);
  abort();  // not reached: SIGINT's default action ends the process
}

}  // namespace vestro
