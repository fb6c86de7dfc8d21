// The dialog platform's progress display (vestro_platform).
#pragma once

#include <string>

#include "platform/afx_dialog.h"
#include "platform/afx_progress.h"

namespace vestro {

// The progress window: a dialog of the platform's own template, captioned
// with the application's name, owned by the main form and modal over it,
// with a bar, the bytes written, the share done and a stop button (IDCANCEL;
// Escape and the close box press it too). It appears at its first Update
// and lets the window system handle pending events at each one, so it
// repaints and its button works while the command runs on the same thread.
class CProgressDlg final : public CDialogEx, public CProgressDisplay {
 public:
  static constexpr UINT IDD = 30100;
  static constexpr int IDC_BAR = 30101;
  static constexpr int IDC_BYTES = 30102;
  static constexpr int IDC_SHARE = 30103;

  explicit CProgressDlg(const char* stopText);
  ~CProgressDlg() override;

  int64_t ShowAfter() const override;       // 0.5 s
  int64_t UpdateInterval() const override;  // 50 ms
  BOOL Update(const CProgressReport& report) override;

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  std::string m_strStop;
  BOOL m_bStopRequested = FALSE;
};

}  // namespace vestro
