// CWnd, CMenu and CPaintDC over the system's windows.
#include "platform/afx_dialog.h"
#include "platform/afx_wnd.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

constexpr wchar_t kWndProperty[] = L"VestroWnd";

}  // namespace

CWnd* AfxWndFromHwnd(::HWND hwnd) {
  for (; hwnd != nullptr; hwnd = GetAncestor(hwnd, GA_PARENT)) {
    if (auto* wnd = static_cast<CWnd*>(GetPropW(hwnd, kWndProperty))) return wnd;
    if (hwnd == GetDesktopWindow()) break;
  }
  return nullptr;
}

void AfxBindHwnd(CWndImpl* impl, ::HWND hwnd) {
  impl->hwnd = hwnd;
  SetPropW(hwnd, kWndProperty, impl->wnd);
  impl->wnd->m_hWnd = impl;
}

void AfxUnbindHwnd(CWndImpl* impl) {
  if (impl->hwnd != nullptr && IsWindow(impl->hwnd)) RemovePropW(impl->hwnd, kWndProperty);
  if (impl->wnd != nullptr) impl->wnd->m_hWnd = nullptr;
  impl->hwnd = nullptr;
}

CWndRecord* AfxWndRecord(const CWnd* wnd) { return wnd != nullptr ? wnd->m_hWnd : nullptr; }

CWnd* CWnd::GetOwner() const {
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr || m_hWnd->parent != nullptr) return nullptr;
  ::HWND owner = ::GetWindow(hwnd, GW_OWNER);
  return owner ? AfxWndFromHwnd(owner) : nullptr;
}

void CWnd::SetWindowText(const char* text) {
  if (::HWND hwnd = AfxHwndOf(this)) SetWindowTextW(hwnd, AfxWide(text).c_str());
}

void CWnd::GetWindowText(std::string& text) const {
  text.clear();
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr) return;
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  const int n = GetWindowTextW(hwnd, wide.data(), length + 1);
  text = AfxUtf8(wide.c_str(), n);
}

DWORD CWnd::GetStyle() const {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd ? static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) : 0;
}

void CWnd::GetWindowRect(LPRECT rect) const {
  ::RECT r;
  if (::HWND hwnd = AfxHwndOf(this); hwnd && ::GetWindowRect(hwnd, &r))
    *rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CWnd::GetClientRect(LPRECT rect) const {
  ::RECT r;
  if (::HWND hwnd = AfxHwndOf(this); hwnd && ::GetClientRect(hwnd, &r))
    *rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CWnd::ScreenToClient(LPRECT rect) const {
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr) return;
  POINT origin{0, 0};
  ::ClientToScreen(hwnd, &origin);
  *rect = CRect{rect->left - origin.x, rect->top - origin.y, rect->right - origin.x, rect->bottom - origin.y};
}

BOOL CWnd::IsWindowVisible() const {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd != nullptr && ::IsWindowVisible(hwnd);
}

BOOL CWnd::IsWindowEnabled() const {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd != nullptr && ::IsWindowEnabled(hwnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd != nullptr && ::EnableWindow(hwnd, bEnable);
}

BOOL CWnd::IsIconic() const {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd != nullptr && ::IsIconic(hwnd);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd != nullptr && ::ShowWindow(hwnd, nCmdShow);
}

void CWnd::Invalidate() {
  if (::HWND hwnd = AfxHwndOf(this)) InvalidateRect(hwnd, nullptr, TRUE);
}

// A control of a dialog gets the focus through the dialog manager, as Tab
// gives it: a push button becomes the default one, which Enter presses.
CWnd* CWnd::SetFocus() {
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr) return nullptr;
  ::HWND previous = ::GetFocus();
  ::HWND parent = ::GetParent(hwnd);
  wchar_t cls[16] = L"";
  if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) && parent != nullptr && GetClassNameW(parent, cls, 16) &&
      wcscmp(cls, L"#32770") == 0) {
    ::SendMessageW(parent, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hwnd), TRUE);
  } else {
    ::SetFocus(hwnd);
  }
  return previous ? AfxWndFromHwnd(previous) : nullptr;
}

CWnd* CWnd::GetFocus() {
  ::HWND focus = ::GetFocus();
  return focus ? AfxWndFromHwnd(focus) : nullptr;
}

// An icon static shows one picture, the large icon or else the small one;
// a window has a large and a small icon of its own.
void AfxShowWindowIcon(CWnd& wnd, HICON icon, BOOL bBigIcon) {
  ::HWND hwnd = AfxHwndOf(&wnd);
  if (hwnd == nullptr) return;
  if (!wnd.m_hWnd->isDialog && wnd.m_hWnd->control == CControlClass::kStatic) {
    const HICON shown = wnd.GetIcon(TRUE) ? wnd.GetIcon(TRUE) : wnd.GetIcon(FALSE);
    ::SendMessageW(hwnd, STM_SETICON, reinterpret_cast<WPARAM>(AfxSystemIcon(shown, 32)), 0);
  } else {
    ::SendMessageW(hwnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                   reinterpret_cast<LPARAM>(AfxSystemIcon(icon, bBigIcon ? 32 : 16)));
  }
}

// The real window menu, which the system shows on Alt+Space and the
// caption's icon; the CMenu beside it lists what the program added.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr || !(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_SYSMENU)) return nullptr;
  if (bRevert) {
    ::GetSystemMenu(hwnd, TRUE);
    m_pSystemMenu.reset();
    return nullptr;
  }
  if (!m_pSystemMenu) {
    m_pSystemMenu = std::make_unique<CMenu>();
    HMENU menu = ::GetSystemMenu(hwnd, FALSE);
    // Wine puts an About entry of its own, and a separator, after Close;
    // its key A is the program's About key too, which would reach Wine's
    // box instead of ours.
    constexpr UINT kWineAbout = SC_SCREENSAVE + 1;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
      if (GetMenuItemID(menu, i) != kWineAbout) continue;
      DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
      if (i > 0 && (GetMenuState(menu, static_cast<UINT>(i - 1), MF_BYPOSITION) & MF_SEPARATOR))
        DeleteMenu(menu, static_cast<UINT>(i - 1), MF_BYPOSITION);
      break;
    }
    // What the system put there, so a presenter sees the whole menu.
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
      wchar_t text[256] = {};
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
      info.dwTypeData = text;
      info.cch = static_cast<UINT>(std::size(text));
      if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
      if (info.fType & MFT_SEPARATOR) {
        m_pSystemMenu->AppendMenu(MF_SEPARATOR);
      } else {
        m_pSystemMenu->AppendMenu(MF_STRING, info.wID, AfxUtf8(text).c_str());
      }
    }
    m_pSystemMenu->m_hMenu = menu;
  }
  return m_pSystemMenu.get();
}

BOOL AfxIsButtonChecked(const CWnd* button) {
  ::HWND hwnd = AfxHwndOf(button);
  return hwnd != nullptr && ::SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void AfxSetButtonChecked(CWnd* button, BOOL bChecked) {
  if (::HWND hwnd = AfxHwndOf(button)) ::SendMessageW(hwnd, BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The system's handling, except for what a dialog does itself: its close
// box is Escape, and a minimized dialog's icon background is its face.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr) return 0;
  switch (message) {
    case WM_SYSCOMMAND: {
      UINT chosen = 0;
      // The person's window menu, or the presenter's answer in its place.
      if ((wParam & 0xFFF0) == SC_KEYMENU && AfxPresentWindowMenu(this, &chosen)) {
        if (chosen != 0) SendMessage(WM_SYSCOMMAND, chosen, 0);
        return 0;
      }
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_CLOSE:
      if (m_hWnd->isDialog) SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
      return 0;
    case WM_ICONERASEBKGND:
      if (auto* dc = reinterpret_cast<CPaintContext*>(wParam); dc && dc->hdc) {
        ::RECT r;
        ::GetClientRect(hwnd, &r);
        FillRect(dc->hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
      }
      return 1;
    case WM_PAINT:
      if (m_hWnd->inPaint) {
        // Validates what needs painting; the dialog's face and its
        // controls paint themselves.
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
      }
      return 0;
    case WM_QUERYDRAGICON:
    case WM_DESTROY:
    case WM_COMMAND:
    case WM_TIMER:
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The system's timers, which post WM_TIMER to the window; the system ends
// them with the window.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
  ::HWND hwnd = AfxHwndOf(this);
  if (hwnd == nullptr) return 0;
  return ::SetTimer(hwnd, nIDEvent, nElapse, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  ::HWND hwnd = AfxHwndOf(this);
  return hwnd != nullptr && ::KillTimer(hwnd, nIDEvent);
}

void AfxAppendSystemMenuItem(void* hMenu, const CMenu::CItem& item) {
  if (item.nFlags & MF_SEPARATOR) {
    ::AppendMenuW(static_cast<HMENU>(hMenu), MF_SEPARATOR, 0, nullptr);
  } else {
    ::AppendMenuW(static_cast<HMENU>(hMenu), item.nFlags, item.nID, AfxWide(item.text).c_str());
  }
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hDC(nullptr) {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr || !pWnd->m_hWnd->inPaint) return;
  m_hDC = new CPaintContext;
  m_hDC->hwnd = pWnd->m_hWnd->hwnd;
  m_hDC->hdc = BeginPaint(m_hDC->hwnd, &m_hDC->ps);
}

CPaintDC::~CPaintDC() {
  if (m_hDC != nullptr) EndPaint(m_hDC->hwnd, &m_hDC->ps);
  delete m_hDC;
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
  if (m_hDC == nullptr || icon == nullptr) return FALSE;
  const int cx = ::GetSystemMetrics(SM_CXICON), cy = ::GetSystemMetrics(SM_CYICON);
  return DrawIconEx(m_hDC->hdc, x, y, AfxSystemIcon(icon, cx), cx, cy, 0, nullptr, DI_NORMAL);
}

int GetSystemMetrics(int nIndex) { return ::GetSystemMetrics(nIndex); }

}  // namespace vestro
