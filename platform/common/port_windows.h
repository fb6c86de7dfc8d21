// The windows written once in platform/common/: the part of a window's
// record that names no system type, which each port's CWndImpl extends with
// its system's window, and what a port gives the shared code. Only the
// platform's sources include this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx_pages.h"
#include "platform/afx_resources.h"
#include "platform/afx_wnd.h"

namespace vestro {

class CDialogEx;

// One window's place in its dialog and what it is.
struct CWndRecord {
  CWnd* wnd = nullptr;
  CWnd* parent = nullptr;        // the dialog, for a control
  std::vector<CWnd*> children;   // a dialog's controls in template order
  std::string className;         // what GetClassName reports: "Button", "Edit", "#32770", ...
  // What the window is, which decides how it behaves: a dialog, or a
  // control of its template's class.
  bool isDialog = false;
  CControlClass control = CControlClass::kStatic;
  DWORD templateStyle = 0;       // the style the template asked for
  int id = 0;
  bool inPaint = false;          // inside the system's paint of the window
};

// Written once (platform/common/dialog.cpp).

// Fills in the record of a dialog's own window from its template.
void AfxInitDialogRecord(CWndRecord& record, CDialogEx* dialog, const CDialogTemplate& tmpl);
// The object a template control is seen through (the class of its kind),
// with record filled in as that control of dialog; the port binds the
// record to the system's control.
[[nodiscard]] std::unique_ptr<CWnd> AfxCreateControlObject(const CDialogItemTemplate& item, CDialogEx* dialog,
                                                           CWndRecord& record);
// Gives an icon static, once bound, the icon its template names; any other
// control is left as it is.
void AfxShowTemplateIcon(CWnd& control, const CDialogItemTemplate& item);
// What every port does as a dialog's window goes: the dialog has no window
// any more, and is no longer the application's main window.
void AfxForgetDialogWindow(CDialogEx* dialog);

// Written once (platform/common/preview.cpp).

// Where the paper of a page goes in the page preview, in pixels of the
// control, not rounded: as large as fits inside the grey ground around it,
// centred. All 0 for a page of no size.
struct CPaperPlace {
  double x = 0, y = 0, w = 0, h = 0;
};
[[nodiscard]] CPaperPlace AfxPaperPlace(int controlWidth, int controlHeight, CPageSize page);

// What the port gives.

// The record of wnd's window; nullptr for a null wnd or one with no window.
[[nodiscard]] CWndRecord* AfxWndRecord(const CWnd* wnd);
// Shows wnd's icons (GetIcon) on its system window after SetIcon set
// icon at the size bBigIcon names: an icon static's picture, else the
// window's caption and task bar icons. Nothing when wnd has no window.
void AfxShowWindowIcon(CWnd& wnd, HICON icon, BOOL bBigIcon);
// A check box's or radio button's state; FALSE for nullptr or another
// kind of control.
[[nodiscard]] BOOL AfxIsButtonChecked(const CWnd* button);
void AfxSetButtonChecked(CWnd* button, BOOL bChecked);
// Appends an item to the system's own menu behind a CMenu (CMenu::m_hMenu).
void AfxAppendSystemMenuItem(void* hMenu, const CMenu::CItem& item);

}  // namespace vestro
