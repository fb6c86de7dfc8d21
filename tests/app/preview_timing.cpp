// vestro_preview_timing [ROUNDS]: how long the worksheet window takes from a
// change of a choice to the preview painted again, for a 20-problem sheet.
// It opens the form and the window as a person would (the form's input file
// names a compact file of 20 problems of the form's defaults, the window's
// source is that file), then changes the columns field back and forth; each
// round is the field's change (the window lays the sheet out again) and a
// picture of the preview (which paints it). Prints the median, the 90th
// percentile and the largest round in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CVestroApp.h"
#include "app/res/resource.h"
#include "platform/afx_automation.h"
#include "platform/afxwin.h"
#include "sheet/qt/qt_sheet_exporter.h"
#include "tests/support/engine_output.h"

using namespace vestro;

int main(int argc, char** argv) {
  UseQtWindowSheetExporter();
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
      for (int k = 0; k < rounds; ++k) {
        const auto start = std::chrono::steady_clock::now();
        columns->SetWindowText(k % 2 ? "2" : "3");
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
  return 0;
}
