// The progress window of a command that runs on the window's thread, on
// either system; its bar is the system's (progress_bar.h). Built into each
// system's platform library, whose dialogs it is made of.
#include <iterator>

#include "platform/afx_progress_dlg.h"
#include "platform/afx_resources.h"
#include "platform/afx_winapp.h"
#include "platform/progress_bar.h"

namespace vestro {

namespace {

constexpr CDialogItemTemplate kProgressItems[] = {
    {CControlClass::kStatic, SS_LEFT, CProgressDlg::IDC_BYTES, nullptr, 10, 8, 180, 9},
    {CControlClass::kProgress, 0, CProgressDlg::IDC_BAR, nullptr, 10, 21, 180, 10},
    {CControlClass::kStatic, SS_LEFT, CProgressDlg::IDC_SHARE, nullptr, 10, 36, 180, 9},
    {CControlClass::kButton, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, nullptr, 75, 50, 50, 14},
};

// The caption is filled in when the window is made (the application's name).
constexpr CDialogTemplate kProgressDialog = {
    CProgressDlg::IDD,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    "",
    200, 72,
    "MS UI Gothic", 9,
    kProgressItems, std::size(kProgressItems),
};

}  // namespace

CProgressDlg::CProgressDlg(const char* stopText)
    : CDialogEx(kProgressDialog, AfxGetMainWnd()), m_strStop(stopText ? stopText : "") {}

CProgressDlg::~CProgressDlg() { DestroyWindow(); }

int64_t CProgressDlg::ShowAfter() const { return 500'000'000; }

int64_t CProgressDlg::UpdateInterval() const { return 50'000'000; }

BOOL CProgressDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  const std::string caption = AfxGetApp() ? AfxGetApp()->m_pszAppName : AfxExecutableName();
  SetWindowText(caption.c_str());
  GetDlgItem(IDCANCEL)->SetWindowText(m_strStop.c_str());
  AfxShowProgressShare(GetDlgItem(IDC_BAR), 0);
  return TRUE;
}

BOOL CProgressDlg::Update(int permille, const std::string& bytesText, const std::string& shareText) {
  if (m_bStopRequested) return TRUE;
  if (GetSafeHwnd() == nullptr && !Create(AfxGetMainWnd())) return m_bStopRequested;
  GetDlgItem(IDC_BYTES)->SetWindowText(bytesText.c_str());
  GetDlgItem(IDC_SHARE)->SetWindowText(shareText.c_str());
  AfxShowProgressShare(GetDlgItem(IDC_BAR), permille);
  AfxPumpMessages();
  return m_bStopRequested;
}

// The stop button, Escape and the close box: the window goes at once, the
// command ends at its next block.
void CProgressDlg::OnCancel() {
  m_bStopRequested = TRUE;
  CDialogEx::OnCancel();
}

}  // namespace vestro
