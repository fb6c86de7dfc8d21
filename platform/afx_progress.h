// How a long command shows its progress and how its user stops it. The
// command runs on the program's one thread; its output tells it, once a
// block, how far it has come (engine/text_stream.h, WriteObserver), and the
// display is given that at most every UpdateInterval once ShowAfter has
// passed. The dialog platform shows a progress window over the main form,
// vestro-cli a line on a terminal; tests supply their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/afx_types.h"

namespace vestro {

// What a display shows, formatted by the command layer (UTF-8).
struct CProgressReport {
  int permille = -1;       // share done in thousandths, -1 when not known
  std::string bytesText;   // e.g. "書き込み済み: 1.24 GB"
  std::string shareText;   // e.g. "進み具合: 31%"
  std::string lineText;    // all of it on one line, for a terminal
};

class CProgressDisplay {
 public:
  virtual ~CProgressDisplay() = default;
  // How long a command runs before the display appears, and how often it is
  // updated after that, in nanoseconds.
  virtual int64_t ShowAfter() const = 0;
  virtual int64_t UpdateInterval() const = 0;
  // Shows the report (the first call makes the display appear) and lets
  // the user act on it. TRUE when the user asked the command to stop.
  virtual BOOL Update(const CProgressReport& report) = 0;
};

// Makes the display of a command that starts now, with stopText on its stop
// button; nullptr where there is nothing to show it on.
using CProgressDisplayFactory = std::function<std::unique_ptr<CProgressDisplay>(const char* stopText)>;

// Installs the factory of the program that runs the commands (the dialog
// program's progress window, vestro-cli's terminal line, a test's display)
// and returns the one that was in place.
CProgressDisplayFactory AfxSetProgressDisplayFactory(CProgressDisplayFactory factory);

// The display of the program that runs the commands, for a command that
// starts now, with stopText on its stop button; nullptr where there is
// nothing to show it on (no factory installed, or vestro-cli with no
// terminal on standard error). The display disappears when it is destroyed.
std::unique_ptr<CProgressDisplay> AfxCreateProgressDisplay(const char* stopText);

// The dialog platform's progress window over the main form.
std::unique_ptr<CProgressDisplay> AfxCreateProgressWindow(const char* stopText);

}  // namespace vestro
