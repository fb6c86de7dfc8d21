// The form's members: defaults shown in the controls, and read back.
#include "app/res/resource.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

using FormData = GuiTest;

// The controls show their defaults.
TEST_F(FormData, ControlsStartWithTheDefaults) {
  RunForm([](CVestroDlg& dlg) {
    EXPECT_EQ(dlg.GetDlgItem(IDC_DENOM1_MAX)->GetWindowText(), "20");
    EXPECT_EQ(dlg.GetDlgItem(IDC_DENOM2_MAX)->GetWindowText(), "20");
    EXPECT_EQ(dlg.GetDlgItem(IDC_COMMON_DENOM_MAX)->GetWindowText(), "81");
    EXPECT_EQ(dlg.GetDlgItem(IDC_PRIME_DENOM_MAX)->GetWindowText(), "10");
    // The loop relies on the check box IDs from IDC_ADD to IDC_REDUCE_NOT_NEEDED being contiguous;
    // every one in that range starts checked.
    for (int id = IDC_ADD; id <= IDC_REDUCE_NOT_NEEDED; ++id)
      EXPECT_EQ(dlg.IsDlgButtonChecked(id), BST_CHECKED) << id;
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_COMPACT), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SHOW_ANSWERS), BST_UNCHECKED);
    EXPECT_EQ(dlg.GetDlgItem(IDC_INPUT_FILE)->GetWindowText(), "");
    EXPECT_EQ(dlg.GetDlgItem(IDC_OUTPUT_FILE)->GetWindowText(), "");

    // Reading the controls back gives a default-constructed ProblemSettings, so the control
    // defaults and the member defaults must agree.
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_settings, ProblemSettings{});
    dlg.EndDialog(IDCANCEL);
  });
}

// Each control lands in its own member: a control wired to the wrong member
// shows up as a mismatch.
TEST_F(FormData, UpdateDataReadsEveryControlIntoItsMember) {
  RunForm([](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("1");
    dlg.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("2");
    dlg.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("3");
    dlg.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("4");
    dlg.GetDlgItem(IDC_INPUT_FILE)->SetWindowText("in.csv");
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText("out.csv");
    // Clicks toggle the check boxes themselves.
    for (int id : {IDC_ADD, IDC_SAME_DENOM, IDC_PRODUCT_DENOM, IDC_REDUCE_NEEDED, IDC_COMPACT})
      AfxClickLeft(dlg.GetDlgItem(id));

    // Only the clicked check boxes differ from the defaults: the four operation and condition
    // boxes become FALSE and compact becomes TRUE.
    dlg.UpdateData(TRUE);
    // Starts from the defaults, so every member left unset here must still hold its default after
    // UpdateData.
    ProblemSettings want;
    want.m_strDenom1Max = "1";
    want.m_strDenom2Max = "2";
    want.m_strCommonDenomMax = "3";
    want.m_strPrimeDenomMax = "4";
    want.m_bAdd = FALSE;
    want.m_bSameDenom = FALSE;
    want.m_bProductDenom = FALSE;
    want.m_bReduceNeeded = FALSE;
    want.m_bCompact = TRUE;
    want.m_strInputFile = "in.csv";
    want.m_strOutputFile = "out.csv";
    EXPECT_EQ(dlg.m_settings, want);
    dlg.EndDialog(IDCANCEL);
  });
}

TEST_F(FormData, TypedAndInputMethodTextArrivesAsUtf8) {
  RunForm([](CVestroDlg& dlg) {
    dlg.GetDlgItem(IDC_INPUT_FILE)->SetFocus();
    AfxTypeText(&dlg, "/tmp/");
    AfxCommitInputMethodText(&dlg, "問題");
    AfxTypeText(&dlg, "①.csv");
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("");
    dlg.GetDlgItem(IDC_DENOM1_MAX)->SetFocus();
    // Typed full-width digits are stored as they are, with no conversion; rejecting them is left
    // to the field check.
    AfxTypeText(&dlg, "２０");
    dlg.UpdateData(TRUE);
    // Expected values are given as raw UTF-8 bytes.
    EXPECT_EQ(dlg.m_settings.m_strInputFile, "/tmp/\xE5\x95\x8F\xE9\xA1\x8C\xE2\x91\xA0.csv");
    EXPECT_EQ(dlg.m_settings.m_strDenom1Max, "\xEF\xBC\x92\xEF\xBC\x90");
    dlg.EndDialog(IDCANCEL);
  });
}

}  // namespace
}  // namespace vestro
