/*
 * Shows progress in thousandths on a progress bar. A negative share switches it to an endless
 * marquee, and any other value switches it back to a 0–1000 range.
 */
#include "platform/progress_bar.h"
#include "platform/win32/win32_bridge.h"

#include <commctrl.h>

namespace vestro {

void AfxShowProgressShare(CWnd* bar, int permille) {
  ::HWND control = AfxHwndOf(bar);
  if (control == nullptr) return;
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  if (permille < 0) {
    // The marquee is started only once, so repeated negative calls do not restart it.
    if (!(style & PBS_MARQUEE)) {
      SetWindowLongPtrW(control, GWL_STYLE, style | PBS_MARQUEE);
      ::SendMessageW(control, PBM_SETMARQUEE, TRUE, 30);
    }
    return;
  }
  if (style & PBS_MARQUEE) {
    ::SendMessageW(control, PBM_SETMARQUEE, FALSE, 0);
    SetWindowLongPtrW(control, GWL_STYLE, style & ~PBS_MARQUEE);
  }
  ::SendMessageW(control, PBM_SETRANGE32, 0, 1000);
  ::SendMessageW(control, PBM_SETPOS, static_cast<WPARAM>(permille), 0);
}

}  // namespace vestro
