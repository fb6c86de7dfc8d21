#include "app/CWorksheetDlg.h"

#include <ctime>
#include <string>

#include "app/res/resource.h"
#include "commands/system_seed.h"

namespace vestro {

namespace {

// Fills a drop-down list from a string resource of '\n'-separated items.
void FillList(CWnd* control, UINT nStringId) {
  auto* list = static_cast<CComboBox*>(control);
  std::string items;
  AfxLoadString(nStringId, items);
  list->ResetContent();
  size_t start = 0;
  while (start <= items.size()) {
    const size_t end = items.find('\n', start);
    list->AddString(items.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void SetRange(CWnd* control, int lower, int upper) {
  static_cast<CSpinButtonCtrl*>(control)->SetRange32(lower, upper);
}

}  // namespace

CWorksheetDlg::CWorksheetDlg(const ProblemSettings& settings, CWnd* pParent)
    : CDialogEx(IDD_WORKSHEET_DIALOG, pParent), m_settings(settings) {
  m_choices.m_strTitle = DefaultWorksheetTitle();
}

CWorksheetDlg::~CWorksheetDlg() = default;

void CWorksheetDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_WS_FROM_FORM, m_choices.m_nSource);
  DDX_Text(pDX, IDC_WS_PICK_COUNT, m_choices.m_strPickCount);
  DDX_Text(pDX, IDC_WS_SEED, m_choices.m_strSeed);
  DDX_CBIndex(pDX, IDC_WS_PAPER, m_choices.m_nPaper);
  DDX_Radio(pDX, IDC_WS_PORTRAIT, m_choices.m_nOrientation);
  DDX_Text(pDX, IDC_WS_COLUMNS, m_choices.m_strColumns);
  DDX_Text(pDX, IDC_WS_PER_PAGE, m_choices.m_strPerPage);
  DDX_Text(pDX, IDC_WS_TITLE, m_choices.m_strTitle);
  DDX_Check(pDX, IDC_WS_NAME_LINE, m_choices.m_bNameLine);
  DDX_Text(pDX, IDC_WS_VERSIONS, m_choices.m_strVersions);
  DDX_CBIndex(pDX, IDC_WS_ANSWERS, m_choices.m_nAnswers);
  DDX_Check(pDX, IDC_WS_MIXED, m_choices.m_bMixedNumbers);
  DDX_Check(pDX, IDC_WS_STEPS, m_choices.m_bSteps);
}

BEGIN_MESSAGE_MAP(CWorksheetDlg, CDialogEx)
  ON_BN_CLICKED(IDC_WS_FROM_FORM, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_FROM_FILE, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_PICK_COUNT, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_SEED, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_NEW_SEED, &CWorksheetDlg::OnBnClickedNewSeed)
  ON_CBN_SELCHANGE(IDC_WS_PAPER, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_PORTRAIT, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_LANDSCAPE, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_COLUMNS, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_PER_PAGE, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_TITLE, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_NAME_LINE, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_VERSIONS, &CWorksheetDlg::OnChoiceChanged)
  ON_CBN_SELCHANGE(IDC_WS_ANSWERS, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_MIXED, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_STEPS, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_PREV_PAGE, &CWorksheetDlg::OnBnClickedPrevPage)
  ON_BN_CLICKED(IDC_WS_NEXT_PAGE, &CWorksheetDlg::OnBnClickedNextPage)
  ON_BN_CLICKED(IDC_WS_PRINT, &CWorksheetDlg::OnBnClickedPrint)
  ON_BN_CLICKED(IDC_WS_SAVE_PDF, &CWorksheetDlg::OnBnClickedSavePdf)
END_MESSAGE_MAP()

BOOL CWorksheetDlg::OnInitDialog() {
  FillList(GetDlgItem(IDC_WS_PAPER), IDS_WS_PAPER_LIST);
  FillList(GetDlgItem(IDC_WS_ANSWERS), IDS_WS_ANSWERS_LIST);
  SetRange(GetDlgItem(IDC_WS_PICK_COUNT_SPIN), 1, kMaxWorksheetProblems);
  SetRange(GetDlgItem(IDC_WS_COLUMNS_SPIN), 1, kMaxWorksheetColumns);
  SetRange(GetDlgItem(IDC_WS_PER_PAGE_SPIN), 1, kMaxWorksheetPerPage);
  SetRange(GetDlgItem(IDC_WS_VERSIONS_SPIN), 1, kMaxWorksheetVersions);
  m_choices.m_strSeed = std::to_string(SystemSeed());
  CDialogEx::OnInitDialog();

  GetDlgItem(IDC_WS_INPUT_FILE)->SetWindowText(m_settings.m_strInputFile.c_str());
  m_strCounter = WorksheetCounterText(m_settings);
  m_bReady = true;
  RefreshPreview();
  return TRUE;
}

void CWorksheetDlg::OnChoiceChanged() {
  if (m_bReady) RefreshPreview();
}

void CWorksheetDlg::OnBnClickedNewSeed() {
  GetDlgItem(IDC_WS_SEED)->SetWindowText(std::to_string(SystemSeed()).c_str());
}

void CWorksheetDlg::OnBnClickedPrevPage() {
  auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
  preview->SetCurPage(preview->GetCurPage() - 1);
  ShowPageNumber();
}

void CWorksheetDlg::OnBnClickedNextPage() {
  auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
  preview->SetCurPage(preview->GetCurPage() + 1);
  ShowPageNumber();
}

void CWorksheetDlg::OnBnClickedPrint() {
  WorksheetRequest request;
  if (!ReadRequest(&request)) return;
  WorksheetBuild build = BuildWorksheet(m_settings, request);
  if (!build.accepted) {
    (void)AfxMessageBox(build.message.c_str());
    return;
  }
  CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_HIDEPRINTTOFILE, this);
  if (!dlg.GetDefaults()) {
    ShowMessage(CommandMessage::kNoPrinter);
    return;
  }
  const int pages = build.pages->GetPageCount();
  dlg.m_pd.nMinPage = dlg.m_pd.nFromPage = 1;
  dlg.m_pd.nMaxPage = dlg.m_pd.nToPage = static_cast<WORD>(pages);
  if (dlg.DoModal() != IDOK) return;
  CDC dc;
  dc.Attach(dlg.GetPrinterDC());
  if (!PrintWorksheet(dc, *build.pages, dlg.GetFromPage(), dlg.GetToPage(), request.title))
    ShowMessage(CommandMessage::kPrintFailed);
}

void CWorksheetDlg::OnBnClickedSavePdf() {
  WorksheetRequest request;
  if (!ReadRequest(&request)) return;
  // A sheet that cannot be made is refused before a name is asked for.
  if (const WorksheetBuild build = BuildWorksheet(m_settings, request); !build.accepted) {
    (void)AfxMessageBox(build.message.c_str());
    return;
  }
  std::string filter;
  AfxLoadString(IDS_WS_PDF_FILTER, filter);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string name =
      WorksheetFileName(request.title, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  CFileDialog dlg(FALSE, "pdf", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str(), this);
  if (dlg.DoModal() != IDOK) return;
  const std::string path = dlg.GetPathName();
  if (m_command.Run([&] { RunSaveWorksheet(m_settings, request, path); })) CDialogEx::OnCancel();
}

void CWorksheetDlg::OnCancel() {
  if (!m_command.DeferClose()) CDialogEx::OnCancel();
}

bool CWorksheetDlg::ReadRequest(WorksheetRequest* request) {
  UpdateData(TRUE);
  const WorksheetCheck check = CheckWorksheetChoices(m_choices);
  if (!check.accepted) {
    ShowMessage(check.message);
    return false;
  }
  *request = check.request;
  return true;
}

void CWorksheetDlg::RefreshPreview() {
  UpdateData(TRUE);
  const WorksheetCheck check = CheckWorksheetChoices(m_choices);
  std::string status = m_strCounter;
  WorksheetBuild build;
  if (check.accepted) build = BuildWorksheet(m_settings, check.request);
  if (!check.accepted || !build.accepted) {
    if (!status.empty()) status += '\n';
    status += check.accepted ? build.message : std::string(MessageText(check.message));
  } else {
    auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
    const int page = preview->GetCurPage();
    std::unique_ptr<WorksheetPages> previous = std::move(m_pPages);
    m_pPages = std::move(build.pages);
    preview->SetPageSource(m_pPages.get());
    preview->SetCurPage(page);
  }
  GetDlgItem(IDC_WS_COUNTER)->SetWindowText(status.c_str());
  ShowPageNumber();
}

void CWorksheetDlg::ShowPageNumber() {
  auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
  const int count = preview->GetPageCount();
  std::string format;
  AfxLoadString(IDS_WS_PAGE_OF, format);
  std::string text;
  if (count > 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.c_str(), preview->GetCurPage() + 1, count);
    text = buffer;
  }
  GetDlgItem(IDC_WS_PAGE)->SetWindowText(text.c_str());
  GetDlgItem(IDC_WS_PREV_PAGE)->EnableWindow(preview->GetCurPage() > 0);
  GetDlgItem(IDC_WS_NEXT_PAGE)->EnableWindow(preview->GetCurPage() + 1 < count);
}

}  // namespace vestro
