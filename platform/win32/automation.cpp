// Watching and driving the system's windows without a person: tasks run
// from the thread's loops, input given to the dialog manager as the
// keyboard and the mouse would give it, the message box on screen,
// pictures.
#include <cmath>
#include <cstdio>

#include "platform/afx_automation.h"
#include "platform/afx_dialog.h"
#include "platform/win32/picture.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

constexpr UINT kRunTask = WM_APP + 0x101;

LRESULT CALLBACK TaskProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunTask) {
    std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(lParam));
    (*task)();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A message-only window whose messages every loop of the thread dispatches:
// the dialog manager's, a menu's, a message box's.
::HWND TaskWindow() {
  static ::HWND window = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = TaskProc;
    wc.hInstance = AfxInstance();
    wc.lpszClassName = L"VestroTasks";
    RegisterClassExW(&wc);
    return CreateWindowExW(0, L"VestroTasks", L"", 0, 0, 0, 0, 0, reinterpret_cast<::HWND>(static_cast<intptr_t>(-3)) /* HWND_MESSAGE */, nullptr, AfxInstance(), nullptr);
  }();
  return window;
}

// The top-level window pWnd belongs to.
::HWND RootOf(CWnd* pWnd) {
  ::HWND hwnd = AfxHwndOf(pWnd);
  return hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
}

// The window that has the keyboard focus inside pWnd's top-level window.
::HWND FocusTarget(CWnd* pWnd) {
  ::HWND root = RootOf(pWnd);
  ::HWND focus = ::GetFocus();
  return focus && (focus == root || IsChild(root, focus)) ? focus : root;
}

// One key message as the dialog manager sees it in its loop: the message
// filter first (F1), then the dialog keys, else translated and dispatched.
void Deliver(::HWND root, MSG msg) {
  if (CallMsgFilterW(&msg, MSGF_DIALOGBOX)) return;
  if (IsDialogMessageW(root, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

// The character messages TranslateMessage posted for a key, delivered now.
void DeliverPostedCharacters(::HWND root) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) Deliver(root, msg);
}

CWindowPicture PictureOfDib(const DWORD* bits, int width, int height) {
  CWindowPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(bits, bits + static_cast<size_t>(width) * height);
  return picture;
}

// A top-down 32-bit DIB section selected into a new memory context.
struct Canvas {
  ::HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  DWORD* bits = nullptr;
  Canvas(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    void* p = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<DWORD*>(p);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

}  // namespace

void AfxPostTask(std::function<void()> task) {
  AfxEnsureWindowSystem();
  auto* heap = new std::function<void()>(std::move(task));
  if (!PostMessageW(TaskWindow(), kRunTask, 0, reinterpret_cast<LPARAM>(heap))) delete heap;
}

namespace {

// The message box of this thread on screen: a dialog window no platform
// window is bound to.
::HWND FindMessageBox() {
  ::HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](::HWND w, ::LPARAM out) -> ::BOOL {
        wchar_t cls[32];
        if (::IsWindowVisible(w) && GetClassNameW(w, cls, 32) && wcscmp(cls, L"#32770") == 0 &&
            GetPropW(w, L"VestroWnd") == nullptr) {
          *reinterpret_cast<::HWND*>(out) = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string TextOf(::HWND w) {
  wchar_t text[4096];
  const int n = GetWindowTextW(w, text, static_cast<int>(std::size(text)));
  return AfxUtf8(text, n);
}

}  // namespace

COnScreenMessageBox AfxInspectMessageBox() {
  COnScreenMessageBox view;
  ::HWND box = FindMessageBox();
  if (box == nullptr) return view;
  view.open = true;
  view.caption = TextOf(box);
  const ::HICON warning = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_WARNING));
  for (::HWND c = ::GetWindow(box, GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[32];
    GetClassNameW(c, cls, 32);
    const LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
    if (_wcsicmp(cls, L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        view.exclamationIcon = reinterpret_cast<::HICON>(::SendMessageW(c, STM_GETICON, 0, 0)) == warning;
      } else if (GetDlgCtrlID(c) == 0xFFFF || view.text.empty()) {
        view.text = TextOf(c);
      }
    } else if (_wcsicmp(cls, L"Button") == 0 && ::IsWindowVisible(c)) {
      view.buttons.push_back(TextOf(c));
    }
  }
  ::HWND owner = ::GetWindow(box, GW_OWNER);
  view.owner = owner ? AfxWndFromHwnd(owner) : nullptr;
  view.modal = owner == nullptr || !::IsWindowEnabled(owner);
  return view;
}

void AfxCloseMessageBox() {
  if (::HWND box = FindMessageBox()) ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

CWnd* AfxGetModalOwner(CWnd* pWnd) {
  ::HWND hwnd = AfxHwndOf(pWnd);
  if (hwnd == nullptr || !::IsWindowVisible(hwnd)) return nullptr;
  ::HWND owner = ::GetWindow(hwnd, GW_OWNER);
  if (owner == nullptr || ::IsWindowEnabled(owner)) return nullptr;
  return AfxWndFromHwnd(owner);
}

void AfxPressKey(CWnd* pWnd, UINT nVirtKey, UINT nModifiers) {
  ::HWND root = RootOf(pWnd);
  if (root == nullptr) return;
  // The modifiers as GetKeyState reports them while the key is handled.
  BYTE saved[256], state[256];
  GetKeyboardState(saved);
  std::copy(std::begin(saved), std::end(saved), std::begin(state));
  state[VK_SHIFT] = (nModifiers & MK_SHIFT) ? 0x80 : 0;
  state[VK_CONTROL] = (nModifiers & MK_CONTROL) ? 0x80 : 0;
  state[VK_MENU] = (nModifiers & MK_ALT) ? 0x80 : 0;
  SetKeyboardState(state);
  const bool alt = (nModifiers & MK_ALT) != 0;
  const UINT scan = MapVirtualKeyW(nVirtKey, MAPVK_VK_TO_VSC);
  const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16) | (alt ? (1 << 29) : 0);
  const LPARAM up = down | (1u << 30) | (1u << 31);
  MSG msg{};
  msg.hwnd = FocusTarget(pWnd);
  msg.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  msg.wParam = nVirtKey;
  msg.lParam = down;
  msg.time = GetMessageTime();
  Deliver(root, msg);
  DeliverPostedCharacters(root);
  if (IsWindow(root)) {
    msg.hwnd = FocusTarget(pWnd);
    msg.message = alt ? WM_SYSKEYUP : WM_KEYUP;
    msg.lParam = up;
    Deliver(root, msg);
    DeliverPostedCharacters(root);
  }
  SetKeyboardState(saved);
}

void AfxTypeText(CWnd* pWnd, const char* text) {
  for (wchar_t c : AfxWide(text)) {
    ::HWND target = FocusTarget(pWnd);
    if (target == nullptr) return;
    ::SendMessageW(target, WM_CHAR, c, 1);
  }
}

void AfxCommitInputMethodText(CWnd* pWnd, const char* text) {
  ::HWND target = FocusTarget(pWnd);
  if (target == nullptr) return;
  for (wchar_t c : AfxWide(text)) ::SendMessageW(target, WM_IME_CHAR, c, 1);
  // What the control does not take itself comes back as posted WM_CHAR.
  DeliverPostedCharacters(RootOf(pWnd));
}

void AfxClickLeft(CWnd* pWnd) {
  CRect r;
  pWnd->GetClientRect(&r);
  AfxClickLeft(pWnd, CPoint{r.Width() / 2, r.Height() / 2});
}

namespace {

// The innermost window under a client point of hwnd, and the point in it.
::HWND WindowAt(::HWND hwnd, POINT* point) {
  for (;;) {
    ::HWND child = ChildWindowFromPointEx(hwnd, *point, CWP_SKIPINVISIBLE);
    if (child == nullptr || child == hwnd) return hwnd;
    MapWindowPoints(hwnd, child, point, 1);
    hwnd = child;
  }
}

void Click(CWnd* pWnd, CPoint at, UINT downMessage, UINT upMessage, WPARAM button) {
  ::HWND hwnd = AfxHwndOf(pWnd);
  if (hwnd == nullptr) return;
  POINT p{at.x, at.y};
  ::HWND target = WindowAt(hwnd, &p);
  const LPARAM where = MAKELPARAM(p.x, p.y);
  ::SendMessageW(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(GetAncestor(target, GA_ROOT)),
                 MAKELPARAM(HTCLIENT, downMessage));
  ::SendMessageW(target, downMessage, button, where);
  if (IsWindow(target)) ::SendMessageW(target, upMessage, 0, where);
  if (downMessage == WM_RBUTTONDOWN && IsWindow(target)) {
    POINT screen = p;
    ClientToScreen(target, &screen);
    ::SendMessageW(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target), MAKELPARAM(screen.x, screen.y));
  }
}

}  // namespace

void AfxClickLeft(CWnd* pWnd, CPoint point) { Click(pWnd, point, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON); }

void AfxClickRight(CWnd* pWnd, CPoint point) { Click(pWnd, point, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON); }

void AfxCloseWindow(CWnd* pWnd) {
  if (::HWND root = RootOf(pWnd)) ::SendMessageW(root, WM_SYSCOMMAND, SC_CLOSE, 0);
}

int AfxTextOverflow(CWnd* pWnd) {
  ::HWND hwnd = AfxHwndOf(pWnd);
  if (hwnd == nullptr) return 0;
  const std::wstring text = AfxWide(pWnd->GetWindowText());
  if (text.empty()) return 0;
  ::RECT client;
  ::GetClientRect(hwnd, &client);
  ::HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  int room = client.right;
  const std::string cls = pWnd->GetClassName();
  const DWORD kind = pWnd->GetStyle() & BS_TYPEMASK;
  int overflow = 0;
  if (cls == "Static" && client.bottom >= 2 * HIWORD(GetDialogBaseUnits())) {
    // A label of two lines or more wraps: it runs out of room at its bottom.
    ::RECT need{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_WORDBREAK);
    overflow = need.bottom - client.bottom;
  } else {
    if (cls == "Button" && (kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON)) {
      room -= ::GetSystemMetrics(SM_CXMENUCHECK) + 4;  // the box and the gap before the text
    } else if (cls == "Button") {
      room -= 2 * ::GetSystemMetrics(SM_CXEDGE) + 4;
    } else if (COMBOBOXINFO info{}; cls == "ComboBox" && (info.cbSize = sizeof info, GetComboBoxInfo(hwnd, &info))) {
      room = info.rcItem.right - info.rcItem.left;  // the chosen text's field, beside the arrow
    }
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    overflow = size.cx - room;
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return overflow;
}

// The client area as it is drawn now, read back from the window's surface.
CWindowPicture AfxGrabWindow(CWnd* pWnd) {
  ::HWND hwnd = AfxHwndOf(pWnd);
  if (hwnd == nullptr) return {};
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::RECT client;
  ::GetClientRect(hwnd, &client);
  if (client.right <= 0 || client.bottom <= 0) return {};
  Canvas canvas(client.right, client.bottom);
  ::HDC source = GetDC(hwnd);
  BitBlt(canvas.dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  ReleaseDC(hwnd, source);
  GdiFlush();
  CWindowPicture picture = PictureOfDib(canvas.bits, client.right, client.bottom);
  for (DWORD& p : picture.pixels) p |= 0xFF000000;
  return picture;
}

BOOL AfxSaveWindowPicture(CWnd* pWnd, const char* path) {
  const CWindowPicture picture = AfxGrabWindow(pWnd);
  if (picture.width == 0) return FALSE;
  const std::string png = EncodePng(picture);
  FILE* file = _wfopen(AfxWide(path).c_str(), L"wb");
  if (file == nullptr) return FALSE;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  return std::fclose(file) == 0 && written;
}

// Drawn on black and on white: where the two differ the icon is partly
// transparent, which gives back its alpha.
CWindowPicture AfxRenderIcon(HICON icon, int size) {
  if (icon == nullptr || size <= 0) return {};
  ::HICON system = AfxSystemIcon(icon, size);
  Canvas black(size, size), white(size, size);
  std::fill(white.bits, white.bits + size * size, 0x00FFFFFF);
  DrawIconEx(black.dc, 0, 0, system, size, size, 0, nullptr, DI_NORMAL);
  DrawIconEx(white.dc, 0, 0, system, size, size, 0, nullptr, DI_NORMAL);
  GdiFlush();
  CWindowPicture picture = PictureOfDib(black.bits, size, size);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const DWORD b = black.bits[i], w = white.bits[i];
    const int alpha = 255 - (static_cast<int>((w >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF));
    DWORD colour = b & 0x00FFFFFF;
    if (alpha > 0 && alpha < 255) {
      // Un-premultiply the colour drawn on black.
      auto channel = [&](int shift) {
        return static_cast<DWORD>(std::min<DWORD>(255, ((b >> shift) & 0xFF) * 255 / static_cast<DWORD>(alpha))) << shift;
      };
      colour = channel(16) | channel(8) | channel(0);
    }
    picture.pixels[i] = (static_cast<DWORD>(std::clamp(alpha, 0, 255)) << 24) | (alpha == 0 ? 0 : colour);
  }
  return picture;
}

}  // namespace vestro
