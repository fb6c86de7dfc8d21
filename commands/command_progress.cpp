#include "commands/command_progress.h"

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

CCommandProgress::CCommandProgress(std::function<int(uint64_t)> share)
    : m_share(std::move(share)),
      m_pDisplay(AfxCreateProgressDisplay(MessageText(CommandMessage::kStopButton))) {
  m_start = MonotonicNow();
  // With no display nothing is ever due.
  m_due = m_pDisplay ? m_start + m_pDisplay->ShowAfter() : INT64_MAX;
}

CCommandProgress::~CCommandProgress() = default;

void CCommandProgress::Watch(TextWriter& writer) {
  if (m_pDisplay) writer.SetObserver(this);
}

// The one clock read is all a block costs until the display is due.
void CCommandProgress::OnBlockWritten(uint64_t bytesWritten) {
  const int64_t now = MonotonicNow();
  if (now < m_due) return;
  m_due = now + m_pDisplay->UpdateInterval();

  const int permille = m_share ? m_share(bytesWritten) : -1;
  const double seconds = static_cast<double>(now - m_start) / 1e9;
  const std::string bytes = FormatSize(bytesWritten);
  const std::string rate = FormatSize(static_cast<uint64_t>(static_cast<double>(bytesWritten) / seconds));
  std::string share = "-";
  std::string left = "-";
  if (permille >= 0) {
    share = std::to_string(permille / 10) + "%";
    if (permille > 0) left = FormatDuration(seconds * (1000 - permille) / permille);
  }
  CProgressReport report;
  report.permille = permille;
  report.bytesText = FormatMessageText(CommandMessage::kProgressBytes, {bytes});
  report.shareText = FormatMessageText(CommandMessage::kProgressShare, {share});
  report.lineText = FormatMessageText(CommandMessage::kProgressLine, {bytes, rate, share, left});
  if (m_pDisplay->Update(report)) RequestStop();
}

}  // namespace vestro
