// The worksheet window: where the problems come from, the sheet's layout
// and answers, the count the settings admit, the pages as they will print,
// printing and saving them as a PDF, and saving a step's pick as a practice
// page.
#pragma once

#include <memory>
#include <string>

#include "commands/problem_settings.h"
#include "app/stoppable_command.h"
#include "app/worksheet_print.h"
#include "commands/worksheet.h"
#include "commands/worksheet_choices.h"
#include "platform/afxwin.h"

namespace vestro {

class CWorksheetDlg : public CDialogEx {
 public:
  // settings: the form's values when the window was asked for; the pick
  // of the form's settings uses its limits and check boxes, a step of the
  // form's limits (5-1 to 5-4) its four limits, the file source its input
  // file.
  explicit CWorksheetDlg(const ProblemSettings& settings, CWnd* pParent = nullptr);
  ~CWorksheetDlg() override;

  const ProblemSettings m_settings;
  // The controls' values, as last read.
  WorksheetChoices m_choices;

  // How long the choices rest before the sheet is laid out again, in ms.
  static constexpr UINT kLayoutPause = 150;

  // The pages the preview shows (nullptr until the first layout), laid out
  // first when a change is waiting for its pause.
  const CWorksheetPageSource* GetPages();
  // How many times the sheet has been laid out since the window opened, and
  // whether a typed change still waits for its pause.
  int GetLayoutCount() const { return m_nLayouts; }
  bool IsLayoutDue() const { return m_bLayoutDue; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Fills the lists and ranges, draws a seed, shows the counter and the
  // first preview.
  BOOL OnInitDialog() override;

  // A choice clicked or chosen from a list: the preview is laid out again.
  void OnChoiceChanged();
  // A step chosen from 学年・単元: its limit fields open with its defaults,
  // the others close, and the preview is laid out again.
  void OnStepChanged();
  // A field typed in: the preview is laid out again once the fields have
  // rested for kLayoutPause, so that typing stays quick on a long sheet.
  void OnChoiceTyped();
  // The pause has passed.
  void OnTimer(UINT_PTR nIDEvent);
  void OnBnClickedNewSeed();
  void OnBnClickedPrevPage();
  void OnBnClickedNextPage();
  void OnBnClickedPrint();
  void OnBnClickedSavePdf();
  // 練習ページ…: the practice page of the pick shown (a step's; the button
  // is disabled otherwise), at most kPracticePickMax of its problems,
  // saved under a name the save dialog asks for.
  void OnBnClickedSavePractice();
  // 閉じる, Escape and the close box: while the PDF is being written, it is
  // stopped first and the window closes once it has ended.
  void OnCancel() override;
  // F1: the guide's part for this window.
  void OnHelp();

  DECLARE_MESSAGE_MAP()

 private:
  // Reads the controls and lays the sheet out again; a refused choice keeps
  // the pages shown and names the refusal in the counter line.
  void RefreshPreview();
  // The counter line with a refusal under it.
  void ShowStatus(const std::string& refusal);
  // Counts again the problems of the pick's source in m_choices when it
  // has changed since it was last counted; no count while its limits are
  // refused.
  void UpdateCounter();
  // Opens the limit fields the chosen step takes, with their ranges on
  // their arrows, and closes the others.
  void EnableStepFields();
  // Enables 練習ページ… for a pick from a step, in a build with the page.
  void EnablePracticePage();
  // Lays out now a change still waiting for its pause.
  void LayOutIfDue();
  // The pages of the choices as they are now, laid out once for the
  // preview, the print and the save alike; nullptr when they are refused
  // (m_strRefusal says why).
  const CWorksheetPageSource* CurrentPages();
  // The preview's page number line and its paging buttons.
  void ShowPageNumber();
  // Reads and checks the controls; shows the refusal's one message box.
  bool ReadRequest(WorksheetRequest* request);

  CStoppableCommand m_command;  // writing the PDF
  // Lays the sheet out and counts its problems, keeping what a change of
  // the choices leaves as it was.
  WorksheetMaker m_maker;
  std::unique_ptr<CWorksheetPageSource> m_pPages;
  std::string m_strCounter;  // the count line of the pick's source
  // The step and limit texts m_strCounter was counted for.
  WorksheetChoices m_counted;
  bool m_bCounted = false;
  bool m_bReady = false;     // set once the controls are filled
  bool m_bLayoutDue = false; // a change waits for its pause
  int m_nLayouts = 0;
  std::string m_strRefusal;  // why the last layout was refused; empty when it was not
};

}  // namespace vestro
