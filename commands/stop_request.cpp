#include "commands/stop_request.h"

#include <signal.h>
#include <stdlib.h>

namespace vestro {
namespace {

// Lock-free, so that a signal handler may set it.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> g_stopRequest{false};

void OnInterrupt(int) { g_stopRequest.store(true, std::memory_order_relaxed); }

}  // namespace

void RequestStop() { g_stopRequest.store(true, std::memory_order_relaxed); }

void ClearStopRequest() { g_stopRequest.store(false, std::memory_order_relaxed); }

bool StopRequested() { return g_stopRequest.load(std::memory_order_relaxed); }

const std::atomic<bool>& StopRequest() { return g_stopRequest; }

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
