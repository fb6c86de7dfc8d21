// vestro_screenshots <folder>: starts the program as usual, photographs the
// form with its defaults, the About box opened from its window menu, the
// worksheet window opened with the (4) button (its problems from a compact
// file of 20 problems of the form's defaults, named as the form's input
// file), the same window with a pick of step 4-6 (seed 42) and the
// progress window of a long (1) (300/300, prime 3, compact lines into
// /dev/null), and writes form.png, about.png, worksheet.png,
// worksheet-step.png and progress.png into the folder.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CVestroApp.h"
#include "app/CWorksheetDlg.h"
#include "app/res/resource.h"
#include "app/vestro_program.h"
#include "platform/afx_automation.h"
#include "platform/afx_message_box.h"
#include "platform/afx_progress_dlg.h"
#include "platform/afxwin.h"
#include "tests/support/engine_output.h"

using namespace vestro;

int main(int argc, char** argv) {
  InstallVestroProgram();
  if (argc != 2) {
    std::fprintf(stderr, "usage: vestro_screenshots <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  char scratch[] = "/tmp/vestro-screenshots-XXXXXX";
  if (mkdtemp(scratch) == nullptr) return 1;
  const std::string problems = std::string(scratch) + "/problems.csv";
  {
    std::istringstream all(Generated(20, 20, 0xFF, 10, 81, 1));
    std::ofstream out(problems, std::ios::binary);
    std::string line;
    for (int k = 0; k < 20 && std::getline(all, line); ++k) out << line << '\n';
  }
  bool saved = true;
  AfxSetModalDialogObserver([&](CDialogEx& dialog) {
    switch (dialog.GetTemplateId()) {
      case IDD_ABOUTBOX:
        saved &= AfxSaveWindowPicture(&dialog, (folder + "/about.png").c_str()) != FALSE;
        dialog.EndDialog(IDOK);
        return;
      case IDD_WORKSHEET_DIALOG: {
        AfxClickLeft(dialog.GetDlgItem(IDC_WS_FROM_FILE));
        saved &= AfxSaveWindowPicture(&dialog, (folder + "/worksheet.png").c_str()) != FALSE;
        auto& window = static_cast<CWorksheetDlg&>(dialog);
        AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FORM));
        static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_STEP))->SetCurSel(WorksheetStepIndex("4-6"));
        window.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WS_STEP, CBN_SELCHANGE));
        window.GetDlgItem(IDC_WS_SEED)->SetWindowText("42");
        saved &= window.GetPages() != nullptr;
        saved &= AfxSaveWindowPicture(&dialog, (folder + "/worksheet-step.png").c_str()) != FALSE;
        dialog.EndDialog(IDCANCEL);
        return;
      }
      case CProgressDlg::IDD:
        saved &= AfxSaveWindowPicture(&dialog, (folder + "/progress.png").c_str()) != FALSE;
        AfxClickLeft(dialog.GetDlgItem(IDCANCEL));
        return;
      default:
        saved &= AfxSaveWindowPicture(&dialog, (folder + "/form.png").c_str()) != FALSE;
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        dialog.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(problems.c_str());
        AfxClickLeft(dialog.GetDlgItem(IDC_WORKSHEET));
        dialog.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("300");
        dialog.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("300");
        dialog.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("9999");
        dialog.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("3");
        AfxClickLeft(dialog.GetDlgItem(IDC_COMPACT));
        dialog.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText("/dev/null");
        AfxClickLeft(dialog.GetDlgItem(IDC_GENERATE));
        dialog.EndDialog(IDCANCEL);
    }
  });
  // The stopped command's message is answered at once.
  AfxSetMessageBoxPresenter([](const CMessageBoxRequest&) { return IDOK; });
  char arg0[] = "vestro";
  char* args[] = {arg0, nullptr};
  AfxWinMain(1, args);
  std::remove(problems.c_str());
  rmdir(scratch);
  if (!saved) std::fprintf(stderr, "vestro_screenshots: could not write the pictures\n");
  return saved ? 0 : 1;
}
