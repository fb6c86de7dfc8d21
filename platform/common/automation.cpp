// The automation registries on every system: the modal dialog observer and
// the popup-menu presenter a test or the screenshot tool puts in, asked by
// the port's windows (port_automation.h).
#include <utility>

#include "platform/afx_automation.h"
#include "platform/afx_wnd.h"
#include "platform/common/port_automation.h"

namespace vestro {

namespace {

CModalDialogObserver& Observer() {
  static CModalDialogObserver observer;
  return observer;
}

CPopupMenuPresenter& MenuPresenter() {
  static CPopupMenuPresenter presenter;
  return presenter;
}

}  // namespace

CModalDialogObserver AfxSetModalDialogObserver(CModalDialogObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

void AfxNotifyModalDialog(CDialogEx& dialog) {
  if (Observer()) Observer()(dialog);
}

CPopupMenuPresenter AfxSetPopupMenuPresenter(CPopupMenuPresenter presenter) {
  return std::exchange(MenuPresenter(), std::move(presenter));
}

BOOL AfxPresentWindowMenu(CWnd* pWnd, UINT* chosen) {
  if (!MenuPresenter()) return FALSE;
  const CMenu* menu = pWnd->GetSystemMenu(FALSE);
  *chosen = menu ? MenuPresenter()(*menu) : 0;
  return TRUE;
}

}  // namespace vestro
