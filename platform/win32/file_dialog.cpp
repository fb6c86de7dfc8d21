// CFileDialog over the system's open and save dialogs, and its replaceable
// presenter.
#include "platform/common/port_dialogs.h"
#include "platform/afx_winapp.h"
#include "platform/win32/win32_bridge.h"

#include <commdlg.h>

namespace vestro {

namespace {

// Fills an OPENFILENAMEW from the request and shows the open or save dialog. On OK it stores the
// chosen path in request.pathName, and any other outcome is IDCANCEL.
int ShowOnScreen(CFileDialogRequest& request) {
  // "PDF (*.pdf)|*.pdf||" -> the system's pairs of NUL-ended strings.
  std::wstring filter = AfxWide(request.filter);
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  // An extra NUL ends the list even when the filter lacks the trailing "||".
  filter.push_back(L'\0');
  std::wstring file = AfxWide(request.fileName);
  // The initial name is kept, and the buffer is padded to 32768 characters to hold the chosen
  // path.
  file.resize(32768, L'\0');
  const std::wstring defExt = AfxWide(request.defExt);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = AfxHwndOf(request.owner);
  ofn.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
  // OFN_NOCHANGEDIR keeps browsing in the dialog from changing the process's current directory.
  ofn.Flags = request.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
  const BOOL chosen = request.bOpen ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  if (!chosen) return IDCANCEL;
  request.pathName = AfxUtf8(file.c_str());
  return IDOK;
}

}  // namespace

int AfxShowSystemFileDialog(CFileDialogRequest& request) { return ShowOnScreen(request); }

}  // namespace vestro
