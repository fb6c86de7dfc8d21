// What the platform's Win32 sources share among themselves. Only
// platform/win32/*.cpp include this, after the platform's own headers: the
// system header comes last, and the few function-like names it would turn
// into their ...W forms are given back to the platform's classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/afx_dialog.h"
#include "platform/afx_resources.h"
#include "platform/afx_wnd.h"
#include "platform/common/port_automation.h"
#include "platform/common/port_dc.h"
#include "platform/common/port_winapp.h"
#include "platform/common/port_windows.h"
#include "winapi/utf16.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef SendMessage
#undef GetWindowText
#undef SetWindowText
#undef GetClassName
#undef LoadIcon
#undef DrawIcon
#undef AppendMenu
#undef MessageBox
#undef StartDoc
#undef DefWindowProc

namespace vestro {

// The platform's side of one window: the system's window, with its place
// in the dialog and what it is.
struct CWndImpl : CWndRecord {
  ::HWND hwnd = nullptr;
};

// An icon group: the system's icons at the large and the small size, and
// the size of every image of the .ico file, in file order.
struct CIconData {
  ::HICON bigIcon = nullptr;
  ::HICON smallIcon = nullptr;
  std::vector<int> sizes;
  const unsigned char* data = nullptr;  // the .ico bytes
  std::size_t size = 0;
};

// A device context: a window being painted (hwnd set, ps filled by
// BeginPaint), a printer, or a memory bitmap a page is drawn on.
struct CPaintContext : CPrintDocument {
  ::HDC hdc = nullptr;
  ::HWND hwnd = nullptr;
  PAINTSTRUCT ps{};
  bool printer = false;
  std::wstring output;                     // a printer's output file, or empty
  std::vector<unsigned char> devmode;      // a printer's DEVMODEW, for its paper
};

// The system's UTF-16 of UTF-8 text up to its first NUL, and the UTF-8 of
// UTF-16 text (length units, or up to its NUL for -1); nullptr is "".
inline std::wstring AfxWide(const char* utf8) { return WideText(utf8 ? utf8 : ""); }
inline std::wstring AfxWide(const std::string& utf8) { return AfxWide(utf8.c_str()); }
inline std::string AfxUtf8(const wchar_t* wide, int length = -1) {
  if (wide == nullptr) return std::string();
  return Utf8Text(length < 0 ? std::wstring_view(wide) : std::wstring_view(wide, static_cast<size_t>(length)));
}

// The module of the program, for classes and templates.
HINSTANCE AfxInstance();

// Registers the window classes and the hooks the platform needs, once.
void AfxEnsureWindowSystem();

// The program's file, with its folder.
std::wstring AfxProgramPath();

// The system window of a platform window, or nullptr.
inline ::HWND AfxHwndOf(const CWnd* wnd) {
  return wnd != nullptr && wnd->m_hWnd != nullptr ? wnd->m_hWnd->hwnd : nullptr;
}
// The platform window bound to a system window or to its nearest parent
// that has one, or nullptr.
CWnd* AfxWndFromHwnd(::HWND hwnd);
void AfxBindHwnd(CWndImpl* impl, ::HWND hwnd);
void AfxUnbindHwnd(CWndImpl* impl);

// The system's icon at the size asked for (32: large, 16: small).
::HICON AfxSystemIcon(HICON icon, int size);

// The dialogs made by CDialogEx::Create that are open, which
// AfxPumpMessages gives the dialog keys to.
void AfxAddModelessDialog(::HWND hwnd);
void AfxRemoveModelessDialog(::HWND hwnd);

// The preview control's window class.
void AfxRegisterPreviewClass();

// The dialog font face this system has: the template's face when it is
// installed, else the first Japanese Gothic face that is.
std::wstring AfxResolveDialogFace(const char* face);

}  // namespace vestro
