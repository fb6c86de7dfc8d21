#include "tests/app/worksheet_fixture.h"

#include <fstream>
#include <sstream>

#include "app/res/resource.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"

namespace vestro {

void WorksheetTest::SetUp() {
  GuiTest::SetUp();
  m_previousFiles = AfxSetFileDialogPresenter([this](CFileDialogRequest& request) {
    m_fileRequests.push_back(request);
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
    if (window.GetSafeHwnd() != nullptr) AfxClickLeft(window.GetDlgItem(IDCANCEL));
  });
  RunForm([&setUpForm](CVestroDlg& form) {
    setUpForm(form);
    AfxClickLeft(form.GetDlgItem(IDC_WORKSHEET));
    form.EndDialog(IDCANCEL);
  });
}

std::string WorksheetTest::ProblemFile(size_t n) {
  std::istringstream all(Generated(20, 20, 0xFF, 10, 81, 1));
  std::string lines, line;
  for (size_t k = 0; k < n && std::getline(all, line); ++k) lines += line + "\n";
  const std::string path = PathOf("problems" + std::to_string(n) + ".csv");
  WriteBytes(path, lines);
  return path;
}

void WorksheetTest::WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string WorksheetTest::PdfInfo(const std::string& pdf, const std::string& field) {
  const Outcome o = RunProgram(PathOf("pdfinfo"), "/usr/bin/pdfinfo", {pdf});
  EXPECT_EQ(o.status, 0) << o.err;
  std::istringstream lines(o.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(field + ":", 0) != 0) continue;
    const size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return std::string();
}

std::string WorksheetTest::PdfText(const std::string& pdf) {
  const Outcome o = RunProgram(PathOf("pdftotext"), "/usr/bin/pdftotext", {"-layout", pdf, "-"});
  EXPECT_EQ(o.status, 0) << o.err;
  return o.out;
}

}  // namespace vestro
