// A command's side of its progress display: told of each block its output
// takes, it reads the clock, and only when the display is due does it work
// out the figures and show them; a stop the user asks for there becomes the
// command's stop request (commands/stop_request.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/text_stream.h"
#include "commands/command_port.h"

namespace vestro {

// Nanoseconds of the monotonic clock.
[[nodiscard]] int64_t MonotonicNow();

// A clock of nanoseconds that never goes back: MonotonicNow, or a test's.
using ProgressClock = int64_t (*)();

// What a command's blocks count: bytes written, or pages sent to a printer.
enum class ProgressUnit { kBytes, kPages };

class CCommandProgress final : public WriteObserver {
 public:
  // share: the share done after this many bytes written, in thousandths
  // (0..1000), or -1 when it is not known (share may be empty). The display
  // comes from the command port (CreateProgressDisplay); with none, nothing is watched.
  // clock is read once at the start and once a block.
  explicit CCommandProgress(std::function<int(uint64_t bytesWritten)> share,
                            ProgressClock clock = MonotonicNow, ProgressUnit unit = ProgressUnit::kBytes);
  CCommandProgress(const CCommandProgress&) = delete;
  CCommandProgress& operator=(const CCommandProgress&) = delete;
  // The display disappears.
  ~CCommandProgress() override;

  // Makes writer report its blocks here (nothing when there is no display).
  void Watch(TextWriter& writer);

  // A command may also call it itself, at the end of each unit of its
  // work; with no display it does nothing.
  void OnBlockWritten(uint64_t bytesWritten) override;

 private:
  std::function<int(uint64_t)> m_share;
  ProgressClock m_clock;
  ProgressUnit m_unit;
  std::unique_ptr<ProgressDisplay> m_pDisplay;
  int64_t m_start = 0;
  int64_t m_due = 0;  // the clock reading at which the display is next due
};

}  // namespace vestro
