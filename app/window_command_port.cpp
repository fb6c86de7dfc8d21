#include "app/window_command_port.h"

#include <memory>

#include "platform/afx_message_box.h"
#include "platform/afx_progress_dlg.h"

namespace vestro {

namespace {

// A command's progress display in the platform's progress window: its
// times, the report's window lines, the stop the user asks for there.
class CWindowProgress final : public ProgressDisplay {
 public:
  explicit CWindowProgress(const char* stopText) : m_window(stopText) {}
  int64_t ShowAfter() const override { return m_window.ShowAfter(); }
  int64_t UpdateInterval() const override { return m_window.UpdateInterval(); }
  bool Update(const ProgressReport& report) override {
    return m_window.Update(report.permille, report.bytesText, report.shareText) != FALSE;
  }

 private:
  CProgressDlg m_window;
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
    return std::make_unique<CWindowProgress>(stopText);
  };
  return port;
}

}  // namespace vestro
