// What the GUI tests share: the messages the program shows, the modal
// dialogs it opens, a scratch folder, and running the main form.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CVestroDlg.h"
#include "platform/afx_automation.h"
#include "platform/afxwin.h"
#include "tests/commands/temp_folder.h"

namespace vestro {

// Records every message box and every page of the guide opened instead of
// showing them, answers modal dialogs by template id, and gives each test
// its own folder.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // What to do once the dialog with this template id is up. The handler
  // must close it; one that does not is a failure and the dialog is ended.
  void OnDialog(UINT templateId, std::function<void(CDialogEx&)> handler);
  // The same for a dialog that stays up once its handler has run, such as
  // a progress window that lasts until its command has ended.
  void OnDialogLeftOpen(UINT templateId, std::function<void(CDialogEx&)> handler);

  // Runs the main form as start-up does (the application's main window)
  // and returns its DoModal result. settings, when given, receives the
  // form's members after it closed.
  INT_PTR RunForm(std::function<void(CVestroDlg&)> handler, ProblemSettings* settings = nullptr);

  // A path in this test's folder (UTF-8).
  std::string PathOf(const std::string& name) const { return *m_folder / name; }

  std::vector<CMessageBoxRequest> m_messages;
  std::vector<UINT> m_dialogsShown;  // template ids, in order
  std::vector<std::string> m_helpPages;  // the guide's pages opened, in order

 private:
  std::map<UINT, std::function<void(CDialogEx&)>> m_handlers;
  std::set<UINT> m_mayStayOpen;
  std::unique_ptr<TempFolder> m_folder;
  CMessageBoxPresenter m_previousPresenter;
  CHelpPageOpener m_previousOpener;
  CModalDialogObserver m_previousObserver;
};

// The ways a user stops a command in its progress window: the stop
// button, Escape and the close box.
struct ProgressStop {
  const char* how;
  void (*stop)(CDialogEx& progressWindow);
};
extern const ProgressStop kProgressStops[3];

// The texts of the messages shown, in order.
std::vector<std::string> Texts(const std::vector<CMessageBoxRequest>& messages);

// A file's bytes ("" when it cannot be read).
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

}  // namespace vestro
