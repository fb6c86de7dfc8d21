// vestro_preview_timing [ROUNDS]: how long the worksheet window takes from a
// change of a choice to the preview painted again, for a 20-problem sheet.
// It opens the form and the window as a person would (the form's input file
// names a compact file of 20 problems of the form's defaults, the window's
// source is that file), then changes the columns field back and forth; each
// round is the field's change (the window lays the sheet out again) and a
// picture of the preview (which paints it). Prints the median, the 90th
// percentile and the largest round in milliseconds.
//
// Then a pick of 10 000 problems (the form's limits raised to 60/60, every
// prime), typed into as a person types a title: for each keystroke how long
// the window takes to answer it, and after the last one how long until the
// preview shows the new title (the pause, then one layout), against how long
// one layout of that sheet takes, which each keystroke cost when every change
// laid the sheet out at once.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CVestroApp.h"
#include "app/CWorksheetDlg.h"
#include "app/res/resource.h"
#include "app/vestro_program.h"
#include "platform/afx_automation.h"
#include "platform/afxwin.h"
#include "tests/support/engine_output.h"

using namespace vestro;

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Types a title into the worksheet window over a pick of 10 000 problems
// and prints the figures; false when the window never showed the sheet.
bool TypingOverALongSheet() {
  std::vector<double> keys;
  double settled = -1, layout = -1;
  AfxSetModalDialogObserver([&](CDialogEx& dialog) {
    if (dialog.GetTemplateId() == IDD_WORKSHEET_DIALOG) {
      auto& window = static_cast<CWorksheetDlg&>(dialog);
      window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
      if (window.GetPages() == nullptr) {
        dialog.EndDialog(IDCANCEL);
        return;
      }
      CWnd* title = window.GetDlgItem(IDC_WS_TITLE);
      const std::string typed = "3年2組 分数のたし算";
      std::string text;
      const int before = window.GetLayoutCount();
      for (size_t k = 0; k < typed.size(); ++k) {
        text += typed[k];
        // One character at a time, each whole.
        if (k + 1 < typed.size() && (static_cast<unsigned char>(typed[k + 1]) & 0xC0) == 0x80) continue;
        const auto start = std::chrono::steady_clock::now();
        title->SetWindowText(text.c_str());
        AfxPumpMessages();
        keys.push_back(MsSince(start));
      }
      const auto last = std::chrono::steady_clock::now();
      while (window.GetLayoutCount() == before && MsSince(last) < 10000) AfxPumpMessages();
      settled = MsSince(last);
      const bool once = window.GetLayoutCount() == before + 1;
      const auto start = std::chrono::steady_clock::now();
      window.GetDlgItem(IDC_WS_SEED)->SetWindowText("2");
      (void)window.GetPages();
      layout = MsSince(start);
      if (!once) std::fprintf(stderr, "vestro_preview_timing: the typed title was laid out more than once\n");
      dialog.EndDialog(IDCANCEL);
      return;
    }
    dialog.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("60");
    dialog.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("60");
    dialog.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("9999");
    dialog.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("9999");
    AfxClickLeft(dialog.GetDlgItem(IDC_WORKSHEET));
    dialog.EndDialog(IDCANCEL);
  });
  char arg0[] = "vestro";
  char* args[] = {arg0, nullptr};
  AfxWinMain(1, args);
  if (keys.empty()) return false;
  std::sort(keys.begin(), keys.end());
  std::printf("typing a title over 10000 problems, %zu keystrokes: each answered in median %.2f ms, largest %.2f ms; "
              "the preview new %.0f ms after the last (one layout); one layout %.0f ms\n",
              keys.size(), keys[keys.size() / 2], keys.back(), settled, layout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  InstallVestroProgram();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  char folder[] = "/tmp/vestro-preview-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const std::string input = std::string(folder) + "/problems.csv";
  {
    std::istringstream all(Generated(20, 20, 0xFF, 10, 81, 1));
    std::ofstream out(input, std::ios::binary);
    std::string line;
    for (int k = 0; k < 20 && std::getline(all, line); ++k) out << line << '\n';
  }
  std::vector<double> ms;
  AfxSetModalDialogObserver([&](CDialogEx& dialog) {
    if (dialog.GetTemplateId() == IDD_WORKSHEET_DIALOG) {
      AfxClickLeft(dialog.GetDlgItem(IDC_WS_FROM_FILE));
      CWnd* columns = dialog.GetDlgItem(IDC_WS_COLUMNS);
      CWnd* preview = dialog.GetDlgItem(IDC_WS_PREVIEW);
      auto& window = static_cast<CWorksheetDlg&>(dialog);
      for (int k = 0; k < rounds; ++k) {
        const auto start = std::chrono::steady_clock::now();
        columns->SetWindowText(k % 2 ? "2" : "3");
        (void)window.GetPages();  // no pause: the layout at once
        (void)AfxGrabWindow(preview);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      dialog.EndDialog(IDCANCEL);
      return;
    }
    dialog.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str());
    AfxClickLeft(dialog.GetDlgItem(IDC_WORKSHEET));
    dialog.EndDialog(IDCANCEL);
  });
  char arg0[] = "vestro";
  char* args[] = {arg0, nullptr};
  AfxWinMain(1, args);
  std::remove(input.c_str());
  rmdir(folder);
  if (ms.empty()) return 1;
  std::sort(ms.begin(), ms.end());
  std::printf("preview update, 20 problems, %zu rounds: median %.1f ms, 90th percentile %.1f ms, largest %.1f ms\n",
              ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
  return TypingOverALongSheet() ? 0 : 1;
}
