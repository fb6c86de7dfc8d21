// Printing on Windows for real, from the worksheet window: run by
// tests/windows/print_test.sh against the private print server, whose queue
// Wine lists as a printer (skipped without it). The script reads back what
// the server received and what its cups-pdf queue wrote.
#include <cstdlib>

#include "app/res/resource.h"
#include "commands/messages.h"
#include "platform/afx_progress_dlg.h"
#include "tests/app/worksheet_fixture.h"

namespace vestro {
namespace {

using WorksheetPrinting = WorksheetTest;

std::string TestPrinter() {
  const char* value = std::getenv("VESTRO_TEST_PRINTER");
  return value ? value : "";
}

// Thirty problems, five to a page with their answer keys: four pages, one
// job on the printer.
TEST_F(WorksheetPrinting, PrintsTheSheetOnThePrinter) {
  const std::string printer = TestPrinter();
  if (printer.empty()) GTEST_SKIP() << "runs under tests/windows/print_test.sh";
  const std::string input = ProblemFile(30);
  m_printer = printer;
  // The progress window comes up while the pages are sent, and goes.
  OnDialogLeftOpen(CProgressDlg::IDD, [](CDialogEx&) {});
  int pages = 0;
  RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
               [&](CWorksheetDlg& window) {
                 AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                 window.GetDlgItem(IDC_WS_TITLE)->SetWindowText("印刷のテスト");
                 ASSERT_NE(window.GetPages(), nullptr);
                 pages = window.GetPages()->GetPageCount();
                 AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
               });
  EXPECT_EQ(pages, 4);
  EXPECT_TRUE(m_messages.empty()) << m_messages[0].text;
  ASSERT_EQ(m_printRequests.size(), 1u);
  EXPECT_EQ(m_printRequests[0].defaultPrinter, printer);
  EXPECT_EQ(m_printRequests[0].pd.nMinPage, 1u);
  EXPECT_EQ(m_printRequests[0].pd.nMaxPage, 4u);
}

// A long print stopped from its progress window, in each of its ways: the
// one message says so, and the script finds no job of it on the server.
TEST_F(WorksheetPrinting, AStoppedPrintSaysSo) {
  const std::string printer = TestPrinter();
  if (printer.empty()) GTEST_SKIP() << "runs under tests/windows/print_test.sh";
  for (const ProgressStop& c : kProgressStops) {
    SCOPED_TRACE(c.how);
    m_messages.clear();
    m_printer = printer;
    const std::string pages = PrintStoppedBy(c);
    EXPECT_EQ(pages.rfind("印刷済み: ", 0), 0u) << pages;
    EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kPrintStopped)});
  }
}

}  // namespace
}  // namespace vestro
