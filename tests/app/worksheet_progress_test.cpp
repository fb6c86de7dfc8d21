// Saving a long sheet from the worksheet window: the progress window, and
// stopping there or by closing the window. The PDF goes into a pipe that
// the test reads slowly, so the save runs as long as a slow disk would
// make it.
#include <chrono>
#include <functional>
#include <string>

#include "commands/command_files.h"
#include "commands/messages.h"
#include "commands/output_size.h"
#include "app/res/resource.h"
#include "platform/afx_progress_dlg.h"
#include "tests/app/worksheet_fixture.h"
#include "tests/support/slow_fifo.h"
#include "tests/support/stopped_pdf.h"

namespace vestro {
namespace {

using namespace std::chrono_literals;

// Every problem of the form's defaults, 20 a page, and the key: 668 pages.
constexpr int kAllPages = 668;

class WorksheetProgress : public WorksheetTest {
 protected:
  // Asks the window for a sheet of every problem of the form's defaults
  // and saves it into the slow pipe; afterSave looks at the window once the
  // save has returned, before the test closes it.
  void SaveLongSheet(const std::function<void(CWorksheetDlg&)>& afterSave = {}) {
    RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
      m_window = &window;
      window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
      AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
      if (afterSave) afterSave(window);
    });
  }

  // The PDF the pipe received: its first pages only, each one whole.
  void ExpectWholePagesOnly(SlowFifo& fifo) {
    const std::string file = PathOf("stopped.pdf");
    WriteBytes(file, fifo.Bytes());
    ExpectStoppedSheetPdf(file, kAllPages);
  }

  CWorksheetDlg* m_window = nullptr;
};

TEST_F(WorksheetProgress, TheWindowAppearsAndItsStopEndsThePdfAfterAWholePage) {
  for (const ProgressStop& c : kProgressStops) {
    SCOPED_TRACE(c.how);
    m_messages.clear();
    m_savePath = PathOf("sheet.pdf");
    SlowFifo fifo(m_savePath, 4096, 2ms);
    std::string caption, share, button;
    OnDialog(CProgressDlg::IDD, [&](CDialogEx& dlg) {
      caption = dlg.GetWindowText();
      share = dlg.GetDlgItem(CProgressDlg::IDC_SHARE)->GetWindowText();
      button = dlg.GetDlgItem(IDCANCEL)->GetWindowText();
      c.stop(dlg);
    });
    SaveLongSheet([](CWorksheetDlg& window) { EXPECT_TRUE(window.IsWindowVisible()); });
    EXPECT_EQ(caption, AfxGetApp()->m_pszAppName);
    EXPECT_EQ(button, "中止");
    // The share of the pages drawn: some, not all.
    EXPECT_EQ(share.rfind("進み具合: ", 0), 0u) << share;
    EXPECT_NE(share, "進み具合: 100%");
    EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kStopped)});
    ExpectWholePagesOnly(fifo);
  }
}

TEST_F(WorksheetProgress, ClosingTheWindowStopsTheSaveFirst) {
  m_savePath = PathOf("sheet.pdf");
  SlowFifo fifo(m_savePath, 4096, 2ms);
  bool progressSeen = false;
  bool visibleAfter = true;
  // The progress window stays until the save has ended.
  OnDialogLeftOpen(CProgressDlg::IDD, [&](CDialogEx&) {
    progressSeen = true;
    AfxCloseWindow(m_window);
  });
  SaveLongSheet([&](CWorksheetDlg& window) { visibleAfter = window.IsWindowVisible(); });
  EXPECT_TRUE(progressSeen);
  EXPECT_FALSE(visibleAfter);
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kStopped)});
  ExpectWholePagesOnly(fifo);
}

// Before the PDF is opened: a disk with less room than the smallest PDF of
// the sheet's pages refuses it, and the file there stays as it was.
TEST_F(WorksheetProgress, APdfThatCannotFitIsRefusedAndTheFileKept) {
  m_savePath = PathOf("sheet.pdf");
  WriteBytes(m_savePath, "old");
  const COutputRoomProbe previous = SetOutputRoomProbe([](const std::string&) { return uint64_t{5000}; });
  RunWorksheet([](CVestroDlg&) {}, [](CWorksheetDlg& window) {
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
    EXPECT_TRUE(window.IsWindowVisible());
  });
  SetOutputRoomProbe(previous);
  // 20 problems: a page and its key.
  const std::string needed = FormatSize(BoundSheetFileSize(2).least);
  EXPECT_EQ(Texts(m_messages),
            std::vector<std::string>{FormatMessageText(CommandMessage::kNoRoom, {needed, "5.00 KB"})});
  EXPECT_EQ(ReadFile(m_savePath), "old");
}

}  // namespace
}  // namespace vestro
