// The worksheet window: opened by the form's (4) button, its controls and
// defaults, the number fields' refusals, printing with no printer, the
// name proposed for the PDF.
#include <cstdlib>
#include <ctime>
#include <set>

#include "app/CWorksheetDlg.h"
#include "commands/messages.h"
#include "app/res/resource.h"
#include "tests/app/worksheet_fixture.h"

namespace vestro {
namespace {

using WorksheetWindow = WorksheetTest;

// Tests of the worksheet window, each driven through the fixture's RunWorksheet: its first
// callback edits the main form before the worksheet window opens, and its second acts on the open
// window. After the run, the test checks what the fixture recorded: the message boxes in
// m_messages, the file and print dialogs requested, and the dialogs shown. ListItems, ClientRectOf
// and Overlap let the checks compare list contents and control positions. Some cases change a
// field, press Save or Print, and then put the field back, so the next case starts from accepted
// values.
std::vector<std::string> ListItems(CWnd* control) {
  auto* list = static_cast<CComboBox*>(control);
  std::vector<std::string> items(list->GetCount());
  for (int i = 0; i < list->GetCount(); ++i) list->GetLBText(i, items[i]);
  return items;
}

// GetWindowRect gives screen coordinates, so the rectangle is converted into the dialog's client
// coordinates. This makes it comparable with the dialog's GetClientRect and with the other
// controls' rectangles.
CRect ClientRectOf(CWnd* dialog, CWnd* control) {
  CRect rect;
  control->GetWindowRect(&rect);
  dialog->ScreenToClient(&rect);
  return rect;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap. For example,
// a=(0,0,10,10) and b=(10,0,20,10) fail the test 10 < 10, so the result is false.
bool Overlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(WorksheetWindow, ButtonFourCopiesTheFormAndOpensTheWindowOwnedByIt) {
  const std::string input = PathOf("problems.csv");
  CWnd* owner = nullptr;
  CVestroDlg* form = nullptr;
  CRect formBefore, formDuring;
  ProblemSettings copied;
  std::string inputShown;
  RunWorksheet(
      [&](CVestroDlg& dlg) {
        form = &dlg;
        dlg.GetClientRect(&formBefore);
        // Three changes are made on the form: the first denominator's maximum, the subtraction box
        // cleared by the click, and the input file. The window must carry exactly these changes.
        dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("6");
        AfxClickLeft(dlg.GetDlgItem(IDC_SUB));
        dlg.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str());
      },
      [&](CWorksheetDlg& window) {
        owner = window.GetOwner();
        form->GetClientRect(&formDuring);
        copied = window.m_settings;
        inputShown = window.GetDlgItem(IDC_WS_INPUT_FILE)->GetWindowText();
      });
  EXPECT_EQ(m_dialogsShown, (std::vector<UINT>{IDD_VESTRO_DIALOG, IDD_WORKSHEET_DIALOG}));
  EXPECT_EQ(owner, form);
  // The form's client area must be the same size while the worksheet window is open as it was
  // before.
  EXPECT_EQ(formDuring, formBefore);
  // The expected settings start from a default ProblemSettings and take only the three edits. Any
  // other field that the window copies differently makes the comparison fail.
  ProblemSettings expected;
  expected.m_strDenom1Max = "6";
  expected.m_bSub = FALSE;
  expected.m_strInputFile = input;
  EXPECT_EQ(copied, expected);
  EXPECT_EQ(inputShown, input);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(WorksheetWindow, ControlsStartWithTheirDefaultsAndShowWhole) {
  RunWorksheet([](CVestroDlg&) {}, [](CWorksheetDlg& window) {
    EXPECT_EQ(window.GetWindowText(), "印刷・PDF");
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_FROM_FORM), BST_CHECKED);
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_FROM_FILE), BST_UNCHECKED);
    EXPECT_EQ(window.GetDlgItem(IDC_WS_PICK_COUNT)->GetWindowText(), "20");
    const std::string seed = window.GetDlgItem(IDC_WS_SEED)->GetWindowText();
    EXPECT_FALSE(seed.empty());
    // The seed is drawn at random, so only its form is checked: it is non-empty and made of
    // decimal digits only.
    EXPECT_EQ(seed.find_first_not_of("0123456789"), std::string::npos) << seed;
    EXPECT_EQ(ListItems(window.GetDlgItem(IDC_WS_PAPER)),
              (std::vector<std::string>{"A4", "B5（JIS）", "A3", "レター"}));
    EXPECT_EQ(static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_PAPER))->GetCurSel(), 0);
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_PORTRAIT), BST_CHECKED);
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_LANDSCAPE), BST_UNCHECKED);
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COLUMNS)->GetWindowText(), "2");
    EXPECT_EQ(window.GetDlgItem(IDC_WS_PER_PAGE)->GetWindowText(), "20");
    EXPECT_EQ(window.GetDlgItem(IDC_WS_TITLE)->GetWindowText(), "分数のたし算・ひき算");
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_NAME_LINE), BST_CHECKED);
    EXPECT_EQ(window.GetDlgItem(IDC_WS_VERSIONS)->GetWindowText(), "1");
    EXPECT_EQ(ListItems(window.GetDlgItem(IDC_WS_ANSWERS)),
              (std::vector<std::string>{"別のページ", "問題の中（先生用）", "なし"}));
    EXPECT_EQ(static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_ANSWERS))->GetCurSel(), 0);
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_MIXED), BST_UNCHECKED);
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_STEPS), BST_UNCHECKED);

    // Every control inside the window, texts whole, and no two controls on
    // top of each other (a group box holds the ones inside it).
    CRect client;
    window.GetClientRect(&client);
    std::vector<CWnd*> controls;
    // GW_CHILD gives the first child and GW_HWNDNEXT gives each next one, so the list holds every
    // direct child of the window in its z-order.
    for (CWnd* c = window.GetWindow(GW_CHILD); c != nullptr; c = c->GetWindow(GW_HWNDNEXT)) controls.push_back(c);
    for (CWnd* c : controls) {
      SCOPED_TRACE(c->GetDlgCtrlID());
      const CRect r = ClientRectOf(&window, c);
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom);
      if (c->GetClassName() != "Edit") {
        EXPECT_LE(AfxTextOverflow(c), 0) << c->GetWindowText();
      }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
      for (size_t j = i + 1; j < controls.size(); ++j) {
        // A group box is skipped only as the earlier control of a pair. So each group box must
        // come before the controls it frames in child order. The class check keeps a non-button
        // whose style bits happen to match BS_GROUPBOX from being skipped.
        if ((controls[i]->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX && controls[i]->GetClassName() == "Button")
          continue;
        EXPECT_FALSE(Overlap(ClientRectOf(&window, controls[i]), ClientRectOf(&window, controls[j])))
            << controls[i]->GetDlgCtrlID() << " and " << controls[j]->GetDlgCtrlID();
      }
    }
  });
}

TEST_F(WorksheetWindow, RadioGroupsListsAndNewSeedChangeOnlyTheirOwnChoice) {
  RunWorksheet([](CVestroDlg&) {}, [](CWorksheetDlg& window) {
    const WorksheetChoices defaults = window.m_choices;
    AfxClickLeft(window.GetDlgItem(IDC_WS_LANDSCAPE));
    AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
    static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_PAPER))->SetCurSel(1);
    static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_ANSWERS))->SetCurSel(2);
    AfxClickLeft(window.GetDlgItem(IDC_WS_NEW_SEED));
    // UpdateData(TRUE) copies the controls into m_choices. Without it, m_choices would still hold
    // the values from before the clicks and selections.
    window.UpdateData(TRUE);
    WorksheetChoices expected = defaults;
    expected.m_nOrientation = 1;
    expected.m_nSource = 1;
    expected.m_nPaper = 1;
    expected.m_nAnswers = 2;
    expected.m_strSeed = window.m_choices.m_strSeed;
    EXPECT_EQ(window.m_choices, expected);
    EXPECT_NE(window.m_choices.m_strSeed, defaults.m_strSeed);  // a 64-bit draw repeats once in 2^64
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_PORTRAIT), BST_UNCHECKED);
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_WS_FROM_FORM), BST_UNCHECKED);
  });
}

TEST_F(WorksheetWindow, UpDownArrowsAndKeysStepTheirNumberInsideItsRange) {
  struct Case {
    int edit, spin;
    const char* before;
    bool up;         // the up arrow or key, else down
    bool byKey;      // Up/Down pressed in the edit, else the arrow clicked
    const char* after;
  };
  // The cases cover the range limits. Columns stop at 4 going up and at 1 going down, and a
  // non-number goes up to 1. Per page is clamped from 999 down to 200 in one step. The pick count
  // stays at its maximum of 10000.
  const Case cases[] = {
      {IDC_WS_COLUMNS, IDC_WS_COLUMNS_SPIN, "2", true, false, "3"},
      {IDC_WS_COLUMNS, IDC_WS_COLUMNS_SPIN, "4", true, false, "4"},
      {IDC_WS_COLUMNS, IDC_WS_COLUMNS_SPIN, "1", false, true, "1"},
      {IDC_WS_COLUMNS, IDC_WS_COLUMNS_SPIN, "x", true, true, "1"},
      {IDC_WS_VERSIONS, IDC_WS_VERSIONS_SPIN, "3", true, true, "4"},
      {IDC_WS_PER_PAGE, IDC_WS_PER_PAGE_SPIN, "20", false, false, "19"},
      {IDC_WS_PER_PAGE, IDC_WS_PER_PAGE_SPIN, "999", false, true, "200"},
      {IDC_WS_PICK_COUNT, IDC_WS_PICK_COUNT_SPIN, "10000", true, false, "10000"},
  };
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.before) + (c.up ? " up" : " down") + (c.byKey ? " key" : " click"));
      CWnd* edit = window.GetDlgItem(c.edit);
      CWnd* spin = window.GetDlgItem(c.spin);
      edit->SetWindowText(c.before);
      if (c.byKey) {
        edit->SetFocus();
        AfxPressKey(&window, c.up ? VK_UP : VK_DOWN);
      } else {
        CRect r;
        spin->GetClientRect(&r);
        // The up arrow is the spin's upper half. For a spin 40 pixels high, the click lands at
        // y=10 for up and y=30 for down.
        AfxClickLeft(spin, CPoint{r.Width() / 2, c.up ? r.Height() / 4 : r.Height() * 3 / 4});
      }
      EXPECT_EQ(edit->GetWindowText(), c.after);
    }
  });
}

TEST_F(WorksheetWindow, ARefusedFieldIsOneMessageAndTheWindowKeepsItsChoices) {
  struct Case {
    int id;
    const char* text;
    CommandMessage message;
  };
  // Each field is refused for values out of range, empty text, full-width digits and a leading
  // space. The seed is refused for a negative value and for 18446744073709551616, one past the
  // largest 64-bit value.
  const Case cases[] = {
      {IDC_WS_PICK_COUNT, "0", CommandMessage::kSheetCountField},
      {IDC_WS_PICK_COUNT, "10001", CommandMessage::kSheetCountField},
      {IDC_WS_PICK_COUNT, "", CommandMessage::kSheetCountField},
      {IDC_WS_PICK_COUNT, "２０", CommandMessage::kSheetCountField},
      {IDC_WS_SEED, "-1", CommandMessage::kSheetSeedField},
      {IDC_WS_SEED, "18446744073709551616", CommandMessage::kSheetSeedField},
      {IDC_WS_COLUMNS, "0", CommandMessage::kSheetColumnsField},
      {IDC_WS_COLUMNS, "5", CommandMessage::kSheetColumnsField},
      {IDC_WS_PER_PAGE, "201", CommandMessage::kSheetPerPageField},
      {IDC_WS_PER_PAGE, " 20", CommandMessage::kSheetPerPageField},
      {IDC_WS_VERSIONS, "0", CommandMessage::kSheetVersionsField},
      {IDC_WS_VERSIONS, "5", CommandMessage::kSheetVersionsField},
  };
  m_savePath = PathOf("sheet.pdf");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    for (const Case& c : cases) {
      for (int button : {IDC_WS_SAVE_PDF, IDC_WS_PRINT}) {
        SCOPED_TRACE(std::to_string(c.id) + " '" + c.text + "' " + std::to_string(button));
        m_messages.clear();
        CWnd* field = window.GetDlgItem(c.id);
        // The accepted text is kept and restored at the end of the case. Without this, the refused
        // value would stay in the field, and the next case would see two refusals instead of one.
        const std::string good = field->GetWindowText();
        field->SetWindowText(c.text);
        // The live preview names the refusal without a message box.
        EXPECT_NE(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText().find(MessageText(c.message)),
                  std::string::npos);
        EXPECT_TRUE(m_messages.empty());
        // Both Save and Print must give the same single message and open no dialog. The window
        // stays open, and the refused text stays in the field for correction.
        AfxClickLeft(window.GetDlgItem(button));
        EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(c.message)});
        EXPECT_TRUE(window.IsWindowVisible());
        EXPECT_EQ(field->GetWindowText(), c.text);
        field->SetWindowText(good.c_str());
      }
    }
    // The pick's own fields do not count for the file's problems.
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("x");
    // Choosing the file as the source drops the pick's fields from the check. So the "x" left in
    // the count field still passes CheckWorksheetChoices.
    AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
    m_messages.clear();
    window.UpdateData(TRUE);
    EXPECT_TRUE(CheckWorksheetChoices(window.m_choices).accepted);
  });
  EXPECT_TRUE(m_fileRequests.empty());
  EXPECT_TRUE(m_printRequests.empty());
  // No save dialog was requested, so the PDF path was never written.
  EXPECT_FALSE(FileExists(PathOf("sheet.pdf")));
}

#ifndef _WIN32
// Linux only: there the printers are the print server's, which the test can
// take away; Windows keeps its list of printers in the spooler.
TEST_F(WorksheetWindow, PrintingWithNoPrinterSaysSo) {
  // A print server that is not there: the system has no printer.
  const char* previous = std::getenv("CUPS_SERVER");
  // The old value is copied into a string because setenv may invalidate the pointer that getenv
  // returned.
  const std::string saved = previous ? previous : "";
  // Pointing CUPS_SERVER at a socket path where nothing listens leaves the system with no printers
  // for this test.
  setenv("CUPS_SERVER", PathOf("no-server.sock").c_str(), 1);
  const std::string input = ProblemFile(10);
  RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
               [&](CWorksheetDlg& window) {
    AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
    AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
    EXPECT_TRUE(window.IsWindowVisible());
  });
  // The variable is restored, or unset if it was unset before, so later tests in the process see
  // the original environment.
  if (previous) {
    setenv("CUPS_SERVER", saved.c_str(), 1);
  } else {
    unsetenv("CUPS_SERVER");
  }
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kNoPrinter)});
  EXPECT_TRUE(m_printRequests.empty());
}
#endif

// Both clicks open the save dialog, and the fixture records each request and cancels it. The first
// request proposes the default title; the second proposes the title typed in between.
TEST_F(WorksheetWindow, TheSaveDialogProposesTheTitleAndTheDate) {
  const std::string input = ProblemFile(10);
  RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
               [&](CWorksheetDlg& window) {
    AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
    window.GetDlgItem(IDC_WS_TITLE)->SetWindowText("3年/2組");
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
  });
  // The date is read the same way the proposed name shows it: local time as year-month-day.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  ASSERT_EQ(m_fileRequests.size(), 2u);
  EXPECT_EQ(m_fileRequests[0].fileName, std::string("分数のたし算・ひき算_") + date + ".pdf");
  // The "/" in the title becomes "_" in the proposed file name, so "3年/2組" gives "3年_2組_" followed
  // by the date.
  EXPECT_EQ(m_fileRequests[1].fileName, std::string("3年_2組_") + date + ".pdf");
  EXPECT_FALSE(m_fileRequests[0].bOpen);
  EXPECT_EQ(m_fileRequests[0].defExt, "pdf");
  // The request is a save dialog (bOpen false) that adds the pdf extension and asks before
  // replacing an existing file.
  EXPECT_TRUE(m_fileRequests[0].flags & OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(m_messages.empty());  // cancelled: nothing to say
}

}  // namespace
}  // namespace vestro
