// vestro_screenshots <folder>: starts the program as usual, photographs the
// form with its defaults and the About box opened from its window menu,
// and writes form.png and about.png into the folder.
#include <cstdio>
#include <string>

#include "app/CVestroApp.h"
#include "app/res/resource.h"
#include "platform/afx_automation.h"
#include "platform/afxwin.h"

using namespace vestro;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vestro_screenshots <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  bool saved = true;
  AfxSetModalDialogObserver([&](CDialogEx& dialog) {
    if (dialog.GetTemplateId() == IDD_ABOUTBOX) {
      saved &= AfxSaveWindowPicture(&dialog, (folder + "/about.png").c_str()) != FALSE;
      dialog.EndDialog(IDOK);
      return;
    }
    saved &= AfxSaveWindowPicture(&dialog, (folder + "/form.png").c_str()) != FALSE;
    dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
    dialog.EndDialog(IDCANCEL);
  });
  char arg0[] = "vestro";
  char* args[] = {arg0, nullptr};
  AfxWinMain(1, args);
  if (!saved) std::fprintf(stderr, "vestro_screenshots: could not write the pictures\n");
  return saved ? 0 : 1;
}
