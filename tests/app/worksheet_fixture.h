// What the worksheet window's tests share: the window opened from the form
// with (4), the file and print dialogs answered by the test, problem files
// and PDFs read back with poppler-utils.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CWorksheetDlg.h"
#include "tests/app/gui_fixture.h"

namespace vestro {

class WorksheetTest : public GuiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the window from the form: setUpForm fills the form, (4) is
  // clicked, handler runs while the window is up and the window is closed
  // with 閉じる afterwards.
  void RunWorksheet(const std::function<void(CVestroDlg&)>& setUpForm,
                    const std::function<void(CWorksheetDlg&)>& handler);

  // Chooses entry index of a drop-down list, as a person does: the list
  // then says so.
  static void Choose(CWorksheetDlg& window, int list, int index);

  // Lets the window's events run until a typed change has been laid out
  // after its pause (two seconds at most); nothing when no change waits.
  void WaitForLayout(CWorksheetDlg& window);

  // A print of 3000 pages, one problem each, to m_printer, stopped from its
  // progress window by stop; returns what the window said it had printed.
  std::string PrintStoppedBy(const ProgressStop& stop);

  // A compact file in the test's folder with the first n problems of the
  // form's defaults.
  std::string ProblemFile(size_t n);
  void WriteBytes(const std::string& path, const std::string& bytes);
  // pdfinfo's value of field ("Pages", "Page size"), and pdftotext's text.
  std::string PdfInfo(const std::string& pdf, const std::string& field);
  std::string PdfText(const std::string& pdf);

  std::vector<CFileDialogRequest> m_fileRequests;
  std::vector<CPrintDialogRequest> m_printRequests;
  std::string m_savePath;  // the file dialog's answer; empty: cancel
  // The print dialog's answer: a printer to print on; empty: cancel.
  std::string m_printer;

 private:
  CFileDialogPresenter m_previousFiles;
  CPrintDialogPresenter m_previousPrints;
};

}  // namespace vestro
