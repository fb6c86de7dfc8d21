// Stopping a running command early: Ctrl-C in vestro-cli, a cancel button
// in a window.
//
// A stop is one process-wide request. The generate and convert commands
// hand it to the TextWriter of their output (TextWriter::StopWhen), so a
// stopped output ends after its last whole unit: a whole line of a problem
// file, a whole drawing of a worksheet. The file is then exactly the
// beginning of the full output. A stopped command closes its files and
// returns without showing a message; the one who asked for the stop knows.
#pragma once

#include <atomic>

namespace vestro {

// Asks the running command, if any, to stop. Safe in a signal handler and
// from any thread. The request stays until ClearStopRequest.
void RequestStop();

// Withdraws the request, before a new command is started.
void ClearStopRequest();

[[nodiscard]] bool StopRequested();

// The request itself, for TextWriter::StopWhen.
[[nodiscard]] const std::atomic<bool>& StopRequest();

// Makes the first Ctrl-C (SIGINT; on Windows Ctrl-C or Ctrl-Break, through
// the console's control handler) request a stop instead of ending the
// process; a second one ends it at once. For vestro-cli, whose commands may
// run for hours. (stop_request_posix.cpp, stop_request_win32.cpp)
void StopOnInterrupt();

// Ends the process as the Ctrl-C whose stop has been carried out would have
// ended it: by SIGINT, or on Windows with STATUS_CONTROL_C_EXIT.
[[noreturn]] void EndAsInterrupted();

}  // namespace vestro
