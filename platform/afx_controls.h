// The controls a dialog gets from its template beyond buttons, edits and
// labels: a drop-down list, up-down arrows for a number edit, and the value
// exchange of lists and radio-button groups. GetDlgItem returns an object of
// these classes for the template's kComboBox and kUpDown controls.
#pragma once

#include <string>

#include "platform/afx_dialog.h"
#include "platform/afx_wnd.h"

namespace vestro {

// A drop-down list (CBS_DROPDOWNLIST): one of its strings is chosen, or
// none. Choosing one by mouse or key sends CBN_SELCHANGE; SetCurSel does not.
class CComboBox : public CWnd {
 public:
  // Appends a string (UTF-8); returns its index.
  int AddString(const char* text);
  void ResetContent();
  int GetCount() const;
  // The chosen index, or CB_ERR when none is chosen.
  int GetCurSel() const;
  // Chooses index (CB_ERR: none). Returns the index, or CB_ERR when out of range.
  int SetCurSel(int index);
  void GetLBText(int index, std::string& text) const;
};

// Up-down arrows beside a number edit. With UDS_AUTOBUDDY the buddy is the
// control before it in template order. An arrow, clicked or pressed as Up or
// Down in the buddy, writes the buddy's number plus or minus one, kept inside
// the range, as the buddy's text; a buddy whose text is not a number starts
// from the lower bound. The buddy then sends EN_CHANGE as when typed into.
class CSpinButtonCtrl : public CWnd {
 public:
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const;
  CWnd* GetBuddy() const;
  // Steps the buddy by delta within the range, as the arrows do.
  void Step(int delta);

 private:
  int m_nLower = 0;
  int m_nUpper = 100;
};

// A drop-down list's chosen index <-> value (CB_ERR: none).
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons starting at nIDC, up to the next control with
// WS_GROUP (other controls between them do not count) <-> the index of the
// one checked, or -1 when none is.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

}  // namespace vestro
