// The dialog parts both ports share, on this system's port: the exchange of
// a radio group and a drop-down list with a dialog's members, the up-down
// control's step of its buddy, and the preview's pages and paper.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/afx_controls.h"
#include "platform/afx_dialog.h"
#include "platform/afx_pages.h"
#include "platform/afx_preview.h"
#include "platform/afx_resources.h"

namespace vestro {
namespace {

enum : int {
  IDC_RADIO_A = 1001,
  IDC_CHECK,
  IDC_TEXT,
  IDC_RADIO_B,
  IDC_RADIO_C,
  IDC_RADIO_NEXT_GROUP,
  IDC_LIST,
  IDC_NUMBER,
  IDC_SPIN,
  IDC_PREVIEW,
};

constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// A radio group with a check box and an edit inside it, then a second
// group, a list, a number with its arrows and a preview.
constexpr CDialogItemTemplate kItems[] = {
    {CControlClass::kButton, kRadio | WS_GROUP, IDC_RADIO_A, "A", 5, 5, 50, 10},
    {CControlClass::kButton, BS_AUTOCHECKBOX | WS_TABSTOP, IDC_CHECK, "check", 5, 17, 50, 10},
    {CControlClass::kEdit, kEdit, IDC_TEXT, nullptr, 5, 29, 50, 13},
    {CControlClass::kButton, kRadio, IDC_RADIO_B, "B", 5, 44, 50, 10},
    {CControlClass::kButton, kRadio, IDC_RADIO_C, "C", 5, 56, 50, 10},
    {CControlClass::kButton, kRadio | WS_GROUP, IDC_RADIO_NEXT_GROUP, "D", 5, 68, 50, 10},
    {CControlClass::kComboBox, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, IDC_LIST, nullptr, 70, 5, 60,
     60},
    {CControlClass::kEdit, kEdit, IDC_NUMBER, nullptr, 70, 22, 30, 13},
    {CControlClass::kUpDown, UDS_AUTOBUDDY, IDC_SPIN, nullptr, 101, 22, 9, 13},
    {CControlClass::kPreview, 0, IDC_PREVIEW, nullptr, 70, 40, 120, 90},
};

constexpr CDialogTemplate kTemplate = {
    4242, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, "exchange", 200, 140, "MS UI Gothic", 9,
    kItems, std::size(kItems),
};

class CExchangeDlg : public CDialogEx {
 public:
  CExchangeDlg() : CDialogEx(kTemplate) {}

  int m_nRadio = -1;
  int m_nList = -1;
  int m_nNotAList = 7;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Radio(pDX, IDC_RADIO_A, m_nRadio);
    DDX_CBIndex(pDX, IDC_LIST, m_nList);
    DDX_CBIndex(pDX, IDC_TEXT, m_nNotAList);
  }
};

class DialogExchange : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dialog.Create()); }
  void TearDown() override { m_dialog.DestroyWindow(); }

  CExchangeDlg m_dialog;
};

TEST_F(DialogExchange, ARadioGroupCountsItsRadioButtonsOnly) {
  // The check box and the edit inside the group, and the next group's
  // button, are neither counted nor changed.
  m_dialog.CheckDlgButton(IDC_CHECK, BST_CHECKED);
  m_dialog.CheckDlgButton(IDC_RADIO_NEXT_GROUP, BST_CHECKED);
  const int radios[] = {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C};
  for (int value : {2, 0, 1}) {
    SCOPED_TRACE(value);
    m_dialog.m_nRadio = value;
    m_dialog.UpdateData(FALSE);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m_dialog.IsDlgButtonChecked(radios[i]), i == value ? BST_CHECKED : BST_UNCHECKED);
    m_dialog.m_nRadio = 99;
    m_dialog.UpdateData(TRUE);
    EXPECT_EQ(m_dialog.m_nRadio, value);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_CHECK), BST_CHECKED);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_RADIO_NEXT_GROUP), BST_CHECKED);
  }
}

TEST_F(DialogExchange, ARadioGroupWithNoneCheckedIsMinusOne) {
  m_dialog.CheckDlgButton(IDC_RADIO_NEXT_GROUP, BST_CHECKED);
  m_dialog.m_nRadio = 99;
  m_dialog.UpdateData(TRUE);
  EXPECT_EQ(m_dialog.m_nRadio, -1);
}

TEST_F(DialogExchange, AListsIndexGoesBothWaysAndAnotherControlIsNoList) {
  auto* list = static_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_LIST));
  for (const char* text : {"one", "two", "three"}) list->AddString(text);
  m_dialog.m_nList = 1;
  m_dialog.UpdateData(FALSE);
  EXPECT_EQ(list->GetCurSel(), 1);
  list->SetCurSel(2);
  m_dialog.UpdateData(TRUE);
  EXPECT_EQ(m_dialog.m_nList, 2);
  EXPECT_EQ(m_dialog.m_nNotAList, 7);
  EXPECT_EQ(m_dialog.GetDlgItem(IDC_TEXT)->GetWindowText(), "");
}

TEST_F(DialogExchange, TheArrowsStepTheirBuddyInsideTheRange) {
  auto* spin = static_cast<CSpinButtonCtrl*>(m_dialog.GetDlgItem(IDC_SPIN));
  CWnd* number = m_dialog.GetDlgItem(IDC_NUMBER);
  ASSERT_EQ(spin->GetBuddy(), number);
  spin->SetRange32(-5, 10);
  struct Case {
    const char* text;
    int delta;
    const char* stepped;
  };
  // A text that is no number starts from the lower end, not from 0.
  const Case cases[] = {
      {"5", 1, "6"},     {"5", -1, "4"}, {"10", 1, "10"},   {"-5", -1, "-5"}, {"-7", 1, "-5"},
      {"99", -1, "10"},  {"", 1, "-5"},  {"abc", -1, "-5"}, {"5x", 1, "-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    number->SetWindowText(c.text);
    spin->Step(c.delta);
    EXPECT_EQ(number->GetWindowText(), c.stepped);
  }
}

// Pages of a size each, painted blank.
class CBlankPages : public CPageSource {
 public:
  explicit CBlankPages(int count) : m_nCount(count) {}
  int GetPageCount() const override { return m_nCount; }
  CPageSize GetPageSize(int) const override { return {595, 842}; }
  void PaintPage(int, CDC*) const override {}

 private:
  int m_nCount;
};

TEST_F(DialogExchange, ThePreviewShowsAPageItHasWithItsPaperCentredInTheGround) {
  auto* preview = static_cast<CPreviewCtrl*>(m_dialog.GetDlgItem(IDC_PREVIEW));
  EXPECT_EQ(preview->GetPageCount(), 0);
  EXPECT_EQ(preview->GetPaperRect(), CRect{});
  const CBlankPages three(3), two(2);
  preview->SetPageSource(&three);
  preview->SetCurPage(5);
  EXPECT_EQ(preview->GetCurPage(), 2);
  preview->SetCurPage(-3);
  EXPECT_EQ(preview->GetCurPage(), 0);
  preview->SetCurPage(1);
  preview->SetPageSource(&two);
  EXPECT_EQ(preview->GetPageCount(), 2);
  EXPECT_EQ(preview->GetCurPage(), 0);

  // A portrait page in a wider control: as high as the control less the
  // ground of 8 pixels above and below, in the middle.
  CRect client;
  preview->GetClientRect(&client);
  const CRect paper = preview->GetPaperRect();
  EXPECT_NEAR(paper.Height(), client.Height() - 16, 1);
  EXPECT_NEAR(paper.Width(), paper.Height() * 595.0 / 842.0, 1);
  EXPECT_NEAR(paper.left, client.Width() - paper.right, 1);
  EXPECT_NEAR(paper.top, 8, 1);
}

}  // namespace
}  // namespace vestro
