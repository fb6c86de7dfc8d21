#include "commands/command_progress.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "commands/messages.h"
#include "commands/output_size.h"
#include "commands/stop_request.h"

namespace vestro {

int64_t MonotonicNow() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

CCommandProgress::CCommandProgress(std::function<int(uint64_t)> share, ProgressClock clock, ProgressUnit unit)
    : m_share(std::move(share)),
      m_clock(clock),
      m_unit(unit),
      m_pDisplay(CreateProgressDisplay(MessageText(CommandMessage::kStopButton))) {
  m_start = m_clock();
  // With no display nothing is ever due.
  m_due = m_pDisplay ? m_start + m_pDisplay->ShowAfter() : INT64_MAX;
}

CCommandProgress::~CCommandProgress() = default;

void CCommandProgress::Watch(TextWriter& writer) {
  if (m_pDisplay) writer.SetObserver(this);
}

// The one clock read is all a block costs until the display is due.
void CCommandProgress::OnBlockWritten(uint64_t bytesWritten) {
  const int64_t now = m_clock();
  if (now < m_due) return;
  m_due = now + m_pDisplay->UpdateInterval();

  const int permille = m_share ? m_share(bytesWritten) : -1;
  const double seconds = static_cast<double>(now - m_start) / 1e9;
  const std::string bytes = FormatSize(bytesWritten);
  // A display that shows at once may be due before any time has passed:
  // there is no rate to tell yet. A rate over a few nanoseconds is held
  // below what a uint64_t can take.
  std::string rate = "-";
  if (seconds > 0)
    rate = FormatSize(static_cast<uint64_t>(std::min(static_cast<double>(bytesWritten) / seconds, 1e18)));
  std::string share = "-";
  std::string left = "-";
  if (permille >= 0) {
    share = std::to_string(permille / 10) + "%";
    if (permille > 0) left = FormatDuration(seconds * (1000 - permille) / permille);
  }
  ProgressReport report;
  report.permille = permille;
  report.shareText = FormatMessageText(CommandMessage::kProgressShare, {share});
  if (m_unit == ProgressUnit::kPages) {
    report.bytesText = FormatMessageText(CommandMessage::kProgressPages, {std::to_string(bytesWritten)});
    report.lineText = report.bytesText + "、" + report.shareText;
  } else {
    report.bytesText = FormatMessageText(CommandMessage::kProgressBytes, {bytes});
    report.lineText = FormatMessageText(CommandMessage::kProgressLine, {bytes, rate, share, left});
  }
  if (m_pDisplay->Update(report)) RequestStop();
}

}  // namespace vestro
