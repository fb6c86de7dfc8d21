// Drop-down lists, up-down arrows and radio groups over the system's
// controls.
#include <charconv>
#include <string>

#include "platform/afx_controls.h"
#include "platform/win32/win32_bridge.h"

#include <commctrl.h>

namespace vestro {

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
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.data()));
  text = AfxUtf8(wide.c_str());
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  if (::HWND spin = AfxHwndOf(this)) ::SendMessageW(spin, UDM_SETRANGE32, lower, upper);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  lower = m_nLower;
  upper = m_nUpper;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  const CWnd* parent = GetParent();
  if (parent == nullptr || parent->m_hWnd == nullptr || !(m_hWnd->templateStyle & UDS_AUTOBUDDY)) return nullptr;
  const std::vector<CWnd*>& siblings = parent->m_hWnd->children;
  for (size_t i = 1; i < siblings.size(); ++i)
    if (siblings[i] == this) return siblings[i - 1];
  return nullptr;
}

void CSpinButtonCtrl::Step(int delta) {
  CWnd* buddy = GetBuddy();
  if (buddy == nullptr) return;
  const std::string text = buddy->GetWindowText();
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    value = m_nLower;
  } else {
    value += delta;
  }
  if (value < m_nLower) value = m_nLower;
  if (value > m_nUpper) value = m_nUpper;
  buddy->SetWindowText(std::to_string(value).c_str());
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value) {
  auto* combo = static_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
  if (combo == nullptr || combo->GetClassName() != "ComboBox") return;
  if (pDX->m_bSaveAndValidate) {
    value = combo->GetCurSel();
  } else {
    combo->SetCurSel(value);
  }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* first = pDX->m_pDlgWnd->GetDlgItem(nIDC);
  if (pDX->m_bSaveAndValidate) value = -1;
  // The radio buttons from nIDC up to the next control with WS_GROUP, in
  // template order; other controls between them are passed over.
  int index = 0;
  for (CWnd* w = first; w != nullptr; w = w->GetWindow(GW_HWNDNEXT)) {
    if (w != first && (w->m_hWnd->templateStyle & WS_GROUP)) break;
    if (w->GetClassName() != "Button" || (w->m_hWnd->templateStyle & BS_TYPEMASK) != BS_AUTORADIOBUTTON) continue;
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessageW(w->m_hWnd->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      ::SendMessageW(w->m_hWnd->hwnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

}  // namespace vestro
