// The three buttons: what they read, what they run, what they show.
#include "app/CVestroApp.h"
#include "app/res/resource.h"
#include "tests/app/gui_fixture.h"
#include "tests/app/program_name.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

using FormCommands = GuiTest;

// Only the output path is set; every other control keeps its default.
TEST_F(FormCommands, GenerateWritesTheFileAndReportsInABoxOwnedByTheForm) {
  const std::string path = PathOf("problems.csv");
  // Only the form's address is kept, so the box's owner can be compared after RunForm returns.
  CVestroDlg* form = nullptr;
  RunForm([&](CVestroDlg& dlg) {
    form = &dlg;
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(path.c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_GENERATE));
    // Closing the form lets RunForm return, after which the recorded boxes are checked.
    dlg.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(Texts(m_messages), std::vector<std::string>{"問題を作成しました。"});
  EXPECT_EQ(m_messages[0].caption, TestProgramName());
  EXPECT_EQ(m_messages[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(m_messages[0].owner, form);
  EXPECT_EQ(ReadFile(path), Generated(20, 20, 0xFF, 10, 81, 0));
}

// One form run does both steps: it writes a compact file with both denominator limits at 6, then
// converts that file with answers turned on.
TEST_F(FormCommands, ConvertTurnsTheCompactFileIntoAWorksheetWithAnswers) {
  const std::string problems = PathOf("problems.csv");
  const std::string worksheet = PathOf("worksheet.txt");
  RunForm([&](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("6");
    dlg.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("6");
    AfxClickLeft(dlg.GetDlgItem(IDC_COMPACT));
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(problems.c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_GENERATE));

    dlg.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(problems.c_str());
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(worksheet.c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_SHOW_ANSWERS));
    AfxClickLeft(dlg.GetDlgItem(IDC_CONVERT));
    dlg.EndDialog(IDCANCEL);
  });
  // Each command reports success with its own box.
  EXPECT_EQ(Texts(m_messages), (std::vector<std::string>{"問題を作成しました。", "問題を作成しました。"}));
  const std::string compact = Generated(6, 6, 0xFF, 10, 81, 1);
  EXPECT_EQ(ReadFile(problems), compact);
  EXPECT_EQ(ReadFile(worksheet), Converted(compact, 1));
  // Guards that the answers check box really changes the output, so a conversion that ignored the
  // flag would fail.
  EXPECT_NE(ReadFile(worksheet), Converted(compact, 0));
}

TEST_F(FormCommands, ConvertIgnoresBadNumberFields) {
  const std::string problems = PathOf("problems.csv");
  const std::string worksheet = PathOf("worksheet.txt");
  // The problems file is written directly rather than through the form, so the bad fields can only
  // affect Convert.
  const std::string compact = Generated(4, 4, 0xFF, 10, 81, 1);
  {
    std::FILE* f = std::fopen(problems.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(compact.data(), 1, compact.size(), f);
    std::fclose(f);
  }
  RunForm([&](CVestroDlg& dlg) {
    for (int id : {IDC_DENOM1_MAX, IDC_DENOM2_MAX, IDC_COMMON_DENOM_MAX, IDC_PRIME_DENOM_MAX})
      dlg.GetDlgItem(id)->SetWindowText("abc");
    dlg.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(problems.c_str());
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(worksheet.c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_CONVERT));
    dlg.EndDialog(IDCANCEL);
  });
  // No error box appears: Convert does not check the numeric fields.
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{"問題を作成しました。"});
  // Answers are unchecked by default, so the conversion uses flag 0.
  EXPECT_EQ(ReadFile(worksheet), Converted(compact, 0));
}

TEST_F(FormCommands, MysteryShowsItsMessageWithoutReadingTheControls) {
  RunForm([&](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("5");
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(PathOf("x.csv").c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_MYSTERY));
    // The settings are still the defaults, which shows that Mystery did not read the controls.
    EXPECT_EQ(dlg.m_settings, ProblemSettings{});
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{"残念でした！！"});
  // Mystery writes nothing, even with an output path set.
  EXPECT_FALSE(FileExists(PathOf("x.csv")));
}

TEST_F(FormCommands, InputMethodPathReachesTheFileSystemUnchanged) {
  RunForm([&](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetFocus();
    // The path is entered as a mix of typed text and text committed through the input method.
    AfxTypeText(&dlg, PathOf("").c_str());
    AfxCommitInputMethodText(&dlg, "問題集");
    AfxTypeText(&dlg, ".csv");
    AfxClickLeft(dlg.GetDlgItem(IDC_GENERATE));
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{"問題を作成しました。"});
  // The expected name is spelled as raw bytes, so the check does not depend on the encoding of
  // this source file.
  EXPECT_TRUE(FileExists(PathOf("\xE5\x95\x8F\xE9\xA1\x8C\xE9\x9B\x86.csv")));
}

TEST_F(FormCommands, FullWidthDigitsAreRejectedByTheFieldCheck) {
  RunForm([&](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("");
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetFocus();
    // Digits committed through the input method are full width.
    AfxCommitInputMethodText(&dlg, "２０");
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(PathOf("p.csv").c_str());
    AfxClickLeft(dlg.GetDlgItem(IDC_GENERATE));
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{"J1は9999以下の整数でなければなりません。"});
  // The failed check stops Generate before any file is written.
  EXPECT_FALSE(FileExists(PathOf("p.csv")));
}

}  // namespace
}  // namespace vestro
