/*
 * Runs the main form. DoDataExchange moves its edits and check boxes to and from m_settings. The
 * Generate and Convert buttons read the controls first and hand m_settings to a command run
 * through m_command. The Worksheet button opens the worksheet window with the settings read at
 * that moment. The system menu gains guide and About entries. While a command runs, m_command
 * defers closing, and the form closes once Run returns true.
 */
#include "app/CVestroDlg.h"

#include <string>

#include "app/CAboutDlg.h"
#include "app/CWorksheetDlg.h"
#include "commands/commands.h"
#include "app/res/resource.h"
#include "commands/messages.h"

namespace vestro {

CVestroDlg::CVestroDlg(CWnd* pParent)
    : CDialogEx(IDD_VESTRO_DIALOG, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

void CVestroDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_DENOM1_MAX, m_settings.m_strDenom1Max);
  DDX_Text(pDX, IDC_DENOM2_MAX, m_settings.m_strDenom2Max);
  DDX_Text(pDX, IDC_COMMON_DENOM_MAX, m_settings.m_strCommonDenomMax);
  DDX_Text(pDX, IDC_PRIME_DENOM_MAX, m_settings.m_strPrimeDenomMax);
  DDX_Check(pDX, IDC_ADD, m_settings.m_bAdd);
  DDX_Check(pDX, IDC_SUB, m_settings.m_bSub);
  DDX_Check(pDX, IDC_SAME_DENOM, m_settings.m_bSameDenom);
  DDX_Check(pDX, IDC_MULTIPLE_DENOM, m_settings.m_bMultipleDenom);
  DDX_Check(pDX, IDC_PRODUCT_DENOM, m_settings.m_bProductDenom);
  DDX_Check(pDX, IDC_SMALLER_DENOM, m_settings.m_bSmallerDenom);
  DDX_Check(pDX, IDC_REDUCE_NEEDED, m_settings.m_bReduceNeeded);
  DDX_Check(pDX, IDC_REDUCE_NOT_NEEDED, m_settings.m_bReduceNotNeeded);
  DDX_Check(pDX, IDC_COMPACT, m_settings.m_bCompact);
  DDX_Text(pDX, IDC_OUTPUT_FILE, m_settings.m_strOutputFile);
  DDX_Text(pDX, IDC_INPUT_FILE, m_settings.m_strInputFile);
  DDX_Check(pDX, IDC_SHOW_ANSWERS, m_settings.m_bShowAnswers);
}

BEGIN_MESSAGE_MAP(CVestroDlg, CDialogEx)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_WM_DESTROY()
  ON_COMMAND(ID_HELP, &CVestroDlg::OnHelp)
  ON_BN_CLICKED(IDC_MYSTERY, &CVestroDlg::OnBnClickedMystery)
  ON_BN_CLICKED(IDC_GENERATE, &CVestroDlg::OnBnClickedGenerate)
  ON_BN_CLICKED(IDC_CONVERT, &CVestroDlg::OnBnClickedConvert)
  ON_BN_CLICKED(IDC_WORKSHEET, &CVestroDlg::OnBnClickedWorksheet)
END_MESSAGE_MAP()

BOOL CVestroDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();

  if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
    std::string strHelpMenu, strAboutMenu;
    AfxLoadString(IDS_HELPPAGE, strHelpMenu);
    AfxLoadString(IDS_ABOUTBOX, strAboutMenu);
    // The separator and both entries are appended only when the About string loads.
    if (!strAboutMenu.empty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_HELPPAGE, strHelpMenu.c_str());
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu.c_str());
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  return TRUE;
}

void CVestroDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // The system uses the low four bits of a system command id, so they are masked off before
  // comparing.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else if ((nID & 0xFFF0) == IDM_HELPPAGE) {
    OnHelp();
  } else {
    CDialogEx::OnSysCommand(nID, lParam);
  }
}

void CVestroDlg::OnHelp() { AfxOpenHelpPage("form"); }

void CVestroDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    // The background is erased first, and then the icon is drawn over it.
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Centres the icon. For example, a 33-pixel-wide client area with a 32-pixel icon gives x =
    // (33 - 32 + 1) / 2 = 1.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
  } else {
    CDialogEx::OnPaint();
  }
}

HCURSOR CVestroDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CVestroDlg::OnDestroy() { CDialogEx::OnDestroy(); }

void CVestroDlg::OnBnClickedMystery() { (void)RunMystery(); }

void CVestroDlg::OnBnClickedGenerate() {
  RunCommand([](const ProblemSettings& settings) { return RunGenerate(settings); });
}

void CVestroDlg::OnBnClickedConvert() {
  RunCommand([](const ProblemSettings& settings) { return RunConvert(settings); });
}

void CVestroDlg::RunCommand(CommandResult (*command)(const ProblemSettings&)) {
  // The controls are read into m_settings before the command starts, so the command sees what is
  // on screen now.
  UpdateData(TRUE);
  // A true result means a close was asked for while the command ran, so the form closes after it
  // has ended.
  if (m_command.Run([this, command] { (void)command(m_settings); })) CDialogEx::OnCancel();
}

void CVestroDlg::OnCancel() {
  // DeferClose returns true while a command runs, so the close waits for RunCommand; otherwise the
  // form closes at once.
  if (!m_command.DeferClose()) CDialogEx::OnCancel();
}

void CVestroDlg::OnBnClickedWorksheet() {
  // The worksheet window gets the settings just read, not the ones read at the last command.
  UpdateData(TRUE);
  CWorksheetDlg dlg(m_settings, this);
  dlg.DoModal();
}

}  // namespace vestro
