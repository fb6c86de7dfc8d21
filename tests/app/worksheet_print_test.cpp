// Printing for real, against the private print server that
// tests/print/with-print-server.sh starts (skipped without it): the job the
// server received holds the sheet's pages and text, and the PDF its cups-pdf
// queue wrote holds the pages.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "commands/messages.h"
#include "app/res/resource.h"
#include "platform/afx_progress_dlg.h"
#include "tests/app/worksheet_fixture.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

using WorksheetPrinting = WorksheetTest;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The number of the newest job the server has completed on printer, or 0.
int CompletedJob(const std::string& base, const std::string& printer) {
  const Outcome o = RunProgram(base, "/usr/bin/lpstat", {"-W", "completed", "-o", printer});
  int newest = 0;
  std::istringstream lines(o.out);
  for (std::string line; std::getline(lines, line);) {
    const std::string prefix = printer + "-";
    if (line.rfind(prefix, 0) != 0) continue;
    newest = std::max(newest, std::atoi(line.c_str() + prefix.size()));
  }
  return newest;
}

// The PDFs in folder written since `since`.
std::vector<std::string> PdfsSince(const std::string& folder, std::filesystem::file_time_type since) {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".pdf" && entry.last_write_time() >= since) found.push_back(entry.path());
  }
  return found;
}

// The share of dark pixels of page 1 rendered in grey at 30 dpi.
double InkOfFirstPage(const std::string& base, const std::string& pdf) {
  const Outcome o = RunProgram(base, "/usr/bin/pdftoppm", {"-gray", "-r", "30", "-f", "1", "-l", "1", pdf});
  std::istringstream in(o.out);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  in >> magic >> width >> height >> maxValue;
  in.get();
  if (magic != "P5" || width <= 0 || height <= 0) return 0;
  std::string pixels(static_cast<size_t>(width) * height, '\0');
  in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  size_t dark = 0;
  for (char p : pixels) dark += static_cast<unsigned char>(p) < 128;
  return static_cast<double>(dark) / pixels.size();
}

TEST_F(WorksheetPrinting, PrintsTheSheetThroughThePrintServer) {
  const std::string printer = Env("VESTRO_TEST_PRINTER");
  const std::string spool = Env("VESTRO_TEST_PRINT_SPOOL");
  const std::string out = Env("VESTRO_TEST_PRINT_OUT");
  if (printer.empty() || spool.empty()) GTEST_SKIP() << "runs under tests/print/with-print-server.sh";
  const auto started = std::filesystem::file_time_type::clock::now();
  const std::string input = ProblemFile(30);
  m_printer = printer;
  m_savePath = PathOf("saved.pdf");
  RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
               [&](CWorksheetDlg& window) {
                 AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                 window.GetDlgItem(IDC_WS_TITLE)->SetWindowText("印刷のテスト");
                 AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
                 AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
               });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kCreated)});
  ASSERT_EQ(m_printRequests.size(), 1u);
  EXPECT_EQ(m_printRequests[0].defaultPrinter, printer);
  EXPECT_EQ(m_printRequests[0].pd.nMinPage, 1);
  EXPECT_EQ(m_printRequests[0].pd.nMaxPage, 4);

  int job = 0;
  for (int k = 0; k < 600 && job == 0; ++k) {
    job = CompletedJob(PathOf("lpstat"), printer);
    if (job == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_GT(job, 0) << "the job did not complete within a minute";

  // What the server received: the sheet itself, pages and text.
  char name[32];
  std::snprintf(name, sizeof name, "/d%05d-001", job);
  const std::string received = spool + name;
  EXPECT_EQ(PdfInfo(received, "Pages"), "4");
  const std::string text = PdfText(received);
  EXPECT_EQ(text, PdfText(m_savePath));
  EXPECT_NE(text.find("印刷のテスト"), std::string::npos);
  EXPECT_NE(text.find("こたえ"), std::string::npos);

  // What the queue wrote: its pages, with ink on them (cups-pdf draws the
  // job again through Ghostscript, whose PDF keeps no text of these fonts).
  ASSERT_FALSE(out.empty());
  const std::vector<std::string> written = PdfsSince(out, started);
  ASSERT_EQ(written.size(), 1u) << "cups-pdf's output in " << out;
  EXPECT_EQ(PdfInfo(written[0], "Pages"), "4");
  EXPECT_GT(InkOfFirstPage(PathOf("pdftoppm"), written[0]), 0.005);
  std::filesystem::remove(written[0]);
}

// Four versions of 10 000 problems, one to a page, with their answer keys:
// more pages than 16 bits can count, and the print dialog offers them all.
TEST_F(WorksheetPrinting, OffersEveryPageOfASheetOfMoreThan65535Pages) {
  if (Env("VESTRO_TEST_PRINTER").empty()) GTEST_SKIP() << "runs under tests/print/with-print-server.sh";
  int pages = 0;
  RunWorksheet(
      [](CVestroDlg& form) {
        form.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("60");
        form.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("60");
        form.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("9999");
        form.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("9999");
      },
      [&](CWorksheetDlg& window) {
        window.GetDlgItem(IDC_WS_PER_PAGE)->SetWindowText("1");
        window.GetDlgItem(IDC_WS_VERSIONS)->SetWindowText("4");
        window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
        ASSERT_NE(window.GetPages(), nullptr) << window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText();
        pages = window.GetPages()->GetPageCount();
        AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
      });
  EXPECT_GT(pages, 65535);
  ASSERT_EQ(m_printRequests.size(), 1u);
  EXPECT_EQ(m_printRequests[0].pd.nMinPage, 1u);
  EXPECT_EQ(m_printRequests[0].pd.nMaxPage, static_cast<DWORD>(pages));
  EXPECT_EQ(m_printRequests[0].pd.nToPage, static_cast<DWORD>(pages));
}

// The jobs the server has on printer that have not completed (queued,
// held, printing), one line each.
std::string PendingJobs(const std::string& base, const std::string& printer) {
  return RunProgram(base, "/usr/bin/lpstat", {"-W", "not-completed", "-o", printer}).out;
}

// The jobs still pending on printer once the server has taken in
// everything submitted so far: a held job of our own is submitted after
// them, and the server lists jobs in the order they came, so once it shows
// that one (waited for, with a deadline) it would show any that came
// before. The held job is cancelled and left out of the answer.
std::string PendingJobsOnceSettled(const std::string& base, const std::string& printer) {
  const std::string marker = base + "-marker.txt";
  { std::ofstream(marker) << "marker\n"; }
  const Outcome submitted = RunProgram(base, "/usr/bin/lp", {"-d", printer, "-H", "hold", "-t", "marker", marker});
  const std::string prefix = "request id is ";
  const size_t at = submitted.out.find(prefix);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the held job was not taken: " << submitted.out << submitted.err;
    return PendingJobs(base, printer);
  }
  const std::string id = submitted.out.substr(at + prefix.size(), submitted.out.find(' ', at + prefix.size()) - at - prefix.size());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string pending = PendingJobs(base, printer);
  while (pending.find(id + " ") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pending = PendingJobs(base, printer);
  }
  EXPECT_NE(pending.find(id + " "), std::string::npos) << "the server never listed the held job " << id;
  (void)RunProgram(base, "/usr/bin/cancel", {id});
  std::istringstream lines(pending);
  std::string others;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(id + " ", 0) != 0) others += line + "\n";
  return others;
}

// A long print stopped from its progress window, in each of its ways: the
// job is aborted (cancelled on the server), so nothing is printed and no job
// is left, and the one message says the print was stopped.
TEST_F(WorksheetPrinting, AStoppedPrintLeavesNoJobToComplete) {
  const std::string printer = Env("VESTRO_TEST_PRINTER");
  if (printer.empty()) GTEST_SKIP() << "runs under tests/print/with-print-server.sh";
  const std::string out = Env("VESTRO_TEST_PRINT_OUT");
  const std::string base = PathOf("lpstat");
  const auto started = std::filesystem::file_time_type::clock::now();
  for (const ProgressStop& c : kProgressStops) {
    SCOPED_TRACE(c.how);
    m_messages.clear();
    m_printer = printer;
    const std::string pages = PrintStoppedBy(c);
    EXPECT_EQ(pages.rfind("印刷済み: ", 0), 0u) << pages;
    EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kPrintStopped)});
    EXPECT_EQ(PendingJobsOnceSettled(base, printer), "") << "a stopped print left a job";
    if (!out.empty()) EXPECT_TRUE(PdfsSince(out, started).empty()) << "a stopped print was printed";
  }
}

}  // namespace
}  // namespace vestro
