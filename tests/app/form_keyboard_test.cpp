// Enter, Escape, the close box and F1 on the main form.
#include "app/res/resource.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

using FormKeyboard = GuiTest;

struct ClosingKey {
  int focusId;
  UINT key;
  INT_PTR result;
};

// With no default button, Enter on an edit or a check box acts as OK;
// Escape cancels wherever the focus is.
TEST_F(FormKeyboard, EnterOnAnEditOrCheckBoxAndEscapeCloseTheForm) {
  const ClosingKey cases[] = {
      {IDC_DENOM1_MAX, VK_RETURN, IDOK},   {IDC_OUTPUT_FILE, VK_RETURN, IDOK},
      {IDC_ADD, VK_RETURN, IDOK},          {IDC_SHOW_ANSWERS, VK_RETURN, IDOK},
      {IDC_DENOM1_MAX, VK_ESCAPE, IDCANCEL}, {IDC_GENERATE, VK_ESCAPE, IDCANCEL},
  };
  for (const ClosingKey& c : cases) {
    SCOPED_TRACE(testing::Message() << "focus " << c.focusId << " key " << c.key);
    const INT_PTR result = RunForm([&](CVestroDlg& dlg) {
      dlg.GetDlgItem(c.focusId)->SetFocus();
      AfxPressKey(&dlg, c.key);
    });
    EXPECT_EQ(result, c.result);
  }
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(FormKeyboard, EnterActsAsOkAndReadsTheControls) {
  ProblemSettings after;
  RunForm(
      [](CVestroDlg& dlg) {
        dlg.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetFocus();
        AfxPressKey(&dlg, VK_END);
        AfxTypeText(&dlg, "7");
        AfxPressKey(&dlg, VK_RETURN);
      },
      &after);
  EXPECT_EQ(after.m_strPrimeDenomMax, "107");
}

TEST_F(FormKeyboard, EnterOnAPushButtonPressesItAndKeepsTheFormOpen) {
  const INT_PTR result = RunForm([this](CVestroDlg& dlg) {
    ASSERT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_GENERATE));
    AfxPressKey(&dlg, VK_RETURN);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(Texts(m_messages), std::vector<std::string>{"出力ファイル名を指定してください。"});

    dlg.GetDlgItem(IDC_MYSTERY)->SetFocus();
    AfxPressKey(&dlg, VK_RETURN);
    EXPECT_TRUE(dlg.IsWindowVisible());
    AfxPressKey(&dlg, VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Texts(m_messages),
            (std::vector<std::string>{"出力ファイル名を指定してください。", "残念でした！！"}));
}

TEST_F(FormKeyboard, TheCloseBoxCancelsTheForm) {
  const INT_PTR result = RunForm([](CVestroDlg& dlg) { AfxCloseWindow(&dlg); });
  EXPECT_EQ(result, IDCANCEL);
}

// The form answers F1 itself, with the guide's part for it; the
// application's help is not asked.
TEST_F(FormKeyboard, F1OpensTheGuidesPartForTheForm) {
  AfxClearRequestLog();
  RunForm([](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetFocus();
    AfxPressKey(dlg.GetDlgItem(IDC_DENOM1_MAX), VK_F1);
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(m_helpPages, std::vector<std::string>{AfxHelpPageOf("form")});
  EXPECT_EQ(AfxGetRequestLog(), std::vector<std::string>{});
  EXPECT_TRUE(m_messages.empty());
}

}  // namespace
}  // namespace vestro
