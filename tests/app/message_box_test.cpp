// The application message box as it appears on screen.
#include "app/res/resource.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

// Shows text on screen and returns what was seen while it was open.
COnScreenMessageBox ShowAndInspect(const char* text, int* result) {
  // Swaps in the on-screen presenter so AfxMessageBox shows a real window; the fixture's recording
  // presenter is put back once the box has closed.
  CMessageBoxPresenter recording = AfxSetMessageBoxPresenter(AfxShowWindowMessageBox);
  COnScreenMessageBox seen;
  // Posted before AfxMessageBox blocks, the task runs inside the box's modal loop, so it inspects
  // the box while it is open; closing it lets AfxMessageBox return.
  AfxPostTask([&seen] {
    seen = AfxInspectMessageBox();
    AfxCloseMessageBox();
  });
  *result = AfxMessageBox(text);
  AfxSetMessageBoxPresenter(std::move(recording));
  return seen;
}

using OnScreenMessageBox = GuiTest;

TEST_F(OnScreenMessageBox, IsModalWithExclamationAndOkOwnedByTheForm) {
  COnScreenMessageBox seen;
  int result = 0;
  CVestroDlg* form = nullptr;
  RunForm([&](CVestroDlg& dlg) {
    form = &dlg;
    // Shown from the form's handler, while the form is the application's main window, so the box
    // should be owned by it.
    seen = ShowAndInspect("問題を作成しました。", &result);
    dlg.EndDialog(IDCANCEL);
  });
  ASSERT_TRUE(seen.open);
  EXPECT_EQ(seen.text, "問題を作成しました。");
  EXPECT_EQ(seen.caption, AfxGetApp()->m_pszAppName);
  EXPECT_TRUE(seen.exclamationIcon);
  EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(seen.owner, form);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(result, IDOK);
}

TEST_F(OnScreenMessageBox, HasNoOwnerBeforeTheFormExists) {
  int result = 0;
  // No RunForm here, so no main window exists to own the box.
  const COnScreenMessageBox seen = ShowAndInspect("Windows ソケットの初期化に失敗しました。", &result);
  ASSERT_TRUE(seen.open);
  EXPECT_EQ(seen.owner, nullptr);
  EXPECT_EQ(result, IDOK);
}

}  // namespace
}  // namespace vestro
