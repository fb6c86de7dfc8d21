#include "commands/stop_request.h"

namespace vestro {
namespace {

// Lock-free, so that a signal handler (or Windows' control handler thread)
// may set it.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> g_stopRequest{false};

}  // namespace

void RequestStop() { g_stopRequest.store(true, std::memory_order_relaxed); }

void ClearStopRequest() { g_stopRequest.store(false, std::memory_order_relaxed); }

bool StopRequested() { return g_stopRequest.load(std::memory_order_relaxed); }

const std::atomic<bool>& StopRequest() { return g_stopRequest; }

}  // namespace vestro
