// What the platform's Qt-backed sources share among themselves. Only
// platform/*.cpp include this; Qt classes appear here as names only.
#pragma once

#include <string>
#include <vector>

#include "platform/afx_resources.h"
#include "platform/afx_wnd.h"
#include "platform/common/port_automation.h"
#include "platform/common/port_winapp.h"
#include "platform/common/port_windows.h"

class QFont;
class QIcon;
class QPoint;
class QWidget;

namespace vestro {

class CDialogEx;
class CSpinButtonCtrl;

// The platform's side of one window: its widget, with its place in the
// dialog and what it is.
struct CWndImpl : CWndRecord {
  QWidget* widget = nullptr;     // owned by the dialog's window
};

// Creates the application object of the window system on first use, with
// the program's arguments when given, the dialog font as the default font
// and the resource table's application icon.
void AfxEnsureWindowSystem(int argc = 0, char** argv = nullptr);

// The window a widget belongs to, or nullptr; and back.
CWnd* AfxWndFromWidget(QWidget* widget);
QWidget* AfxWidgetOf(const CWnd* wnd);
void AfxBindWidget(CWndImpl* impl);

// The dialog font: face at pointSize, falling back to the Japanese Gothic
// fonts of the system.
QFont AfxDialogFont(const char* face, int pointSize);

// The room a control gives its text, in pixels: a check box's label area, a
// push button's inside, a drop-down list's field beside its arrow, a
// label's contents.
int AfxTextRoom(QWidget* widget);

// The Qt icon behind an icon handle (a null icon for nullptr).
QIcon AfxQIcon(HICON icon);

// Opens pWnd's window menu at a global position (through the popup menu
// presenter when one is set) and sends the chosen item as WM_SYSCOMMAND.
void AfxTrackWindowMenu(CWnd* pWnd, const QPoint& globalPos);

// The widgets of the up-down arrows and of the page preview, and the tie of
// an up-down control to its buddy (its arrows and the buddy's Up and Down
// keys step it).
QWidget* AfxCreateUpDownWidget(QWidget* parent);
QWidget* AfxCreatePreviewWidget(QWidget* parent);
void AfxAttachUpDownBuddy(CSpinButtonCtrl* spin, CWnd* buddy);

}  // namespace vestro
