// The main form as laid out from template 102.
#include <set>

#include "app/res/resource.h"
#include "platform/qt/dialog_units.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

// The four control types the form's template uses.
enum class Kind { kPushButton, kLabel, kEdit, kCheckBox };

// Expected control as the template declares it, with geometry in dialog units.
struct ExpectedControl {
  int id;
  Kind kind;
  const char* text;
  int x, y, cx, cy;
};

// Template order, which is also the tab order.
constexpr ExpectedControl kForm[] = {
    {1023, Kind::kPushButton, "(1)簡易表記・数値のみ問題作成", 30, 153, 120, 25},
    {1022, Kind::kPushButton, "(3)MISTERY", 30, 213, 120, 25},
    {1024, Kind::kPushButton, "(2)問題変換・プリント形式問題作成", 31, 183, 120, 25},
    {1007, Kind::kLabel, "第1項分母最大", 10, 16, 50, 8},
    {1008, Kind::kLabel, "第2項分母最大", 10, 41, 50, 8},
    {1009, Kind::kLabel, "通分後分母最大", 130, 16, 50, 8},
    {1010, Kind::kLabel, "分母素数最大", 130, 41, 50, 8},
    {1027, Kind::kEdit, "20", 60, 11, 35, 15},
    {1028, Kind::kEdit, "20", 60, 36, 35, 15},
    {1029, Kind::kEdit, "81", 180, 11, 35, 15},
    {1030, Kind::kEdit, "10", 180, 36, 35, 15},
    {1031, Kind::kCheckBox, "たし算", 10, 66, 32, 13},
    {1032, Kind::kCheckBox, "ひき算", 10, 86, 32, 13},
    {1033, Kind::kCheckBox, "同分母", 60, 66, 32, 13},
    {1034, Kind::kCheckBox, "分母の一方は他方の整数倍", 60, 86, 90, 13},
    {1035, Kind::kCheckBox, "通分は両分母の積と同じ", 60, 106, 90, 13},
    {1036, Kind::kCheckBox, "通分は両分母の積より小さくなる", 60, 126, 101, 13},
    {1037, Kind::kCheckBox, "最後に約分必要", 170, 66, 63, 13},
    {1038, Kind::kCheckBox, "最後に約分不要", 170, 86, 63, 13},
    {1039, Kind::kCheckBox, "タイプ・数字のみ表示", 160, 156, 73, 13},
    {1042, Kind::kCheckBox, "解答も表示", 160, 186, 53, 13},
    {1011, Kind::kLabel, "読み込みファイル", 15, 256, 50, 8},
    {1040, Kind::kEdit, "", 70, 256, 160, 13},
    {1012, Kind::kLabel, "出力ファイル", 15, 286, 50, 8},
    {1041, Kind::kEdit, "", 70, 286, 160, 13},
    {1043, Kind::kPushButton, "(4)印刷・PDF…", 160, 213, 73, 25},
};

// The class and style bits a control of this kind has.
struct KindStyle {
  // Compared with the window's class name.
  const char* className;
  // Only the style bits under this mask are compared.
  DWORD mask;
  // Value the masked style must equal.
  DWORD bits;
};

KindStyle StyleOf(Kind kind) {
  switch (kind) {
    case Kind::kPushButton: return {"Button", BS_TYPEMASK | WS_TABSTOP, BS_PUSHBUTTON | WS_TABSTOP};
    case Kind::kCheckBox: return {"Button", BS_TYPEMASK | WS_TABSTOP, BS_AUTOCHECKBOX | WS_TABSTOP};
    case Kind::kEdit:
      return {"Edit", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP};
    // Under the mask, a label must be SS_LEFT and must have no tab stop.
    case Kind::kLabel: return {"Static", 0xF | WS_TABSTOP, SS_LEFT};
  }
  // Reached only by a value outside the enum; the empty class name fails every comparison.
  return {"", 0, 0};
}

// The control's style as the template gave it.
DWORD TemplateStyleOf(CWnd* control, Kind kind) {
  DWORD style = control->GetStyle();
#ifdef _WIN32
  // The system's dialog manager draws an edit's border as a sunken edge in
  // place of WS_BORDER, and marks the push button with the focus as the
  // default one.
  if (kind == Kind::kEdit) style |= WS_BORDER;
  // Clearing the default flag makes the focused button's type bits read as BS_PUSHBUTTON again.
  if (kind == Kind::kPushButton && control == CWnd::GetFocus()) style &= ~static_cast<DWORD>(BS_DEFPUSHBUTTON);
#else
  (void)kind;
#endif
  // Elsewhere the style is compared as the control reports it.
  return style;
}

using FormLayout = GuiTest;

TEST_F(FormLayout, EveryControlHasItsIdKindTextAndConvertedGeometry) {
  RunForm([](CVestroDlg& dlg) {
    int baseX = 0, baseY = 0;
    // DialogItemRect converts dialog units to pixels using these base units.
    dlg.GetDialogBaseUnits(&baseX, &baseY);
    ASSERT_GT(baseX, 0);
    ASSERT_GT(baseY, 0);
    const CDialogBaseUnits base{baseX, baseY};
    EXPECT_EQ(dlg.GetWindowText(), "分数のたし算・ひき算問題作成プログラム");
    CRect client;
    dlg.GetClientRect(&client);
    // The client area is 243 by 319 dialog units.
    EXPECT_EQ(client, DialogItemRect(0, 0, 243, 319, base));
    EXPECT_EQ(dlg.GetStyle() & (WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);

    // Children are walked in window order, which must match the template order in kForm.
    CWnd* child = dlg.GetWindow(GW_CHILD);
    for (const ExpectedControl& want : kForm) {
      SCOPED_TRACE(want.id);
      ASSERT_NE(child, nullptr) << "fewer controls than the template lists";
      EXPECT_EQ(child->GetDlgCtrlID(), want.id) << "template order";
      CWnd* control = dlg.GetDlgItem(want.id);
      // GetDlgItem must find this same child; a duplicate ID elsewhere would make it find the
      // other window.
      ASSERT_EQ(control, child);
      const KindStyle style = StyleOf(want.kind);
      EXPECT_EQ(control->GetClassName(), style.className);
      EXPECT_EQ(TemplateStyleOf(control, want.kind) & style.mask, style.bits);
      EXPECT_EQ(control->GetWindowText(), want.text);
      CRect rect;
      control->GetWindowRect(&rect);
      dlg.ScreenToClient(&rect);
      EXPECT_EQ(rect, DialogItemRect(want.x, want.y, want.cx, want.cy, base));
      child = child->GetWindow(GW_HWNDNEXT);
    }
    // Catches extra controls after the expected ones.
    EXPECT_EQ(child, nullptr) << "more controls than the template lists";
    dlg.EndDialog(IDCANCEL);
  });
}

// The stand-in fonts are wider than the template's; every text still shows
// whole in its control.
TEST_F(FormLayout, NoTextIsClipped) {
  const CDialogTemplate* form = AfxFindDialogTemplate(IDD_VESTRO_DIALOG);
  ASSERT_NE(form, nullptr);
  size_t withText = 0;  // the template's controls other than edits
  // Counts every template item that is not an edit.
  for (size_t i = 0; i < form->itemCount; ++i) withText += form->items[i].controlClass != CControlClass::kEdit;
  RunForm([withText](CVestroDlg& dlg) {
    // Every one of them is looked at: a form whose children cannot be
    // walked fails here instead of checking nothing.
    size_t checked = 0;
    for (CWnd* child = dlg.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      if (child->GetClassName() == "Edit") continue;
      // An overflow of 0 or less means the whole text fits inside the control.
      EXPECT_LE(AfxTextOverflow(child), 0) << child->GetDlgCtrlID() << " " << child->GetWindowText();
      ++checked;
    }
    // Equal counts show that every non-edit control was checked.
    EXPECT_EQ(checked, withText);
    dlg.EndDialog(IDCANCEL);
  });
}

TEST_F(FormLayout, EditsHaveNoLengthLimit) {
  RunForm([](CVestroDlg& dlg) {
    // The 40001-character path must come back whole.
    const std::string longPath = "/" + std::string(40000, 'a');
    dlg.GetDlgItem(IDC_OUTPUT_FILE)->SetWindowText(longPath.c_str());
    EXPECT_EQ(dlg.GetDlgItem(IDC_OUTPUT_FILE)->GetWindowText(), longPath);
    dlg.EndDialog(IDCANCEL);
  });
}

TEST_F(FormLayout, UsesTheDialogFontOrAJapaneseGothicStandIn) {
  RunForm([](CVestroDlg& dlg) {
    // The template's dialog font, or one of the Japanese Gothic families allowed in its place.
    const std::set<std::string> allowed = {"MS UI Gothic", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};
    EXPECT_TRUE(allowed.count(dlg.GetFontFamily())) << dlg.GetFontFamily();
    dlg.EndDialog(IDCANCEL);
  });
}

TEST_F(FormLayout, FocusStartsOnButton1023AndTabFollowsTemplateOrder) {
  RunForm([](CVestroDlg& dlg) {
    std::vector<int> order;
    // 21 presses visit the 20 tab stops and come back to the first, which proves that Tab wraps
    // around.
    for (int i = 0; i < 21; ++i) {
      CWnd* focus = CWnd::GetFocus();
      ASSERT_NE(focus, nullptr);
      order.push_back(focus->GetDlgCtrlID());
      AfxPressKey(&dlg, VK_TAB);
    }
    // This is the template order with the labels removed, because labels carry no WS_TABSTOP.
    const std::vector<int> tabStops = {1023, 1022, 1024, 1027, 1028, 1029, 1030, 1031, 1032, 1033,
                                       1034, 1035, 1036, 1037, 1038, 1039, 1042, 1040, 1041, 1043,
                                       1023};
    EXPECT_EQ(order, tabStops);
    dlg.EndDialog(IDCANCEL);
  });
}

}  // namespace
}  // namespace vestro
