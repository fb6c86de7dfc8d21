/*
 * Drives the worksheet window in tests. SetUp swaps in file and print dialog presenters that
 * record each request and answer with the test's chosen path or printer; TearDown puts the
 * previous presenters back. RunWorksheet opens the form, lets the test fill it, clicks the
 * worksheet button and runs the handler while the window is up. The other helpers wait for
 * layouts, stop a print, write problem files and read PDFs with pdfinfo and pdftotext.
 */
#include "tests/app/worksheet_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/res/resource.h"
#include "platform/afx_progress_dlg.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"

namespace vestro {

void WorksheetTest::SetUp() {
  GuiTest::SetUp();
  m_previousFiles = AfxSetFileDialogPresenter([this](CFileDialogRequest& request) {
    m_fileRequests.push_back(request);
    // An empty m_savePath makes the save dialog cancel; otherwise the dialog returns that path.
    if (m_savePath.empty()) return IDCANCEL;
    request.pathName = m_savePath;
    return IDOK;
  });
  m_previousPrints = AfxSetPrintDialogPresenter([this](CPrintDialogRequest& request) {
    m_printRequests.push_back(request);
    if (m_printer.empty()) return IDCANCEL;
    request.printer = m_printer;
    return IDOK;
  });
}

void WorksheetTest::TearDown() {
  AfxSetFileDialogPresenter(std::move(m_previousFiles));
  AfxSetPrintDialogPresenter(std::move(m_previousPrints));
  GuiTest::TearDown();
}

void WorksheetTest::RunWorksheet(const std::function<void(CVestroDlg&)>& setUpForm,
                                 const std::function<void(CWorksheetDlg&)>& handler) {
  OnDialog(IDD_WORKSHEET_DIALOG, [&handler](CDialogEx& dialog) {
    auto& window = static_cast<CWorksheetDlg&>(dialog);
    handler(window);
    // Closes the window with Cancel only if the handler left it open, so that the click on the
    // form's button can return.
    if (window.GetSafeHwnd() != nullptr) AfxClickLeft(window.GetDlgItem(IDCANCEL));
  });
  RunForm([&setUpForm](CVestroDlg& form) {
    setUpForm(form);
    AfxClickLeft(form.GetDlgItem(IDC_WORKSHEET));
    form.EndDialog(IDCANCEL);
  });
}

void WorksheetTest::Choose(CWorksheetDlg& window, int list, int index) {
  // Setting the selection alone sends no notification, so the change message that a person's pick
  // would send is sent by hand.
  static_cast<CComboBox*>(window.GetDlgItem(list))->SetCurSel(index);
  window.SendMessage(WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE));
}

void WorksheetTest::WaitForLayout(CWorksheetDlg& window) {
  // Returns at once when no layout is pending, so nothing is waited for or checked.
  if (!window.IsLayoutDue()) return;
  const int before = window.GetLayoutCount();
  // Waits for the window to say the change has been laid out (a generous
  // deadline only keeps a broken window from hanging the suite), then
  // holds what it did: exactly one layout.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (window.IsLayoutDue() && std::chrono::steady_clock::now() < end) AfxPumpMessages();
  EXPECT_FALSE(window.IsLayoutDue()) << "the change was never laid out";
  EXPECT_EQ(window.GetLayoutCount(), before + 1) << "the change was not laid out once after its pause";
}

std::string WorksheetTest::PrintStoppedBy(const ProgressStop& stop) {
  std::string pages;
  OnDialog(CProgressDlg::IDD, [&](CDialogEx& dlg) {
    // Captures the progress window's text when the window appears, then lets the stop act on it.
    pages = dlg.GetDlgItem(CProgressDlg::IDC_BYTES)->GetWindowText();
    stop.stop(dlg);
  });
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    // One problem per page over a pick of 3000 makes a print of many pages, during which the
    // progress window opens.
    window.GetDlgItem(IDC_WS_PER_PAGE)->SetWindowText("1");
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("3000");
    ASSERT_NE(window.GetPages(), nullptr);
    AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
    EXPECT_TRUE(window.IsWindowVisible());
  });
  return pages;
}

std::string WorksheetTest::ProblemFile(size_t n) {
  std::istringstream all(Generated(20, 20, 0xFF, 10, 81, 1));
  std::string lines, line;
  // Takes the first n lines of the generated output. The file name carries n, so files of
  // different sizes do not overwrite each other.
  for (size_t k = 0; k < n && std::getline(all, line); ++k) lines += line + "\n";
  const std::string path = PathOf("problems" + std::to_string(n) + ".csv");
  WriteBytes(path, lines);
  return path;
}

void WorksheetTest::WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Fails the test at once if the write did not succeed, naming the path.
  ASSERT_TRUE(out.good()) << path;
}

std::string WorksheetTest::PdfInfo(const std::string& pdf, const std::string& field) {
  const Outcome o = RunProgram(PathOf("pdfinfo"), "/usr/bin/pdfinfo", {pdf});
  EXPECT_EQ(o.status, 0) << o.err;
  std::istringstream lines(o.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(field + ":", 0) != 0) continue;
    // Skips the spaces after "field:", so a line such as "Pages:   3" gives "3". A missing field
    // or a blank value gives an empty string.
    const size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return std::string();
}

std::string WorksheetTest::PdfText(const std::string& pdf) {
  // -layout keeps the page's columns in place, and "-" sends the text to standard output, where
  // the outcome collects it.
  const Outcome o = RunProgram(PathOf("pdftotext"), "/usr/bin/pdftotext", {"-layout", pdf, "-"});
  EXPECT_EQ(o.status, 0) << o.err;
  return o.out;
}

}  // namespace vestro
