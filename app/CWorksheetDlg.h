// The worksheet window: where the problems come from, the sheet's layout
// and answers, the count the settings admit, the pages as they will print,
// and printing and saving them as a PDF.
#pragma once

#include <memory>

#include "commands/problem_settings.h"
#include "app/stoppable_command.h"
#include "commands/worksheet.h"
#include "commands/worksheet_choices.h"
#include "platform/afxwin.h"

namespace vestro {

class CWorksheetDlg : public CDialogEx {
 public:
  // settings: the form's values when the window was asked for; the pick
  // uses its limits and check boxes, the file source its input file.
  explicit CWorksheetDlg(const ProblemSettings& settings, CWnd* pParent = nullptr);
  ~CWorksheetDlg() override;

  const ProblemSettings m_settings;
  // The controls' values, as last read.
  WorksheetChoices m_choices;

  // The pages the preview shows (nullptr until the first layout).
  const WorksheetPages* GetPages() const { return m_pPages.get(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Fills the lists and ranges, draws a seed, shows the counter and the
  // first preview.
  BOOL OnInitDialog() override;

  // Any choice changed: the preview is laid out again.
  void OnChoiceChanged();
  void OnBnClickedNewSeed();
  void OnBnClickedPrevPage();
  void OnBnClickedNextPage();
  void OnBnClickedPrint();
  void OnBnClickedSavePdf();
  // 閉じる, Escape and the close box: while the PDF is being written, it is
  // stopped first and the window closes once it has ended.
  void OnCancel() override;

  DECLARE_MESSAGE_MAP()

 private:
  // Reads the controls and lays the sheet out again; a refused choice keeps
  // the pages shown and names the refusal in the counter line.
  void RefreshPreview();
  // The preview's page number line and its paging buttons.
  void ShowPageNumber();
  // Reads and checks the controls; shows the refusal's one message box.
  bool ReadRequest(WorksheetRequest* request);

  CStoppableCommand m_command;  // writing the PDF
  std::unique_ptr<WorksheetPages> m_pPages;
  std::string m_strCounter;  // the count line of the settings
  bool m_bReady = false;     // set once the controls are filled
};

}  // namespace vestro
