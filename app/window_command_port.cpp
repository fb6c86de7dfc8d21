#include "app/window_command_port.h"

#include <memory>
#include <utility>

#include "platform/afx_message_box.h"
#include "platform/afx_progress.h"

namespace vestro {

namespace {

// A command's progress display on the platform's: the same times, the same
// report, the stop the user asks for there.
class CWindowProgress final : public ProgressDisplay {
 public:
  explicit CWindowProgress(std::unique_ptr<CProgressDisplay> display) : m_pDisplay(std::move(display)) {}
  int64_t ShowAfter() const override { return m_pDisplay->ShowAfter(); }
  int64_t UpdateInterval() const override { return m_pDisplay->UpdateInterval(); }
  bool Update(const ProgressReport& report) override {
    const CProgressReport shown{report.permille, report.bytesText, report.shareText, report.lineText};
    return m_pDisplay->Update(shown) != FALSE;
  }

 private:
  std::unique_ptr<CProgressDisplay> m_pDisplay;
};

}  // namespace

CommandPort WindowCommandPort() {
  CommandPort port;
  port.showMessage = [](const std::string& text, MessageKind kind) {
    (void)AfxMessageBox(text.c_str(),
                        kind == MessageKind::kNotice ? MessageSeverity::kNotice : MessageSeverity::kError);
  };
  port.askToGoOn = [](const std::string& question) {
    return AfxMessageBox(question.c_str(), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
  };
  port.createProgress = [](const char* stopText) -> std::unique_ptr<ProgressDisplay> {
    std::unique_ptr<CProgressDisplay> display = AfxCreateProgressDisplay(stopText);
    if (!display) return nullptr;
    return std::make_unique<CWindowProgress>(std::move(display));
  };
  return port;
}

}  // namespace vestro
