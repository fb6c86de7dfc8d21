// A long command in the form: its progress window, and stopping it there or
// by closing the form. The outputs go into a pipe that the test reads
// slowly, so a command runs as long as a large file would take to write.
#include <chrono>
#include <fstream>
#include <string>

#include "app/res/resource.h"
#include "platform/afx_progress_dlg.h"
#include "tests/app/gui_fixture.h"
#include "tests/support/engine_output.h"
#include "tests/support/slow_fifo.h"

namespace vestro {
namespace {

using namespace std::chrono_literals;

const char kStopped[] = "中止しました。出力ファイルは途中までです。";

// What the progress window showed when it was first seen.
struct ShownWindow {
  bool seen = false;
  std::string caption, bytes, share, button;
  CWnd* owner = nullptr;  // when modal
};

ShownWindow Inspect(CDialogEx& dlg) {
  ShownWindow shown;
  shown.seen = true;
  shown.caption = dlg.GetWindowText();
  shown.bytes = dlg.GetDlgItem(CProgressDlg::IDC_BYTES)->GetWindowText();
  shown.share = dlg.GetDlgItem(CProgressDlg::IDC_SHARE)->GetWindowText();
  shown.button = dlg.GetDlgItem(IDCANCEL)->GetWindowText();
  shown.owner = AfxGetModalOwner(&dlg);
  return shown;
}

// The settings of a problem file of 4 GB, which takes seconds on any disk.
void SetLargeGenerate(CVestroDlg& dlg, const std::string& output) {
  dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("300");
  dlg.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("300");
  dlg.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("9999");
  dlg.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("3");
  AfxClickLeft(dlg.GetDlgItem(IDC_COMPACT));
  dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(output.c_str());
}

void ExpectStartOfGenerated(const std::string& written) {
  ASSERT_GT(written.size(), 0u);
  EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
  EXPECT_EQ(written, GeneratedBeginning(written.size(), 300, 300, 0xFF, 3, 9999, 1).substr(0, written.size()));
}

using FormProgress = GuiTest;

TEST_F(FormProgress, TheWindowAppearsAndItsStopEndsTheProblemFileAfterAWholeLine) {
  for (const ProgressStop& c : kProgressStops) {
    SCOPED_TRACE(c.how);
    m_messages.clear();
    m_dialogsShown.clear();
    SlowFifo fifo(PathOf("problems.csv"), 1 << 16, 2ms);
    CVestroDlg* form = nullptr;
    ShownWindow shown;
    int64_t showAfter = 0;
    OnDialog(CProgressDlg::IDD, [&](CDialogEx& dlg) {
      showAfter = static_cast<CProgressDlg&>(dlg).ShowAfter();
      shown = Inspect(dlg);
      c.stop(dlg);
    });
    RunForm([&](CVestroDlg& dlg) {
      form = &dlg;
      SetLargeGenerate(dlg, PathOf("problems.csv"));
      AfxClickLeft(dlg.GetDlgItem(IDC_GENERATE));
      dlg.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(shown.seen);
    // When it appears is the accounting's, tested on a clock the test turns
    // (tests/commands/command_progress_test.cpp); here the window's delay.
    EXPECT_EQ(showAfter, 500'000'000);
    EXPECT_EQ(shown.caption, AfxGetApp()->m_pszAppName);
    EXPECT_EQ(shown.button, "中止");
    EXPECT_EQ(shown.bytes.rfind("書き込み済み: ", 0), 0u) << shown.bytes;
    EXPECT_EQ(shown.share.rfind("進み具合: ", 0), 0u) << shown.share;
    EXPECT_EQ(shown.owner, form);
    EXPECT_EQ(Texts(m_messages), std::vector<std::string>{kStopped});
    EXPECT_EQ(m_messages[0].owner, form);
    ExpectStartOfGenerated(fifo.Bytes());
  }
}

TEST_F(FormProgress, StoppedWorksheetEndsAfterAWholeProblem) {
  const std::string compact = Generated(30, 30, 0xFF, 9999, 9999, 1);
  const std::string input = PathOf("problems.csv");
  std::ofstream(input, std::ios::binary) << compact;
  SlowFifo fifo(PathOf("worksheet.txt"), 1 << 16, 5ms);
  std::string share;
  OnDialog(CProgressDlg::IDD, [&](CDialogEx& dlg) {
    share = dlg.GetDlgItem(CProgressDlg::IDC_SHARE)->GetWindowText();
    AfxClickLeft(dlg.GetDlgItem(IDCANCEL));
  });
  RunForm([&](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str());
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(PathOf("worksheet.txt").c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_SHOW_ANSWERS));
    AfxClickLeft(dlg.GetDlgItem(IDC_CONVERT));
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{kStopped});
  // The share of the input read so far: some, not all.
  EXPECT_NE(share, "進み具合: -");
  EXPECT_NE(share, "進み具合: 100%");
  const std::string written = fifo.Bytes();
  ASSERT_GT(written.size(), 0u);
  EXPECT_EQ(CountLineEnds(written) % 8, 0u);
  const std::string whole = Converted(compact, 1);
  ASSERT_LT(written.size(), whole.size());
  EXPECT_EQ(written, whole.substr(0, written.size()));
}

TEST_F(FormProgress, ClosingTheFormStopsTheCommandFirst) {
  SlowFifo fifo(PathOf("problems.csv"), 1 << 16, 2ms);
  CVestroDlg* form = nullptr;
  bool windowSeen = false;
  // The progress window stays until the command has ended.
  OnDialogLeftOpen(CProgressDlg::IDD, [&](CDialogEx&) {
    windowSeen = true;
    AfxCloseWindow(form);
  });
  const INT_PTR result = RunForm([&](CVestroDlg& dlg) {
    form = &dlg;
    SetLargeGenerate(dlg, PathOf("problems.csv"));
    AfxClickLeft(dlg.GetDlgItem(IDC_GENERATE));
  });
  EXPECT_TRUE(windowSeen);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{kStopped});
  ExpectStartOfGenerated(fifo.Bytes());
}

}  // namespace
}  // namespace vestro
