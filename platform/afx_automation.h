// Driving the windows from a program instead of a person: tests and the
// screenshot tool watch modal dialogs open, answer popup menus, type, click
// and take pictures. Nothing here is needed by the dialog program itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/afx_types.h"

namespace vestro {

class CDialogEx;
class CMenu;
class CWnd;

// Called once for each modal dialog, from inside its modal loop, once it is
// shown with its focus placed. Replacing returns the previous observer.
using CModalDialogObserver = std::function<void(CDialogEx& dialog)>;
CModalDialogObserver AfxSetModalDialogObserver(CModalDialogObserver observer);

// Answers a popup menu instead of the person: returns the chosen item's id,
// or 0 to dismiss it. Replacing returns the previous presenter; an empty
// one restores the on-screen menu.
using CPopupMenuPresenter = std::function<UINT(const CMenu& menu)>;
CPopupMenuPresenter AfxSetPopupMenuPresenter(CPopupMenuPresenter presenter);

// Runs task once from the event loop that is turning next (inside a modal
// loop, when one is started meanwhile).
void AfxPostTask(std::function<void()> task);

// The application message box that is on screen now, as a person sees it.
struct COnScreenMessageBox {
  bool open = false;
  std::string text;
  std::string caption;
  bool exclamationIcon = false;
  std::vector<std::string> buttons;  // texts, in order
  CWnd* owner = nullptr;             // the window it belongs to, or nullptr
  bool modal = false;                // blocks input to every other window
};
COnScreenMessageBox AfxInspectMessageBox();
// Presses OK on the message box on screen.
void AfxCloseMessageBox();

// The window that owns pWnd when pWnd blocks input to the other windows
// (modal), else nullptr.
CWnd* AfxGetModalOwner(CWnd* pWnd);

// A key press and release (VK_..., modifiers MK_...) delivered to the window
// that has the keyboard focus inside pWnd's top-level window, as the
// keyboard would.
void AfxPressKey(CWnd* pWnd, UINT nVirtKey, UINT nModifiers = 0);
// Characters typed one key at a time into the focused control (UTF-8).
void AfxTypeText(CWnd* pWnd, const char* text);
// Text committed by an input method into the focused control (UTF-8).
void AfxCommitInputMethodText(CWnd* pWnd, const char* text);
// A left click in the middle of pWnd, or at a client point of it.
void AfxClickLeft(CWnd* pWnd);
void AfxClickLeft(CWnd* pWnd, CPoint point);
// A right click at a client point of pWnd.
void AfxClickRight(CWnd* pWnd, CPoint point);
// The close box of pWnd's window, as the window manager sends it.
void AfxCloseWindow(CWnd* pWnd);

// How many pixels the control's text is wider than the room the control
// gives it, as drawn now (0 or less: the text shows whole).
int AfxTextOverflow(CWnd* pWnd);

// A picture of the window as it would appear now.
struct CWindowPicture {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;  // 0xAARRGGBB, row by row
  DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
CWindowPicture AfxGrabWindow(CWnd* pWnd);
// Saves what AfxGrabWindow sees as a PNG file. TRUE on success.
BOOL AfxSaveWindowPicture(CWnd* pWnd, const char* path);
// The picture of an icon at size x size pixels.
CWindowPicture AfxRenderIcon(HICON icon, int size);

}  // namespace vestro
