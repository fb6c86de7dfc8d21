// Windows as the dialog program sees them: CWnd for the form and each of its
// controls, the window menu, the paint context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx_msgmap.h"
#include "platform/afx_types.h"

namespace vestro {

class CDataExchange;
class CMenu;

// The platform's side of a window; nullptr while the window does not exist.
struct CWndImpl;
using HWND = CWndImpl*;

inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_CHILD = 5;

class CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND GetSafeHwnd() const { return m_hWnd; }

  int GetDlgCtrlID() const;
  // The control with this id (the first in template order), or nullptr.
  CWnd* GetDlgItem(int nID) const;
  // GW_CHILD: the first control; GW_HWNDNEXT: the next control of the same
  // parent in template order. nullptr when there is none.
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetParent() const;
  // The window a dialog belongs to (its owner), or nullptr.
  CWnd* GetOwner() const;

  // Texts are UTF-8: a caption, a control's text, an edit's contents.
  void SetWindowText(const char* text);
  void GetWindowText(std::string& text) const;
  std::string GetWindowText() const;

  // "Button", "Edit", "Static", or "#32770" for a dialog.
  std::string GetClassName() const;
  // The style the window actually has: kind (BS_/ES_/SS_), WS_BORDER,
  // WS_TABSTOP, WS_VISIBLE; for a dialog WS_CAPTION and WS_SYSMENU.
  DWORD GetStyle() const;

  // Rectangles in pixels: the window on the screen, the client area at 0, 0.
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPRECT rect) const;

  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  // Enables or disables input to the window; returns TRUE when it was disabled.
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsIconic() const;
  BOOL ShowWindow(int nCmdShow);
  void Invalidate();

  // Keyboard focus. GetFocus: the control or window holding it, or nullptr.
  CWnd* SetFocus();
  static CWnd* GetFocus();

  // The window's icons (bBigIcon TRUE: large). For an icon static, the
  // icon it shows. SetIcon returns the previous one.
  HICON SetIcon(HICON icon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;

  // The window menu (bRevert FALSE), or nullptr when the window has no
  // WS_SYSMENU. On Linux it opens as the form's context menu; a chosen item
  // arrives as WM_SYSCOMMAND with its id.
  CMenu* GetSystemMenu(BOOL bRevert);

  // Check boxes.
  UINT IsDlgButtonChecked(int nID) const;
  void CheckDlgButton(int nID, UINT nCheck);

  // A timer: WM_TIMER with nIDEvent arrives every nElapse milliseconds
  // through the window's message loop until KillTimer (setting the same id
  // again restarts it). Returns nIDEvent, or 0 when the window does not
  // exist. A timer ends with its window.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // Delivers a message through the message map now; what no entry handles
  // gets the default handling.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Copies between the controls and the members: bSaveAndValidate TRUE reads
  // the controls into the members, FALSE fills the controls. Returns TRUE.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  HWND m_hWnd = nullptr;

 protected:
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: routes LOWORD(wParam) with code HIWORD(wParam) via OnCmdMsg.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // The default handling of a message: closes on SC_CLOSE, minimizes and
  // restores, erases the icon background; everything else needs nothing.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default handling of the message being handled.
  LRESULT Default();

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnDestroy();
  void OnTimer(UINT_PTR nIDEvent);

  DECLARE_MESSAGE_MAP()

 private:
  struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  };
  CurrentMessage m_currentMessage;
  HICON m_hIconBig = nullptr;
  HICON m_hIconSmall = nullptr;
  std::unique_ptr<CMenu> m_pSystemMenu;

  friend struct CWndImpl;
};

// A menu: items in order, each a command id and a text, or a separator.
class CMenu {
 public:
  struct CItem {
    UINT nFlags;  // MF_STRING or MF_SEPARATOR
    UINT_PTR nID;
    std::string text;  // UTF-8, '&' marks the mnemonic
  };

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  const std::vector<CItem>& GetItems() const { return m_items; }

  // The system's menu the items also go to, where the platform has one
  // (a window menu on Windows); nullptr otherwise.
  void* m_hMenu = nullptr;

 private:
  std::vector<CItem> m_items;
};

// The paint context of a window during WM_PAINT (nothing is drawn outside it).
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  // Draws icon with its top-left corner at x, y, at the system icon size.
  BOOL DrawIcon(int x, int y, HICON icon);

 private:
  HDC m_hDC;
};

// SM_CXICON/SM_CYICON: 32; SM_CXSMICON/SM_CYSMICON: 16.
int GetSystemMetrics(int nIndex);

}  // namespace vestro
