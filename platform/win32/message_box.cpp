// The application message box on screen: the system's MessageBoxW.
#include "platform/afx_message_box.h"
#include "platform/afx_wnd.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

// Modal over the owner (task-modal with none); an exclamation icon and
// OK, or a question with OK and Cancel. The caption is the executable's
// name.
int AfxShowWindowMessageBox(const CMessageBoxRequest& request) {
  const bool question = (request.type & MB_OKCANCEL) != 0;
  const UINT type = question ? (MB_OKCANCEL | MB_ICONQUESTION) : (MB_OK | MB_ICONEXCLAMATION);
  const std::string caption = request.caption.empty() ? AfxExecutableName() : request.caption;
  ::HWND owner = AfxHwndOf(request.owner);
  const int answer = MessageBoxW(owner, AfxWide(request.text).c_str(), AfxWide(caption).c_str(),
                                 type | (owner ? 0 : MB_TASKMODAL));
  return answer == IDCANCEL ? IDCANCEL : IDOK;
}

}  // namespace vestro
