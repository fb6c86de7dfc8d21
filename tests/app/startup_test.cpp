// Start-up: the platform requests in order, the form, the end; and the end
// without a form when the socket start-up fails.
#include "app/CVestroApp.h"
#include "app/res/resource.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

using Startup = GuiTest;

// Runs the whole program once, with a null-terminated argument list holding only the program name,
// and returns what AfxWinMain returns.
int RunProgram() {
  char arg0[] = "vestro";
  char* argv[] = {arg0, nullptr};
  return AfxWinMain(1, argv);
}

TEST_F(Startup, RequestsThePlatformInOrderThenRunsTheFormAsMainWindow) {
  AfxClearRequestLog();
  std::vector<std::string> logWhileShown;
  // Copies the request log while the form is up, so the requests made before the form can be told
  // apart from those made after it. Escape then closes the form.
  OnDialog(IDD_VESTRO_DIALOG, [&](CDialogEx& dialog) {
    logWhileShown = AfxGetRequestLog();
    EXPECT_EQ(AfxGetMainWnd(), &dialog);
    AfxPressKey(&dialog, VK_ESCAPE);
  });
  EXPECT_EQ(RunProgram(), 0);
  const std::vector<std::string> beforeTheForm = {
      "InitCommonControlsEx dwSize=8 dwICC=0xFF",
      "CWinApp::InitInstance",
      "RegisterApplicationRestart",
      "WSAStartup 1.1",
      "AfxEnableControlContainer",
      "CShellManager created",
      "SetRegistryKey アプリケーション ウィザードで生成されたローカル アプリケーション",
  };
  EXPECT_EQ(logWhileShown, beforeTheForm);
  // The only request added after the form closes is the shell manager's deletion.
  std::vector<std::string> all = beforeTheForm;
  all.push_back("CShellManager deleted");
  EXPECT_EQ(AfxGetRequestLog(), all);
  EXPECT_EQ(m_dialogsShown, std::vector<UINT>{IDD_VESTRO_DIALOG});
  EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the closed form is no longer the main window";
  EXPECT_EQ(theApp.m_pszRegistryKey, "アプリケーション ウィザードで生成されたローカル アプリケーション");
  EXPECT_EQ(theApp.m_dwRestartManagerSupportFlags, AFX_RESTART_MANAGER_SUPPORT_RESTART);
  EXPECT_TRUE(m_messages.empty());
}

struct SocketFailure {
  const char* what;
  int error;
  WORD granted;
};

TEST_F(Startup, FailedSocketStartupShowsString103AndEndsWithoutTheForm) {
  // A start-up error code fails. So does a success that grants version 2.2 or 1.0 instead of the
  // 1.1 asked for.
  const SocketFailure cases[] = {
      {"start-up error", 10091, MAKEWORD(1, 1)},
      {"version 2.2 granted", 0, MAKEWORD(2, 2)},
      {"version 1.0 granted", 0, MAKEWORD(1, 0)},
  };
  for (const SocketFailure& c : cases) {
    SCOPED_TRACE(c.what);
    m_messages.clear();
    AfxClearRequestLog();
    WORD requested = 0;
    // The replacement start-up records the version asked for and reports the case's grant and
    // error. The previous one is put back after each run, so later cases and tests see the usual
    // start-up.
    CSocketStartup previous = AfxSetSocketStartup([&](WORD wVersionRequested, WSADATA* data) {
      requested = wVersionRequested;
      data->wVersion = c.granted;
      data->wHighVersion = c.granted;
      return c.error;
    });
    EXPECT_EQ(RunProgram(), 0);
    AfxSetSocketStartup(std::move(previous));

    EXPECT_EQ(requested, MAKEWORD(1, 1));
    ASSERT_EQ(Texts(m_messages), std::vector<std::string>{"Windows ソケットの初期化に失敗しました。"});
    EXPECT_EQ(m_messages[0].owner, nullptr) << "no window exists yet to own the box";
    EXPECT_TRUE(m_dialogsShown.empty());
    EXPECT_EQ(AfxGetRequestLog().back(), "WSAStartup 1.1") << "start-up stops at the sockets";
  }
}

}  // namespace
}  // namespace vestro
