// What the automation registries written once in platform/common/
// (automation.cpp) give a port's windows: the modal dialog observer and the
// popup-menu presenter. Only the platform's sources include this.
#pragma once

#include "platform/afx_types.h"

namespace vestro {

class CDialogEx;
class CWnd;

// Tells the modal dialog observer, when one is set, that dialog is shown.
void AfxNotifyModalDialog(CDialogEx& dialog);

// Asks the popup-menu presenter for pWnd's window menu when one is set:
// TRUE with *chosen the id (0: dismissed, or pWnd has no menu); FALSE when
// the person's menu is to open.
BOOL AfxPresentWindowMenu(CWnd* pWnd, UINT* chosen);

}  // namespace vestro
