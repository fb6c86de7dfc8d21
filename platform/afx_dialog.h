// Dialogs built from templates, and the exchange of values between their
// controls and the dialog's members.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx_wnd.h"

namespace vestro {

struct CDialogTemplate;

// A dialog run from a template of the resource table: modal, laid out in
// dialog units of the template's font.
class CDialogEx : public CWnd {
 public:
  explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // A dialog from a template of the platform's own (not the program's
  // resource table).
  CDialogEx(const CDialogTemplate& tmpl, CWnd* pParentWnd = nullptr);
  ~CDialogEx() override;

  // Creates the window from the template, calls OnInitDialog, shows the
  // dialog and runs its own loop until EndDialog. Returns the EndDialog
  // value, or -1 when the template is missing.
  virtual INT_PTR DoModal();
  // Ends the modal loop; DoModal returns nResult.
  void EndDialog(int nResult);

  // A modeless run for work that goes on meanwhile on the same thread:
  // creates the window, calls OnInitDialog and shows it over its owner,
  // blocking input to every other window, without a loop of its own (see
  // AfxPumpMessages). FALSE when the template is missing or the window
  // exists. The modal dialog observer sees it at the next pump.
  BOOL Create(CWnd* pParentWnd = nullptr);
  // Hides and destroys a window made by Create.
  void DestroyWindow();

  UINT GetTemplateId() const { return m_nIDTemplate; }

  // Dialog units -> pixels for this dialog's font (x·baseX/4, y·baseY/8,
  // rounded to nearest).
  void MapDialogRect(LPRECT rect) const;
  // The base units in pixels: average character width, character height.
  void GetDialogBaseUnits(int* baseX, int* baseY) const;
  // The family the dialog font resolved to.
  std::string GetFontFamily() const;

 protected:
  // Fills the controls from the members (UpdateData(FALSE)). TRUE: the
  // first tab stop gets the focus; FALSE: the handler has placed it.
  virtual BOOL OnInitDialog();
  // Enter with no push button focused, or a button with id IDOK: reads the
  // controls into the members and ends with IDOK.
  virtual void OnOK();
  // Escape, the close box, a button with id IDCANCEL: ends with IDCANCEL.
  virtual void OnCancel();

  // Commands nobody in the dialog's map handles go on to the application.
  BOOL OnCmdMsg(UINT nID, UINT nCode) override;

  DECLARE_MESSAGE_MAP()

 private:
  struct CDialogState;
  // Makes the window from the template (m_pState set); FALSE without one.
  BOOL CreateFromTemplate(CWnd* pParentWnd);
  UINT m_nIDTemplate;
  const CDialogTemplate* m_pTemplate = nullptr;
  CWnd* m_pParentWnd;
  std::unique_ptr<CDialogState> m_pState;

  friend struct CDialogState;
};

// Lets the window system handle every event that is pending (painting,
// clicks, keys, timers) and returns: what a command that runs on the
// window's thread calls between pieces of its work.
void AfxPumpMessages();

// One direction of a data exchange, over one dialog.
class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  BOOL m_bSaveAndValidate;  // TRUE: controls -> members
  CWnd* m_pDlgWnd;
};

// An edit's text (UTF-8, exactly the characters shown) <-> value.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
// A check box's state <-> value (non-zero = ticked).
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value);
// The same for a flag kept as a bool (the commands' settings).
inline void DDX_Check(CDataExchange* pDX, int nIDC, bool& value) {
  BOOL state = value ? TRUE : FALSE;
  DDX_Check(pDX, nIDC, state);
  value = state != FALSE;
}

}  // namespace vestro
