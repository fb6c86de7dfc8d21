// The dialog platform's progress window (vestro_platform). A long command
// runs on the program's one thread and tells the window, at most every
// UpdateInterval once ShowAfter has passed, how far it has come; the
// program adapts it to what its commands call (app/window_command_port.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/afx_dialog.h"

namespace vestro {

// The progress window: a dialog of the platform's own template, captioned
// with the application's name, owned by the main form and modal over it,
// with a bar, the bytes written, the share done and a stop button (IDCANCEL;
// Escape and the close box press it too). It appears at its first Update
// and lets the window system handle pending events at each one, so it
// repaints and its button works while the command runs on the same thread.
// It disappears when it is destroyed.
class CProgressDlg final : public CDialogEx {
 public:
  static constexpr UINT IDD = 30100;
  static constexpr int IDC_BAR = 30101;
  static constexpr int IDC_BYTES = 30102;
  static constexpr int IDC_SHARE = 30103;

  explicit CProgressDlg(const char* stopText);
  ~CProgressDlg() override;

  // How long a command runs before the window appears, and how often it is
  // updated after that, in nanoseconds.
  int64_t ShowAfter() const;       // 0.5 s
  int64_t UpdateInterval() const;  // 50 ms
  // Shows the bytes written and the share done (UTF-8), the bar at permille
  // thousandths (-1: not known). TRUE when the user asked the command to
  // stop.
  BOOL Update(int permille, const std::string& bytesText, const std::string& shareText);

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  std::string m_strStop;
  BOOL m_bStopRequested = FALSE;
};

}  // namespace vestro
