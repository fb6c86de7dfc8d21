// The up-down control's buddy and its step, and the value exchange of
// drop-down lists and radio groups, on every system: they read the
// template's records and go through CWnd, and the port's controls do the
// rest (port_windows.h).
#include <charconv>
#include <string>

#include "platform/afx_controls.h"
#include "platform/common/port_windows.h"

namespace vestro {

namespace {

// A radio button is what a template's button of that kind is made into on
// every port; a check box, a push button, a label or an edit in the group
// is not one, whatever its style's low bits.
bool IsRadioButton(const CWndRecord& record) {
  return !record.isDialog && record.control == CControlClass::kButton &&
         (record.templateStyle & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

}  // namespace

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  lower = m_nLower;
  upper = m_nUpper;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  const CWndRecord* parent = AfxWndRecord(GetParent());
  if (parent == nullptr || !(AfxWndRecord(this)->templateStyle & UDS_AUTOBUDDY)) return nullptr;
  const std::vector<CWnd*>& siblings = parent->children;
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
  CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
  const CWndRecord* record = AfxWndRecord(control);
  if (record == nullptr || record->isDialog || record->control != CControlClass::kComboBox) return;
  auto* combo = static_cast<CComboBox*>(control);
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
    const CWndRecord& record = *AfxWndRecord(w);
    if (w != first && (record.templateStyle & WS_GROUP)) break;
    if (!IsRadioButton(record)) continue;
    if (pDX->m_bSaveAndValidate) {
      if (AfxIsButtonChecked(w)) value = index;
    } else {
      AfxSetButtonChecked(w, index == value ? TRUE : FALSE);
    }
    ++index;
  }
}

}  // namespace vestro
