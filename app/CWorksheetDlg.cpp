/*
 * Runs the worksheet window. The controls are read into m_choices and checked. Then they are
 * handed with the form's settings to m_maker, which lays out the one set of pages that the
 * preview, the print and the PDF save all use. Clicks and list choices lay the sheet out at once,
 * while typed fields wait until they have rested for kLayoutPause. Until LayOutIfDue runs the
 * waiting change, m_bLayoutDue marks it, and m_bReady keeps handlers idle while controls are
 * filled. Printing and PDF saving run through m_command, which defers closing and holds off any
 * new layout until they end.
 */
#include "app/CWorksheetDlg.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "app/practice_page_save.h"
#include "app/res/resource.h"
#include "commands/system_seed.h"

namespace vestro {

namespace {

// Fills a drop-down list from a string resource of '\n'-separated items.
void FillList(CWnd* control, UINT nStringId) {
  // Items are split at each '\n'. For example, "ab\ncd" gives "ab" and "cd". An empty string still
  // adds one empty item, and a trailing '\n' adds an empty last item.
  auto* list = static_cast<CComboBox*>(control);
  std::string items;
  AfxLoadString(nStringId, items);
  // The list is cleared first, so a refill does not append to the old items.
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

// The controls of each limit field of a step.
struct CLimitControls {
  // limit is the step limit whose label, edit and arrow ids follow. EnableStepFields opens or
  // closes each group of three together.
  StepLimit limit;
  int nLabel, nEdit, nSpin;
};
// The four rows match the four limit edits exchanged in DoDataExchange.
constexpr CLimitControls kLimitControls[] = {
    {StepLimit::kDenomMax, IDC_WS_LABEL_DENOM_MAX, IDC_WS_DENOM_MAX, IDC_WS_DENOM_MAX_SPIN},
    {StepLimit::kWholeMax, IDC_WS_LABEL_WHOLE_MAX, IDC_WS_WHOLE_MAX, IDC_WS_WHOLE_MAX_SPIN},
    {StepLimit::kFactorMax, IDC_WS_LABEL_FACTOR_MAX, IDC_WS_FACTOR_MAX, IDC_WS_FACTOR_MAX_SPIN},
    {StepLimit::kCommonDenomMax, IDC_WS_LABEL_COMMON_DENOM_MAX, IDC_WS_COMMON_DENOM_MAX,
     IDC_WS_COMMON_DENOM_MAX_SPIN},
};

// The name a save dialog proposes: the title and today's date (see
// WorksheetFileName).
std::string ProposedFileName(const std::string& title, std::string_view extension) {
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1. For example, tm_mon 0
  // becomes month 1.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return WorksheetFileName(title, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, extension);
}

// The practice page of a pick from step (its limits applied): the window's
// count, at most kPracticePickMax, its seed, and its title as the page's
// heading unless it is the step's name, which the page shows by itself.
PracticeRequest PracticeRequestOf(const StepChoice& step, const WorksheetRequest& request) {
  // Starts from the step's defaults, then replaces the limits, count and seed with the window's.
  PracticeRequest page = DefaultPracticeRequest(step.id);
  page.limits = step.limits;
  page.pick = std::min<uint64_t>(static_cast<uint64_t>(request.pickCount), kPracticePickMax);
  page.seed = request.seed;
  // PracticeTitle(page) is taken before name is set, so the title is compared with the heading the
  // page would show by itself.
  if (request.title != PracticeTitle(page)) page.name = request.title;
  return page;
}

// Whether two choices pick from the same step with the same limit texts.
bool SameStep(const WorksheetChoices& a, const WorksheetChoices& b) {
  // Only the step index and the texts of the fields that WorksheetLimitFields lists are compared;
  // layout, title and seed are not.
  const auto fields = WorksheetLimitFields();
  return a.m_nStep == b.m_nStep && std::all_of(fields.begin(), fields.end(), [&](const WorksheetLimitField& f) {
           return a.*f.text == b.*f.text;
         });
}

}  // namespace

// The settings are copied into a const member, so later edits on the main form do not reach this
// window.
CWorksheetDlg::CWorksheetDlg(const ProblemSettings& settings, CWnd* pParent)
    : CDialogEx(IDD_WORKSHEET_DIALOG, pParent), m_settings(settings) {
  // Set before the controls exist, so the exchange in OnInitDialog puts this title into its field.
  m_choices.m_strTitle = DefaultWorksheetTitle();
}

CWorksheetDlg::~CWorksheetDlg() = default;

void CWorksheetDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_WS_FROM_FORM, m_choices.m_nSource);
  // Index 0 is the form's entry, added first in OnInitDialog; the steps follow.
  DDX_CBIndex(pDX, IDC_WS_STEP, m_choices.m_nStep);
  DDX_Text(pDX, IDC_WS_DENOM_MAX, m_choices.m_strDenomMax);
  DDX_Text(pDX, IDC_WS_WHOLE_MAX, m_choices.m_strWholeMax);
  DDX_Text(pDX, IDC_WS_FACTOR_MAX, m_choices.m_strFactorMax);
  DDX_Text(pDX, IDC_WS_COMMON_DENOM_MAX, m_choices.m_strCommonDenomMax);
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

// Clicks and list choices go to OnChoiceChanged and typed edits to OnChoiceTyped, so only typing
// waits for the pause.
BEGIN_MESSAGE_MAP(CWorksheetDlg, CDialogEx)
  ON_COMMAND(ID_HELP, &CWorksheetDlg::OnHelp)
  ON_BN_CLICKED(IDC_WS_FROM_FORM, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_FROM_FILE, &CWorksheetDlg::OnChoiceChanged)
  ON_CBN_SELCHANGE(IDC_WS_STEP, &CWorksheetDlg::OnStepChanged)
  ON_EN_CHANGE(IDC_WS_DENOM_MAX, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_WHOLE_MAX, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_FACTOR_MAX, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_COMMON_DENOM_MAX, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_PICK_COUNT, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_SEED, &CWorksheetDlg::OnChoiceTyped)
  ON_BN_CLICKED(IDC_WS_NEW_SEED, &CWorksheetDlg::OnBnClickedNewSeed)
  ON_CBN_SELCHANGE(IDC_WS_PAPER, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_PORTRAIT, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_LANDSCAPE, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_COLUMNS, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_PER_PAGE, &CWorksheetDlg::OnChoiceTyped)
  ON_EN_CHANGE(IDC_WS_TITLE, &CWorksheetDlg::OnChoiceTyped)
  ON_BN_CLICKED(IDC_WS_NAME_LINE, &CWorksheetDlg::OnChoiceChanged)
  ON_EN_CHANGE(IDC_WS_VERSIONS, &CWorksheetDlg::OnChoiceTyped)
  ON_CBN_SELCHANGE(IDC_WS_ANSWERS, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_MIXED, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_STEPS, &CWorksheetDlg::OnChoiceChanged)
  ON_BN_CLICKED(IDC_WS_PREV_PAGE, &CWorksheetDlg::OnBnClickedPrevPage)
  ON_BN_CLICKED(IDC_WS_NEXT_PAGE, &CWorksheetDlg::OnBnClickedNextPage)
  ON_BN_CLICKED(IDC_WS_PRINT, &CWorksheetDlg::OnBnClickedPrint)
  ON_BN_CLICKED(IDC_WS_SAVE_PDF, &CWorksheetDlg::OnBnClickedSavePdf)
  ON_BN_CLICKED(IDC_WS_SAVE_PRACTICE, &CWorksheetDlg::OnBnClickedSavePractice)
  ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CWorksheetDlg::OnInitDialog() {
  // The lists and arrow ranges are filled before the base OnInitDialog, so they already hold their
  // items and ranges when m_choices is put into the controls.
  auto* steps = static_cast<CComboBox*>(GetDlgItem(IDC_WS_STEP));
  std::string form;
  AfxLoadString(IDS_WS_STEP_FORM, form);
  steps->AddString(form.c_str());
  for (const StepInfo* step : WorksheetSteps()) steps->AddString(std::string(WorksheetStepName(*step)).c_str());
  FillList(GetDlgItem(IDC_WS_PAPER), IDS_WS_PAPER_LIST);
  FillList(GetDlgItem(IDC_WS_ANSWERS), IDS_WS_ANSWERS_LIST);
  SetRange(GetDlgItem(IDC_WS_PICK_COUNT_SPIN), 1, kMaxWorksheetProblems);
  SetRange(GetDlgItem(IDC_WS_COLUMNS_SPIN), 1, kMaxWorksheetColumns);
  SetRange(GetDlgItem(IDC_WS_PER_PAGE_SPIN), 1, kMaxWorksheetPerPage);
  SetRange(GetDlgItem(IDC_WS_VERSIONS_SPIN), 1, kMaxWorksheetVersions);
  // The seed is drawn before the exchange, so the seed field opens with it.
  m_choices.m_strSeed = std::to_string(SystemSeed());
  CDialogEx::OnInitDialog();

  // The input file is shown from the form's settings; it is not part of m_choices.
  GetDlgItem(IDC_WS_INPUT_FILE)->SetWindowText(m_settings.m_strInputFile.c_str());
  EnableStepFields();
  EnablePracticePage();
  // m_bReady is set only now, so the change notices raised while the controls were filled do
  // nothing.
  m_bReady = true;
  RefreshPreview();
  return TRUE;
}

namespace {

// Reusing one id means each new SetTimer restarts the pause instead of adding a second timer.
constexpr UINT_PTR kLayoutTimer = 1;

}  // namespace

void CWorksheetDlg::OnChoiceChanged() {
  if (!m_bReady) return;
  EnablePracticePage();
  m_bLayoutDue = true;
  SetTimer(kLayoutTimer, kLayoutPause);  // in case a print holds the pages now
  // LayOutIfDue kills the timer when it lays out, so the timer fires only if a running command
  // made it return early.
  LayOutIfDue();
}

void CWorksheetDlg::OnStepChanged() {
  if (!m_bReady) return;
  // Reads the new selection first, so FollowWorksheetStep sees the chosen step.
  UpdateData(TRUE);
  FollowWorksheetStep(m_choices);
  m_bReady = false;  // the fields filled here are not typed into
  UpdateData(FALSE);
  m_bReady = true;
  // The fields are opened and given their ranges after the new values are in; then the preview
  // follows, as for any other choice.
  EnableStepFields();
  OnChoiceChanged();
}

void CWorksheetDlg::EnableStepFields() {
  // step is null for the form's entry and is used only when WorksheetStepTakes opens a field.
  const StepInfo* step = WorksheetStep(m_choices.m_nStep);
  for (const CLimitControls& c : kLimitControls) {
    const BOOL open = WorksheetStepTakes(m_choices.m_nStep, c.limit);
    GetDlgItem(c.nLabel)->EnableWindow(open);
    GetDlgItem(c.nEdit)->EnableWindow(open);
    GetDlgItem(c.nSpin)->EnableWindow(open);
    if (open) {
      const StepLimitRange* range = FindStepLimit(*step, c.limit);
      SetRange(GetDlgItem(c.nSpin), range->low, range->high);
    }
  }
}

void CWorksheetDlg::EnablePracticePage() {
  // Reads the list and the radio button directly, because OnChoiceChanged calls this before
  // m_choices is updated.
  const int step = static_cast<CComboBox*>(GetDlgItem(IDC_WS_STEP))->GetCurSel();
  const bool pick = IsDlgButtonChecked(IDC_WS_FROM_FORM) == BST_CHECKED;
  // Enabled only when the first source button is checked, the list selects a step that
  // WorksheetStep knows, and HasPracticePage holds.
  GetDlgItem(IDC_WS_SAVE_PRACTICE)->EnableWindow(pick && WorksheetStep(step) != nullptr && HasPracticePage());
}

void CWorksheetDlg::OnChoiceTyped() {
  if (!m_bReady) return;
  // Every keystroke restarts the pause, so the layout comes once typing has rested for
  // kLayoutPause ms.
  m_bLayoutDue = true;
  SetTimer(kLayoutTimer, kLayoutPause);
  // A field's own refusal costs no layout: the counter line names it at once.
  UpdateData(TRUE);
  UpdateCounter();
  // A refusal here only changes the status line; m_strRefusal is set by the later layout.
  if (const WorksheetCheck check = CheckWorksheetChoices(m_choices); !check.accepted) ShowStatus(MessageText(check.message));
}

void CWorksheetDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kLayoutTimer) LayOutIfDue();
}

void CWorksheetDlg::LayOutIfDue() {
  // The pages being printed stay as they are until the print has ended; the
  // timer comes again.
  if (m_command.IsRunning()) return;
  // The timer is killed whenever no command runs, so it keeps firing only while a print or save
  // holds the layout off.
  KillTimer(kLayoutTimer);
  if (!m_bLayoutDue) return;
  // Cleared before RefreshPreview, so a change arriving during the layout marks a new one.
  m_bLayoutDue = false;
  RefreshPreview();
}

const CWorksheetPageSource* CWorksheetDlg::GetPages() {
  // A waiting change is laid out first, unless a command is running.
  LayOutIfDue();
  return m_pPages.get();
}

const CWorksheetPageSource* CWorksheetDlg::CurrentPages() {
  LayOutIfDue();
  // Pages from an earlier successful layout stay in m_pPages while a refusal holds; they are
  // withheld here so that printing and saving do not use them.
  return m_strRefusal.empty() ? m_pPages.get() : nullptr;
}

void CWorksheetDlg::OnHelp() { AfxOpenHelpPage("worksheet"); }

void CWorksheetDlg::OnBnClickedNewSeed() {
  // Setting the text raises the edit's change notice, so the new seed goes through OnChoiceTyped
  // and its pause.
  GetDlgItem(IDC_WS_SEED)->SetWindowText(std::to_string(SystemSeed()).c_str());
}

void CWorksheetDlg::OnBnClickedPrevPage() {
  auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
  // Page indexes are 0-based. ShowPageNumber disables Previous on the first page and Next on the
  // last, which keeps these buttons within range.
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
  // ReadRequest has already shown its message box on a refusal.
  if (!ReadRequest(&request)) return;
  const CWorksheetPageSource* pages = CurrentPages();
  if (pages == nullptr) {
    (void)AfxMessageBox(m_strRefusal.c_str());
    return;
  }
  CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_HIDEPRINTTOFILE, this);
  // GetDefaults fails when there is no default printer, so the dialog is not shown then.
  if (!dlg.GetDefaults()) {
    ShowMessage(CommandMessage::kNoPrinter);
    return;
  }
  dlg.m_pd.nMinPage = dlg.m_pd.nFromPage = 1;
  // The page range offered runs from 1 to the sheet's page count.
  dlg.m_pd.nMaxPage = dlg.m_pd.nToPage = static_cast<DWORD>(pages->GetPageCount());
  if (dlg.DoModal() != IDOK) return;
  // Printed as the PDF is saved: 中止, Escape or closing the window stop it,
  // and a stopped job is aborted, so nothing of it is left to print.
  const BOOL close = m_command.Run(
      [&] {
        // pages stays valid while this runs, because LayOutIfDue does not replace m_pPages while
        // m_command is running.
        CDC dc;
        dc.Attach(dlg.GetPrinterDC());
        if (PrintWorksheet(dc, *pages, dlg.GetFromPage(), dlg.GetToPage(), request.title) == PrintOutcome::kFailed)
          ShowMessage(CommandMessage::kPrintFailed);
      },
      CommandMessage::kPrintStopped);
  // True when a close was deferred during the print, so the window closes now.
  if (close) CDialogEx::OnCancel();
}

void CWorksheetDlg::OnBnClickedSavePdf() {
  WorksheetRequest request;
  if (!ReadRequest(&request)) return;
  // A sheet that cannot be made is refused before a name is asked for.
  if (CurrentPages() == nullptr) {
    (void)AfxMessageBox(m_strRefusal.c_str());
    return;
  }
  std::string filter;
  AfxLoadString(IDS_WS_PDF_FILTER, filter);
  const std::string name = ProposedFileName(request.title, "pdf");
  CFileDialog dlg(FALSE, "pdf", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str(), this);
  if (dlg.DoModal() != IDOK) return;
  const std::string path = dlg.GetPathName();
  // Runs through m_command like printing, so closing waits and layouts hold until the save ends.
  if (m_command.Run([&] { (void)RunSaveWorksheet(m_settings, request, path); })) CDialogEx::OnCancel();
}

void CWorksheetDlg::OnBnClickedSavePractice() {
  WorksheetRequest request;
  // Does nothing for the file source or a request without a step.
  if (!ReadRequest(&request) || request.fromInputFile || !request.step) return;
  StepChoice step = *request.step;
  std::string refusal;
  // The form's settings are applied to a copy of the step; a refusal is shown with the text that
  // ApplyFormLimits returned.
  if (!ApplyFormLimits(m_settings, &step, &refusal)) {
    (void)AfxMessageBox(refusal.c_str());
    return;
  }
  const PracticeRequest page = PracticeRequestOf(step, request);
  std::string filter;
  AfxLoadString(IDS_WS_PRACTICE_FILTER, filter);
  // The name uses the finished page's PracticeTitle, so it matches the page's heading.
  const std::string name = ProposedFileName(PracticeTitle(page), "html");
  CFileDialog dlg(FALSE, "html", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str(), this);
  if (dlg.DoModal() != IDOK) return;
  // Saved directly rather than through m_command, so no stop or deferred close applies here.
  RunSavePracticePage(page, dlg.GetPathName());
}

void CWorksheetDlg::OnCancel() {
  // While m_command runs, DeferClose returns true and the close waits for the command to end.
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

void CWorksheetDlg::UpdateCounter() {
  // Skipped when the step and limit texts match the last count, so a change of title or layout
  // does not count again.
  if (m_bCounted && SameStep(m_choices, m_counted)) return;
  const WorksheetStepCheck check = CheckWorksheetStep(m_choices);
  m_strCounter = check.accepted ? m_maker.CounterText(m_settings, check.step) : std::string();
  // Remembered even when the step is refused, so the same refused texts are not checked again.
  m_counted = m_choices;
  m_bCounted = true;
}

void CWorksheetDlg::RefreshPreview() {
  // Reads the controls again, so a timer-driven layout uses the latest typing.
  UpdateData(TRUE);
  UpdateCounter();
  const WorksheetCheck check = CheckWorksheetChoices(m_choices);
  WorksheetBuild build;
  if (check.accepted) build = m_maker.Build(m_settings, check.request);
  // Counts every attempt, refused ones included.
  ++m_nLayouts;
  if (!check.accepted || !build.accepted) {
    // The check's refusal if the check failed, otherwise the build's message.
    m_strRefusal = check.accepted ? build.message : std::string(MessageText(check.message));
    ShowStatus(m_strRefusal);
  } else {
    m_strRefusal.clear();
    auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
    const int page = preview->GetCurPage();
    // The old pages stay alive in previous until SetPageSource has moved the preview to the new
    // ones. The current page index is kept across the change.
    std::unique_ptr<CWorksheetPageSource> previous = std::move(m_pPages);
    m_pPages = std::make_unique<CWorksheetPageSource>(std::move(build.pages));
    preview->SetPageSource(m_pPages.get());
    preview->SetCurPage(page);
    // Shows the plain count, replacing any earlier refusal line.
    GetDlgItem(IDC_WS_COUNTER)->SetWindowText(m_strCounter.c_str());
  }
  ShowPageNumber();
}

void CWorksheetDlg::ShowStatus(const std::string& refusal) {
  std::string status = m_strCounter;
  // With a counter the refusal goes on a second line; with an empty counter the refusal stands
  // alone.
  if (!status.empty()) status += '\n';
  status += refusal;
  GetDlgItem(IDC_WS_COUNTER)->SetWindowText(status.c_str());
}

void CWorksheetDlg::ShowPageNumber() {
  auto* preview = static_cast<CPreviewCtrl*>(GetDlgItem(IDC_WS_PREVIEW));
  // The count is that of the pages the preview holds, which may be older than a refusal.
  const int count = preview->GetPageCount();
  std::string format;
  AfxLoadString(IDS_WS_PAGE_OF, format);
  std::string text;
  // With no pages the line is left empty. For example, index 2 of 5 pages fills the format with 3
  // and 5.
  if (count > 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.c_str(), preview->GetCurPage() + 1, count);
    text = buffer;
  }
  GetDlgItem(IDC_WS_PAGE)->SetWindowText(text.c_str());
  GetDlgItem(IDC_WS_PREV_PAGE)->EnableWindow(preview->GetCurPage() > 0);
  // With 5 pages, index 4 disables Next and index 0 disables Previous.
  GetDlgItem(IDC_WS_NEXT_PAGE)->EnableWindow(preview->GetCurPage() + 1 < count);
}

}  // namespace vestro
