// vestro_preview_timing [ROUNDS [LONG_ROUNDS]]: how long the worksheet
// window takes to answer a change. Runs on both systems (offscreen on Linux,
// under Wine on Windows); bench/preview.sh runs it.
//
// vestro_preview_timing relayout choice|seed: one change on a pick of 10 000
// problems of the form's settings at 60/60 (帯分数で書く clicked, or a new
// seed typed and laid out at once), laid out and painted inside
// MeasuredChange, for callgrind to count (--toggle-collect=*MeasuredChange*).
//
// First a 20-problem sheet: the form's input file names a compact file of
// 20 problems of the form's defaults, the window's source is that file, and
// the columns field changes back and forth; each of ROUNDS rounds is the
// field's change (the window lays the sheet out again) and a picture of the
// preview (which paints it). Prints the median, the 90th percentile and the
// largest round in milliseconds.
//
// Then a pick of 10 000 problems (the form's limits raised to 60/60, every
// prime), typed into as a person types a title: for each keystroke how long
// the window takes to answer it, and after the last one how long until the
// preview shows the new title (the pause, then one layout), against how long
// one layout of that sheet takes, which each keystroke cost when every change
// laid the sheet out at once.
//
// Last, at 10 000 problems, LONG_ROUNDS rounds of each change a person makes:
// from the end of the change's layout pause (at once for a choice clicked or
// chosen, kLayoutPause after a key in a field) until the preview is painted
// again, and until the count line shows the count of the new choices. Each
// round changes the choices to ones not shown before, so nothing of an
// earlier round can simply be shown again. Prints the median and the largest
// round of each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CVestroApp.h"
#include "app/CWorksheetDlg.h"
#include "app/res/resource.h"
#include "app/vestro_program.h"
#include "commands/worksheet.h"
#include "commands/worksheet_choices.h"
#include "platform/afx_automation.h"
#include "platform/afxwin.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/engine_output.h"

using namespace vestro;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Opens the form, lets setUpForm fill it, clicks (4) and runs inWindow while
// the worksheet window is up; the windows are closed afterwards.
void WithWorksheetWindow(const std::function<void(CDialogEx&)>& setUpForm,
                         const std::function<void(CWorksheetDlg&)>& inWindow) {
  AfxSetModalDialogObserver([&](CDialogEx& dialog) {
    if (dialog.GetTemplateId() == IDD_WORKSHEET_DIALOG) {
      inWindow(static_cast<CWorksheetDlg&>(dialog));
      dialog.EndDialog(IDCANCEL);
      return;
    }
    setUpForm(dialog);
    AfxClickLeft(dialog.GetDlgItem(IDC_WORKSHEET));
    dialog.EndDialog(IDCANCEL);
  });
  char arg0[] = "vestro";
  char* args[] = {arg0, nullptr};
  AfxWinMain(1, args);
  AfxSetModalDialogObserver(nullptr);
}

// The form's limits at the largest pick the sheet command takes them to.
void LargestFormLimits(CDialogEx& form) {
  form.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("60");
  form.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("60");
  form.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("9999");
  form.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("9999");
}

// Median and largest of figures, in ms.
struct Spread {
  double median = -1, largest = -1;
};
Spread SpreadOf(std::vector<double> figures) {
  if (figures.empty()) return {};
  std::sort(figures.begin(), figures.end());
  return {figures[figures.size() / 2], figures.back()};
}

// The columns field of a 20-problem sheet changed back and forth; false when
// the window never showed the sheet.
bool ShortSheet(int rounds) {
  TempFolder folder;
  const std::string input = folder / "problems.csv";
  {
    std::istringstream all(Generated(20, 20, 0xFF, 10, 81, 1));
    std::ofstream out(FsPath(input), std::ios::binary);
    std::string line;
    for (int k = 0; k < 20 && std::getline(all, line); ++k) out << line << '\n';
  }
  std::vector<double> ms;
  WithWorksheetWindow([&](CDialogEx& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
                      [&](CWorksheetDlg& window) {
                        AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                        CWnd* columns = window.GetDlgItem(IDC_WS_COLUMNS);
                        CWnd* preview = window.GetDlgItem(IDC_WS_PREVIEW);
                        for (int k = 0; k < rounds; ++k) {
                          const auto start = Clock::now();
                          columns->SetWindowText(k % 2 ? "2" : "3");
                          (void)window.GetPages();  // no pause: the layout at once
                          (void)AfxGrabWindow(preview);
                          ms.push_back(MsSince(start));
                        }
                      });
  if (ms.empty()) return false;
  std::sort(ms.begin(), ms.end());
  std::printf("preview update, 20 problems, %zu rounds: median %.1f ms, 90th percentile %.1f ms, largest %.1f ms\n",
              ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
  return true;
}

// Types a title into the worksheet window over a pick of 10 000 problems
// and prints the figures; false when the window never showed the sheet.
bool TypingOverALongSheet() {
  std::vector<double> keys;
  double settled = -1, layout = -1;
  WithWorksheetWindow(LargestFormLimits, [&](CWorksheetDlg& window) {
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
    if (window.GetPages() == nullptr) return;
    CWnd* title = window.GetDlgItem(IDC_WS_TITLE);
    const std::string typed = "3年2組 分数のたし算";
    std::string text;
    const int before = window.GetLayoutCount();
    for (size_t k = 0; k < typed.size(); ++k) {
      text += typed[k];
      // One character at a time, each whole.
      if (k + 1 < typed.size() && (static_cast<unsigned char>(typed[k + 1]) & 0xC0) == 0x80) continue;
      const auto start = Clock::now();
      title->SetWindowText(text.c_str());
      AfxPumpMessages();
      keys.push_back(MsSince(start));
    }
    const auto last = Clock::now();
    while (window.GetLayoutCount() == before && MsSince(last) < 10000) AfxPumpMessages();
    settled = MsSince(last);
    const bool once = window.GetLayoutCount() == before + 1;
    const auto start = Clock::now();
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("2");
    (void)window.GetPages();
    layout = MsSince(start);
    if (!once) std::fprintf(stderr, "vestro_preview_timing: the typed title was laid out more than once\n");
  });
  if (keys.empty()) return false;
  std::sort(keys.begin(), keys.end());
  std::printf("typing a title over 10000 problems, %zu keystrokes: each answered in median %.2f ms, largest %.2f ms; "
              "the preview new %.0f ms after the last (one layout); one layout %.0f ms\n",
              keys.size(), keys[keys.size() / 2], keys.back(), settled, layout);
  return true;
}

// What a round of a long sheet's change measured: ms from the end of the
// layout pause to the preview painted and to the count line shown.
struct Answer {
  double preview = -1, counter = -1;
};

// Makes change (at once, or after the pause when typed) and lets the
// window's events run until it has been laid out and painted and the count
// line reads counter; a count line shown before the pause ended counts as
// 0 ms. Nullopt when the window never answered (a minute at most).
std::optional<Answer> AnswerTo(CWorksheetDlg& window, bool typed, const std::function<void()>& change,
                               const std::string& counter) {
  CWnd* preview = window.GetDlgItem(IDC_WS_PREVIEW);
  CWnd* line = window.GetDlgItem(IDC_WS_COUNTER);
  const int before = window.GetLayoutCount();
  const auto start = Clock::now();
  change();
  const auto due = start + std::chrono::milliseconds(typed ? CWorksheetDlg::kLayoutPause : 0);
  const auto sinceDue = [&] { return std::max(0.0, std::chrono::duration<double, std::milli>(Clock::now() - due).count()); };
  Answer answer;
  while ((answer.preview < 0 || answer.counter < 0) && MsSince(start) < 60000) {
    if (answer.counter < 0 && line->GetWindowText().starts_with(counter)) answer.counter = sinceDue();
    if (answer.preview < 0 && window.GetLayoutCount() > before) {
      (void)AfxGrabWindow(preview);
      answer.preview = sinceDue();
      continue;
    }
    AfxPumpMessages();
  }
  if (answer.preview < 0 || answer.counter < 0 || window.GetLayoutCount() != before + 1) return std::nullopt;
  return answer;
}

// A choice a person clicks (a check box or radio button) or chooses (the
// next entry of a drop-down list).
struct Choice {
  int control;
  bool list;
};

void Make(CWorksheetDlg& window, const Choice& choice) {
  if (!choice.list) {
    AfxClickLeft(window.GetDlgItem(choice.control));
    return;
  }
  auto* list = static_cast<CComboBox*>(window.GetDlgItem(choice.control));
  list->SetCurSel((list->GetCurSel() + 1) % list->GetCount());
  window.SendMessage(WM_COMMAND, MAKEWPARAM(choice.control, CBN_SELCHANGE));
}

void PrintAnswers(const char* what, const std::vector<Answer>& answers) {
  std::vector<double> previews, counters;
  for (const Answer& a : answers) {
    previews.push_back(a.preview);
    counters.push_back(a.counter);
  }
  const Spread p = SpreadOf(previews), c = SpreadOf(counters);
  std::printf("10000 problems, %s, %zu rounds, from the end of the pause: preview painted median %.1f ms, "
              "largest %.1f ms; count line median %.1f ms, largest %.1f ms\n",
              what, answers.size(), p.median, p.largest, c.median, c.largest);
}

// The choices a round clicks or chooses, one after another: each round's
// sheet differs from every one before it.
constexpr Choice kChoices[] = {{IDC_WS_MIXED, false},     {IDC_WS_PAPER, true},  {IDC_WS_NAME_LINE, false},
                               {IDC_WS_ANSWERS, true},     {IDC_WS_LANDSCAPE, false}, {IDC_WS_MIXED, false},
                               {IDC_WS_PAPER, true},       {IDC_WS_NAME_LINE, false}, {IDC_WS_ANSWERS, true},
                               {IDC_WS_PORTRAIT, false}};

// A pick of 10 000 problems from the form's settings at 60/60: choices
// clicked and chosen, and a key in the seed field (a new seed each round).
bool FormPick(int rounds) {
  std::vector<Answer> choices, keys;
  bool answered = true;
  WithWorksheetWindow(LargestFormLimits, [&](CWorksheetDlg& window) {
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
    if (window.GetPages() == nullptr) {
      answered = false;
      return;
    }
    const std::string counter = WorksheetCounterText(window.m_settings);
    for (int k = 0; k < rounds && answered; ++k) {
      const Choice& choice = kChoices[k % std::size(kChoices)];
      const auto answer = AnswerTo(window, false, [&] { Make(window, choice); }, counter);
      if (answer) choices.push_back(*answer);
      answered = answer.has_value();
    }
    CWnd* seed = window.GetDlgItem(IDC_WS_SEED);
    for (int k = 0; k < rounds && answered; ++k) {
      const std::string text = std::to_string(7001 + k);
      const auto answer = AnswerTo(window, true, [&] { seed->SetWindowText(text.c_str()); }, counter);
      if (answer) keys.push_back(*answer);
      answered = answer.has_value();
    }
  });
  if (!answered) return false;
  PrintAnswers("the form's settings at 60/60, a choice clicked or chosen", choices);
  PrintAnswers("the form's settings at 60/60, a key in the seed field", keys);
  return true;
}

// A pick of 10 000 problems from step id at its largest denominators: a
// key in the largest denominator D each round (98, 97, ...: a new count
// each time).
bool StepPick(const char* id, int rounds) {
  std::vector<Answer> keys;
  bool answered = true;
  WithWorksheetWindow([](CDialogEx&) {}, [&](CWorksheetDlg& window) {
    auto* steps = static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_STEP));
    steps->SetCurSel(WorksheetStepIndex(id));
    window.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WS_STEP, CBN_SELCHANGE));
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
    CWnd* denominators = window.GetDlgItem(IDC_WS_DENOM_MAX);
    denominators->SetWindowText("99");
    if (window.GetPages() == nullptr) {
      answered = false;
      return;
    }
    for (int k = 0; k < rounds && answered; ++k) {
      const std::string text = std::to_string(98 - k);
      WorksheetChoices choices = window.m_choices;
      choices.m_strDenomMax = text;
      const std::string counter = WorksheetCounterText(window.m_settings, CheckWorksheetStep(choices).step);
      const auto answer = AnswerTo(window, true, [&] { denominators->SetWindowText(text.c_str()); }, counter);
      if (answer) keys.push_back(*answer);
      answered = answer.has_value();
    }
  });
  if (!answered) return false;
  const std::string what = std::string("step ") + id + ", a key in the largest denominator D (98, 97, ...)";
  PrintAnswers(what.c_str(), keys);
  return true;
}

// change made, laid out without the pause and painted; what callgrind counts.
[[gnu::noinline]] void MeasuredChange(CWorksheetDlg& window, const std::function<void()>& change) {
  change();
  (void)window.GetPages();
  (void)AfxGrabWindow(window.GetDlgItem(IDC_WS_PREVIEW));
}

// One change of the kind named (choice or seed) on the form's pick of 10 000
// problems; false for another name or when the window never showed the sheet.
bool OneRelayout(const std::string& kind) {
  if (kind != "choice" && kind != "seed") return false;
  bool shown = false;
  WithWorksheetWindow(LargestFormLimits, [&](CWorksheetDlg& window) {
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("10000");
    if (window.GetPages() == nullptr) return;
    (void)AfxGrabWindow(window.GetDlgItem(IDC_WS_PREVIEW));
    const int before = window.GetLayoutCount();
    MeasuredChange(window, [&] {
      if (kind == "choice") AfxClickLeft(window.GetDlgItem(IDC_WS_MIXED));
      else window.GetDlgItem(IDC_WS_SEED)->SetWindowText("7001");
    });
    shown = window.GetLayoutCount() == before + 1;
  });
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  InstallVestroProgram();
  if (argc == 3 && std::string(argv[1]) == "relayout") return OneRelayout(argv[2]) ? 0 : 1;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const int longRounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  if (!ShortSheet(rounds) || !TypingOverALongSheet()) return 1;
  std::fflush(stdout);
  if (!FormPick(longRounds)) return 1;
  std::fflush(stdout);
  for (const char* id : {"4-6", "6-4"}) {
    if (!StepPick(id, longRounds)) return 1;
    std::fflush(stdout);
  }
  return 0;
}
