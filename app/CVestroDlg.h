// The main form: the settings, the command buttons, the About and guide
// entries.
#pragma once

#include "commands/problem_settings.h"
#include "app/stoppable_command.h"
#include "platform/afxwin.h"

namespace vestro {

class CVestroDlg : public CDialogEx {
 public:
  explicit CVestroDlg(CWnd* pParent = nullptr);

  // The values of the form's controls, as last read by UpdateData(TRUE).
  ProblemSettings m_settings;

 protected:
  // The edits, check boxes and paths <-> m_settings.
  void DoDataExchange(CDataExchange* pDX) override;
  // Fills the controls, adds the guide's and the About entry, sets the
  // icons.
  BOOL OnInitDialog() override;

  // The About entry opens the About box, the guide's entry the guide's
  // part for the form; other commands as usual.
  void OnSysCommand(UINT nID, LPARAM lParam);
  // F1: the guide's part for the form.
  void OnHelp();
  // Minimized: the icon centred on the erased background.
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnDestroy();
  void OnBnClickedMystery();
  void OnBnClickedGenerate();
  void OnBnClickedConvert();
  void OnBnClickedWorksheet();
  // Escape and the close box: while a command runs, it is stopped first
  // and the form closes once it has ended.
  void OnCancel() override;

  HICON m_hIcon;

 private:
  // Reads the controls and runs command on them.
  void RunCommand(CommandResult (*command)(const ProblemSettings&));

  CStoppableCommand m_command;

  DECLARE_MESSAGE_MAP()
};

}  // namespace vestro
