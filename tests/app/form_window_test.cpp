// The form's window menu, the About box, the icons and the minimized form.
#include "app/CAboutDlg.h"
#include "app/res/resource.h"
#include "platform/qt/dialog_units.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

using FormWindow = GuiTest;

// What the About box shows, checked while it is open.
void CheckAboutBox(CDialogEx& about, HICON formIcon) {
  EXPECT_EQ(about.GetWindowText(), "バージョン情報 Quendrix");
  int baseX = 0, baseY = 0;
  about.GetDialogBaseUnits(&baseX, &baseY);
  const CDialogBaseUnits base{baseX, baseY};
  CRect client;
  about.GetClientRect(&client);
  EXPECT_EQ(client, DialogItemRect(0, 0, 170, 62, base));

  CWnd* icon = about.GetWindow(GW_CHILD);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetStyle() & 0xF, SS_ICON);
  EXPECT_EQ(icon->GetIcon(TRUE), formIcon);
  CRect rect;
  icon->GetWindowRect(&rect);
  about.ScreenToClient(&rect);
  const CRect iconCell = DialogItemRect(14, 14, 21, 20, base);
  EXPECT_EQ(rect.left, iconCell.left);
  EXPECT_EQ(rect.top, iconCell.top);

  CWnd* line = icon->GetWindow(GW_HWNDNEXT);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetWindowText(), "Vestro, Version 1.0");
  line->GetWindowRect(&rect);
  about.ScreenToClient(&rect);
  EXPECT_EQ(rect, DialogItemRect(42, 14, 114, 8, base));

  CWnd* ok = about.GetDlgItem(IDOK);
  ASSERT_EQ(ok, line->GetWindow(GW_HWNDNEXT));
  EXPECT_EQ(ok->GetWindowText(), "OK");
  EXPECT_EQ(ok->GetStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  ok->GetWindowRect(&rect);
  about.ScreenToClient(&rect);
  EXPECT_EQ(rect, DialogItemRect(113, 41, 50, 14, base));
}

enum class MenuWay { kRightClick, kMenuKey, kShiftF10, kAltSpace };

// Every way to the context menu; the About box is closed with Enter, on its
// focused OK or, with the focus on no button, through its default button.
TEST_F(FormWindow, TheAboutEntryOfTheContextMenuOpensTheAboutBox) {
  const struct {
    MenuWay way;
    bool focusOnOk;
  } cases[] = {
#ifndef _WIN32
      // Linux window managers keep the window menu to themselves: the
      // entry is in the form's context menu too.
      {MenuWay::kRightClick, true},
      {MenuWay::kMenuKey, true},
      {MenuWay::kShiftF10, true},
      {MenuWay::kAltSpace, false},
#else
      // A Windows dialog gives the focus back to its control.
      {MenuWay::kAltSpace, true},
#endif
  };
  for (const auto& [way, focusOnOk] : cases) {
    SCOPED_TRACE(static_cast<int>(way));
    m_dialogsShown.clear();
    m_messages.clear();
    std::vector<CMenu::CItem> shown;
    CPopupMenuPresenter previous = AfxSetPopupMenuPresenter([&](const CMenu& menu) -> UINT {
      shown = menu.GetItems();
      return IDM_ABOUTBOX;
    });
    HICON formIcon = nullptr;
    OnDialog(IDD_ABOUTBOX, [&](CDialogEx& about) {
      CheckAboutBox(about, formIcon);
      if (!focusOnOk) about.SetFocus();
      EXPECT_EQ(CWnd::GetFocus() == about.GetDlgItem(IDOK), focusOnOk);
      AfxPressKey(&about, VK_RETURN);  // the focused or the default button, OK
    });
    const INT_PTR result = RunForm([&](CVestroDlg& dlg) {
      formIcon = dlg.GetIcon(TRUE);
      switch (way) {
        case MenuWay::kRightClick: AfxClickRight(&dlg, CPoint{5, 5}); break;
        case MenuWay::kMenuKey: AfxPressKey(&dlg, VK_APPS); break;
        case MenuWay::kShiftF10: AfxPressKey(&dlg, VK_F10, MK_SHIFT); break;
        case MenuWay::kAltSpace: AfxPressKey(&dlg, VK_SPACE, MK_ALT); break;
      }
      EXPECT_TRUE(dlg.IsWindowVisible()) << "closing the About box leaves the form open";
      AfxPressKey(&dlg, VK_ESCAPE);
    });
    AfxSetPopupMenuPresenter(std::move(previous));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_dialogsShown, (std::vector<UINT>{IDD_VESTRO_DIALOG, IDD_ABOUTBOX}));
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 3].nFlags, MF_SEPARATOR);
    EXPECT_EQ(shown[shown.size() - 2].nID, IDM_HELPPAGE);
    EXPECT_EQ(shown[shown.size() - 2].text, "使い方(&H)");
    EXPECT_EQ(shown.back().nID, 0x0010u);
    EXPECT_EQ(shown.back().text, "バージョン情報 Vestro(&A)...");
    EXPECT_TRUE(m_messages.empty()) << "the key pressed the focused button";
  }
}

TEST_F(FormWindow, OtherSystemCommandsKeepTheirUsualMeaning) {
  const INT_PTR result = RunForm([](CVestroDlg& dlg) {
    dlg.SendMessage(WM_SYSCOMMAND, 0x0020);  // a command of no one: nothing happens
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(m_dialogsShown, std::vector<UINT>{IDD_VESTRO_DIALOG});
}

TEST_F(FormWindow, AboutEntryMatchesWithTheLowFourBitsMasked) {
  OnDialog(IDD_ABOUTBOX, [](CDialogEx& about) { about.EndDialog(IDOK); });
  RunForm([](CVestroDlg& dlg) {
    dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX | 0x0007);
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(m_dialogsShown, (std::vector<UINT>{IDD_VESTRO_DIALOG, IDD_ABOUTBOX}));
}

// A dialog that ends itself in OnInitDialog returns that result from
// DoModal without ever being shown.
TEST_F(FormWindow, DialogEndedInOnInitDialogIsNeverShown) {
  class CEndedAtOnce final : public CAboutDlg {
   public:
    BOOL OnInitDialog() override {
      CAboutDlg::OnInitDialog();
      EndDialog(IDCANCEL);
      return TRUE;
    }
  };
  OnDialog(IDD_ABOUTBOX, [](CDialogEx& about) {
    ADD_FAILURE() << "the dialog was shown";
    about.EndDialog(IDOK);
  });
  CEndedAtOnce dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(m_dialogsShown.empty());
}

TEST_F(FormWindow, ShowsIcon128AsLargeSmallAndDragIcon) {
  RunForm([](CVestroDlg& dlg) {
    HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(AfxGetIconImageCount(icon), 13);
    EXPECT_EQ(dlg.GetIcon(TRUE), icon);
    EXPECT_EQ(dlg.GetIcon(FALSE), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)), icon);
    dlg.EndDialog(IDCANCEL);
  });
}

// Minimized, the form paints only its icon, centred on the erased client.
TEST_F(FormWindow, MinimizedFormPaintsTheIconCentred) {
  RunForm([](CVestroDlg& dlg) {
    dlg.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(dlg.IsIconic());
    const CWindowPicture picture = AfxGrabWindow(&dlg);
#ifdef _WIN32
    if (picture.width == 0) {
      dlg.EndDialog(IDCANCEL);
      GTEST_SKIP() << "the system shows the minimized form as its taskbar button, with no client area to paint";
    }
#endif
    ASSERT_GE(picture.width, 32);
    ASSERT_GE(picture.height, 32);
    const CWindowPicture icon = AfxRenderIcon(dlg.GetIcon(TRUE), 32);
    ASSERT_EQ(icon.width, 32);
    const int x0 = (picture.width - 32 + 1) / 2;
    const int y0 = (picture.height - 32 + 1) / 2;
    int same = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if ((icon.At(x, y) >> 24) == 0xFF) same += picture.At(x0 + x, y0 + y) == icon.At(x, y);
    EXPECT_GT(same, 32 * 32 / 2) << "the icon is not at the centre";
    // The controls are not painted: the top-left corner is the background.
    EXPECT_EQ(picture.At(2, 2), picture.At(picture.width - 3, picture.height - 3));
    EXPECT_EQ(picture.At(60, 40), picture.At(2, 2));
    dlg.ShowWindow(SW_RESTORE);
    dlg.EndDialog(IDCANCEL);
  });
}

}  // namespace
}  // namespace vestro
