#include "tests/app/gui_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CVestroApp.h"
#include "app/vestro_program.h"
#include "platform/afx_progress_dlg.h"

namespace vestro {

namespace {

// The program put together as it starts, for the tests that use no fixture
// (the resources) as for those that do.
class VestroProgram final : public ::testing::Environment {
 public:
  void SetUp() override { InstallVestroProgram(); }
};

const ::testing::Environment* const g_program = ::testing::AddGlobalTestEnvironment(new VestroProgram);

}  // namespace

void GuiTest::SetUp() {
  m_folder = std::make_unique<TempFolder>();
  // Each test starts from the program's own parts, whatever the last one
  // put in.
  InstallVestroProgram();
  m_previousPresenter = AfxSetMessageBoxPresenter([this](const CMessageBoxRequest& request) {
    m_messages.push_back(request);
    return IDOK;
  });
  m_previousOpener = AfxSetHelpPageOpener([this](const std::string& page) {
    m_helpPages.push_back(page);
    return TRUE;
  });
  m_previousObserver = AfxSetModalDialogObserver([this](CDialogEx& dialog) {
    m_dialogsShown.push_back(dialog.GetTemplateId());
    auto it = m_handlers.find(dialog.GetTemplateId());
    if (it == m_handlers.end()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.GetTemplateId();
    } else {
      it->second(dialog);
    }
    if (m_mayStayOpen.count(dialog.GetTemplateId()) == 0 && dialog.GetSafeHwnd() != nullptr &&
        dialog.IsWindowVisible()) {
      ADD_FAILURE() << "dialog " << dialog.GetTemplateId() << " was left open";
      dialog.EndDialog(-2);
    }
  });
  // A command's progress window comes after its half second, which a slow
  // build (the sanitizers) or a busy machine can reach in any test that
  // runs one; it closes with its command. The tests of the window itself
  // name it with handlers of their own.
  OnDialogLeftOpen(CProgressDlg::IDD, [](CDialogEx&) {});
}

void GuiTest::TearDown() {
  AfxSetMessageBoxPresenter(std::move(m_previousPresenter));
  AfxSetHelpPageOpener(std::move(m_previousOpener));
  AfxSetModalDialogObserver(std::move(m_previousObserver));
  theApp.m_pMainWnd = nullptr;
  m_folder.reset();
}

void GuiTest::OnDialog(UINT templateId, std::function<void(CDialogEx&)> handler) {
  m_handlers[templateId] = std::move(handler);
  m_mayStayOpen.erase(templateId);
}

void GuiTest::OnDialogLeftOpen(UINT templateId, std::function<void(CDialogEx&)> handler) {
  m_handlers[templateId] = std::move(handler);
  m_mayStayOpen.insert(templateId);
}

INT_PTR GuiTest::RunForm(std::function<void(CVestroDlg&)> handler, ProblemSettings* settings) {
  CVestroDlg dlg;
  OnDialog(102, [&dlg, &handler](CDialogEx& dialog) {
    ASSERT_EQ(&dialog, &dlg);
    handler(dlg);
  });
  theApp.m_pMainWnd = &dlg;
  const INT_PTR result = dlg.DoModal();
  theApp.m_pMainWnd = nullptr;
  if (settings != nullptr) *settings = dlg.m_settings;
  return result;
}

const ProgressStop kProgressStops[3] = {
    {"stop button", [](CDialogEx& dlg) { AfxClickLeft(dlg.GetDlgItem(IDCANCEL)); }},
    {"Escape", [](CDialogEx& dlg) { AfxPressKey(&dlg, VK_ESCAPE); }},
    {"close box", [](CDialogEx& dlg) { AfxCloseWindow(&dlg); }},
};

std::vector<std::string> Texts(const std::vector<CMessageBoxRequest>& messages) {
  std::vector<std::string> texts;
  for (const CMessageBoxRequest& m : messages) texts.push_back(m.text);
  return texts;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(FsPath(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(FsPath(path), error);
}

}  // namespace vestro
