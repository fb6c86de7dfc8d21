// Drop-down lists and up-down arrows over the system's controls.
#include <string>

#include "platform/afx_controls.h"
#include "platform/win32/win32_bridge.h"

#include <commctrl.h>

namespace vestro {

// The combo box methods pass each call to the system control bound to the object, and give back
// CB_ERR, zero or an empty text when no window is bound. SetCurSel and GetLBText check the index
// against GetCount before sending. SetRange32 stores the range in the object whether or not a
// window is bound.
int CComboBox::AddString(const char* text) {
  ::HWND combo = AfxHwndOf(this);
  if (combo == nullptr) return CB_ERR;
  return static_cast<int>(::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AfxWide(text).c_str())));
}

void CComboBox::ResetContent() {
  if (::HWND combo = AfxHwndOf(this)) ::SendMessageW(combo, CB_RESETCONTENT, 0, 0);
}

int CComboBox::GetCount() const {
  ::HWND combo = AfxHwndOf(this);
  return combo ? static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0)) : 0;
}

int CComboBox::GetCurSel() const {
  ::HWND combo = AfxHwndOf(this);
  return combo ? static_cast<int>(::SendMessageW(combo, CB_GETCURSEL, 0, 0)) : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  ::HWND combo = AfxHwndOf(this);
  // An index of -1 is accepted, since CB_SETCURSEL takes it to clear the selection; with three
  // items, an index of 3 returns CB_ERR.
  if (combo == nullptr || index < -1 || index >= GetCount()) return CB_ERR;
  ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  return index;
}

void CComboBox::GetLBText(int index, std::string& text) const {
  text.clear();
  ::HWND combo = AfxHwndOf(this);
  if (combo == nullptr || index < 0 || index >= GetCount()) return;
  const auto length = ::SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return;
  // The reported length leaves out the terminating null, so a length of 5 makes a buffer of 6.
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.data()));
  text = AfxUtf8(wide.c_str());
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  if (::HWND spin = AfxHwndOf(this)) ::SendMessageW(spin, UDM_SETRANGE32, lower, upper);
}

}  // namespace vestro
