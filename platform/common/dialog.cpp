// CDialogEx on every system: its map, the handlers a dialog program
// overrides, the exchange of values with its controls, and the records
// and objects of its template's windows; the port makes and runs the
// system's dialog.
#include <cassert>
#include <memory>
#include <string>

#include "platform/afx_controls.h"
#include "platform/afx_dialog.h"
#include "platform/afx_preview.h"
#include "platform/afx_winapp.h"
#include "platform/common/port_windows.h"

namespace vestro {

// The OK and Cancel commands reach the handlers below through this map.
BEGIN_MESSAGE_MAP(CDialogEx, CWnd)
  ON_COMMAND(IDOK, &CDialogEx::OnOK)
  ON_COMMAND(IDCANCEL, &CDialogEx::OnCancel)
END_MESSAGE_MAP()

void AfxInitDialogRecord(CWndRecord& record, CDialogEx* dialog, const CDialogTemplate& tmpl) {
  // The class name is what GetClassName reports for the dialog's own window.
  record.wnd = dialog;
  record.className = "#32770";
  record.isDialog = true;
  record.templateStyle = tmpl.style;
}

std::unique_ptr<CWnd> AfxCreateControlObject(const CDialogItemTemplate& item, CDialogEx* dialog,
                                             CWndRecord& record) {
  std::unique_ptr<CWnd> control;
  switch (item.controlClass) {
    case CControlClass::kComboBox: control = std::make_unique<CComboBox>(); break;
    case CControlClass::kUpDown: control = std::make_unique<CSpinButtonCtrl>(); break;
    case CControlClass::kPreview: control = std::make_unique<CPreviewCtrl>(); break;
    default: control = std::make_unique<CWnd>(); break;
  }
  // The record points into the object the caller receives, so that object must outlive the record.
  record.wnd = control.get();
  record.parent = dialog;
  record.id = item.id;
  record.templateStyle = item.style;
  record.control = item.controlClass;
  record.className = AfxControlClassName(item.controlClass);
  return control;
}

void AfxShowTemplateIcon(CWnd& control, const CDialogItemTemplate& item) {
  // Only an icon static gets its template's icon, which is loaded through the resource table and
  // set as the big icon.
  if (item.controlClass == CControlClass::kStatic && (item.style & BS_TYPEMASK) == SS_ICON)
    control.SetIcon(AfxLoadIcon(item.nIconId), TRUE);
}

void AfxForgetDialogWindow(CDialogEx* dialog) {
  dialog->m_hWnd = nullptr;
  // The application stops naming this dialog as its main window, so it never refers to a window
  // that has gone.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == dialog) app->m_pMainWnd = nullptr;
}

BOOL CDialogEx::OnInitDialog() {
  // Member values go into the controls before the dialog shows.
  UpdateData(FALSE);
  return TRUE;
}

void CDialogEx::OnOK() {
  // The controls are read back into the members before the dialog ends. UpdateData here always
  // returns TRUE, so OK always closes.
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CDialogEx::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialogEx::OnCmdMsg(UINT nID, UINT nCode) {
  if (CWnd::OnCmdMsg(nID, nCode)) return TRUE;
  CWinApp* app = AfxGetApp();
  // A command that the dialog's map leaves unhandled goes on to the application object.
  return app != nullptr && app->OnCmdMsg(nID, nCode);
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value) {
  CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
  assert(control != nullptr && "DDX_Text: no control with this id");
  // In builds without asserts, an unknown id leaves value unchanged.
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    control->GetWindowText(value);
  } else {
    control->SetWindowText(value.c_str());
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value) {
  assert(pDX->m_pDlgWnd->GetDlgItem(nIDC) != nullptr && "DDX_Check: no control with this id");
  if (pDX->m_bSaveAndValidate) {
    // A control that is not a check box or radio button reads as unchecked, so value becomes
    // FALSE.
    value = pDX->m_pDlgWnd->IsDlgButtonChecked(nIDC) == BST_CHECKED ? TRUE : FALSE;
  } else {
    pDX->m_pDlgWnd->CheckDlgButton(nIDC, value ? BST_CHECKED : BST_UNCHECKED);
  }
}

}  // namespace vestro
