// CWnd on every system: a window's place among its dialog's controls, its
// icons and check state as the program sees them, and the dispatch of
// messages through the message maps; the port does what the system's
// window does (port_windows.h).
#include <string>

#include "platform/afx_dialog.h"
#include "platform/afx_wnd.h"
#include "platform/common/port_windows.h"

namespace vestro {

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

int CWnd::GetDlgCtrlID() const {
  const CWndRecord* record = AfxWndRecord(this);
  return record ? record->id : 0;
}

CWnd* CWnd::GetDlgItem(int nID) const {
  const CWndRecord* record = AfxWndRecord(this);
  if (record == nullptr) return nullptr;
  for (CWnd* child : record->children)
    if (child->GetDlgCtrlID() == nID) return child;
  return nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
  const CWndRecord* record = AfxWndRecord(this);
  if (record == nullptr) return nullptr;
  if (nCmd == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
  if (nCmd == GW_HWNDNEXT && record->parent != nullptr) {
    const std::vector<CWnd*>& siblings = AfxWndRecord(record->parent)->children;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
      if (siblings[i] == this) return siblings[i + 1];
  }
  return nullptr;
}

CWnd* CWnd::GetParent() const {
  const CWndRecord* record = AfxWndRecord(this);
  return record ? record->parent : nullptr;
}

std::string CWnd::GetWindowText() const {
  std::string text;
  GetWindowText(text);
  return text;
}

std::string CWnd::GetClassName() const {
  const CWndRecord* record = AfxWndRecord(this);
  return record ? record->className : std::string();
}

HICON CWnd::SetIcon(HICON icon, BOOL bBigIcon) {
  HICON& slot = bBigIcon ? m_hIconBig : m_hIconSmall;
  const HICON previous = slot;
  slot = icon;
  AfxShowWindowIcon(*this, icon, bBigIcon);
  return previous;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const { return bBigIcon ? m_hIconBig : m_hIconSmall; }

UINT CWnd::IsDlgButtonChecked(int nID) const {
  return AfxIsButtonChecked(GetDlgItem(nID)) ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::CheckDlgButton(int nID, UINT nCheck) {
  AfxSetButtonChecked(GetDlgItem(nID), nCheck != BST_UNCHECKED ? TRUE : FALSE);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// WM_COMMAND goes to OnCommand, another message to its entry in the map;
// what neither handles gets the port's default handling. The message is
// kept meanwhile for Default, and given back after, for a handler that
// sends one of its own.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const CurrentMessage saved = m_currentMessage;
  m_currentMessage = {message, wParam, lParam};
  LRESULT result = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) result = DefWindowProc(message, wParam, lParam);
  } else if (const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0)) {
    switch (e->nSig) {
      case AfxSig_v_v:
        (this->*e->pfn.pfn_v_v)();
        break;
      case AfxSig_v_u_l:
        (this->*e->pfn.pfn_v_u_l)(static_cast<UINT>(wParam), lParam);
        break;
      case AfxSig_h_v:
        result = reinterpret_cast<LRESULT>((this->*e->pfn.pfn_h_v)());
        break;
      case AfxSig_v_p:
        (this->*e->pfn.pfn_v_p)(static_cast<UINT_PTR>(wParam));
        break;
      case AfxSig_end:
        break;
    }
  } else {
    result = DefWindowProc(message, wParam, lParam);
  }
  m_currentMessage = saved;
  return result;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)); }

LRESULT CWnd::Default() {
  return DefWindowProc(m_currentMessage.message, m_currentMessage.wParam, m_currentMessage.lParam);
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }

// The item is the platform's; a menu the system keeps beside it (a window
// menu on Windows) gets it too.
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  if (nFlags & MF_SEPARATOR) {
    m_items.push_back({MF_SEPARATOR, 0, std::string()});
  } else {
    m_items.push_back({nFlags, nIDNewItem, lpszNewItem ? lpszNewItem : ""});
  }
  if (m_hMenu) AfxAppendSystemMenuItem(m_hMenu, m_items.back());
  return TRUE;
}

}  // namespace vestro
