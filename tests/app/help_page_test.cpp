// The guide from the program: F1 in the form and in the worksheet window,
// and the window menu's 使い方 entry, open the guide's page for that window;
// the pages they open go on to the guide's sections, and the system's opener
// hands a page to the program that shows it.
#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/res/resource.h"
#include "platform/afx_help.h"
#include "tests/app/worksheet_fixture.h"
#include "tests/commands/temp_folder.h"

#ifdef _WIN32
#include "platform/win32/win32_bridge.h"
#else
#include <sys/stat.h>
#endif

namespace vestro {
namespace {

using HelpPage = WorksheetTest;

// Waits up to ten seconds for another process to write a line into a file;
// the file's bytes then, or what it holds after ten seconds.
std::string AwaitLine(const std::string& path) {
  std::string bytes;
  for (int k = 0; k < 100; ++k) {
    bytes = FileExists(path) ? ReadFile(path) : "";
    if (!bytes.empty() && bytes.back() == '\n') break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return bytes;
}

TEST_F(HelpPage, F1InTheFormAndTheWorksheetWindowOpensItsPart) {
  // F1 where the focus is: on the window, in an edit, on a push button.
  const struct {
    const char* where;
    int control;  // 0: the window itself
  } places[] = {{"the window", 0}, {"an edit", IDC_WS_TITLE}, {"a push button", IDC_WS_PRINT}};
  for (const auto& [where, control] : places) {
    SCOPED_TRACE(where);
    m_helpPages.clear();
    RunWorksheet([](CVestroDlg&) {}, [&, control = control](CWorksheetDlg& window) {
      CWnd* target = control == 0 ? static_cast<CWnd*>(&window) : window.GetDlgItem(control);
      target->SetFocus();
      AfxPressKey(target, VK_F1);
      EXPECT_TRUE(window.IsWindowVisible());
    });
    EXPECT_EQ(m_helpPages, std::vector<std::string>{AfxHelpPageOf("worksheet")});
  }
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(HelpPage, TheWindowMenusGuideEntryOpensTheFormsPart) {
  std::vector<CMenu::CItem> shown;
  CPopupMenuPresenter previous = AfxSetPopupMenuPresenter([&](const CMenu& menu) -> UINT {
    shown = menu.GetItems();
    return IDM_HELPPAGE;
  });
  const INT_PTR result = RunForm([](CVestroDlg& dlg) {
#ifdef _WIN32
    AfxPressKey(&dlg, VK_SPACE, MK_ALT);
#else
    AfxClickRight(&dlg, CPoint{5, 5});
#endif
    EXPECT_TRUE(dlg.IsWindowVisible());
    AfxPressKey(&dlg, VK_ESCAPE);
  });
  AfxSetPopupMenuPresenter(std::move(previous));
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(m_helpPages, std::vector<std::string>{AfxHelpPageOf("form")});
  EXPECT_EQ(m_dialogsShown, std::vector<UINT>{IDD_VESTRO_DIALOG}) << "no About box";
  EXPECT_TRUE(m_messages.empty());
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[shown.size() - 2].text, "使い方(&H)");
}

// The page of each part, where the system's opener finds it.
TEST(HelpFolder, ThePagesLieInTheGuidesFolder) {
  std::vector<std::string> opened;
  CHelpPageOpener previous = AfxSetHelpPageOpener([&](const std::string& page) {
    opened.push_back(page);
    return TRUE;
  });
  EXPECT_TRUE(AfxOpenHelpPage("form"));
  EXPECT_TRUE(AfxOpenHelpPage("worksheet"));
  AfxSetHelpPageOpener(nullptr);
  EXPECT_FALSE(AfxOpenHelpPage("form")) << "no opener, no page";
  AfxSetHelpPageOpener(std::move(previous));
#ifdef _WIN32
  const std::string folder = AfxHelpFolder() + "\\";
#else
  const std::string folder = AfxHelpFolder() + "/";
#endif
  EXPECT_EQ(opened, (std::vector<std::string>{folder + "form.html", folder + "worksheet.html"}));
}

#ifndef _WIN32
// Installed, the guide lies under share/doc/vestro beside the program's bin
// folder; a program run from its build takes the source tree's.
TEST(HelpFolder, TheInstalledGuideElseTheSourceTreesOne) {
  TempFolder prefix;
  const std::string bin = prefix / "bin";
  const std::string guide = prefix / "share/doc/vestro/guide";
  EXPECT_EQ(AfxHelpFolderOf(bin), std::string(VESTRO_SOURCE_DIR) + "/docs/guide");
  std::filesystem::create_directories(guide);
  std::filesystem::create_directories(bin);
  EXPECT_EQ(AfxHelpFolderOf(bin), std::string(VESTRO_SOURCE_DIR) + "/docs/guide") << "no index.html yet";
  WriteBytes(guide + "/index.html", "<!DOCTYPE html>\n");
  EXPECT_EQ(AfxHelpFolderOf(bin), guide);
}

// Every part the windows open is a page of the guide that goes on to its
// section of index.html, whose pictures lie beside it; the guide names no
// other file and nothing on the net.
TEST(HelpGuide, EachPartGoesOnToItsSectionAndThePicturesLieBesideIt) {
  const std::string folder = AfxHelpFolder();
  const std::string index = ReadFile(folder + "/index.html");
  ASSERT_FALSE(index.empty()) << folder;
  for (const std::string part : {"form", "worksheet"}) {
    SCOPED_TRACE(part);
    const std::string page = ReadFile(AfxHelpPageOf(part.c_str()));
    EXPECT_NE(page.find("<meta http-equiv=\"refresh\" content=\"0; url=index.html#" + part + "\">"),
              std::string::npos);
    EXPECT_NE(index.find("<section id=\"" + part + "\">"), std::string::npos);
  }
  const std::regex reference(R"re(\b(src|href)="([^"]*)")re");
  int pictures = 0;
  for (std::sregex_iterator it(index.begin(), index.end(), reference), end; it != end; ++it) {
    const std::string kind = (*it)[1], target = (*it)[2];
    SCOPED_TRACE(target);
    if (kind == "href") {
      ASSERT_FALSE(target.empty());
      EXPECT_EQ(target[0], '#') << "a link leaves the page";
      EXPECT_NE(index.find("id=\"" + target.substr(1) + "\""), std::string::npos) << "no such section";
    } else {
      EXPECT_EQ(target.find_first_of(":/\\"), std::string::npos) << "not a file beside the guide";
      EXPECT_TRUE(FileExists(folder + "/" + target));
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 5);
  EXPECT_EQ(index.find("url("), std::string::npos) << "the style loads nothing";
}

// The system's opener runs xdg-open with the page: here a stand-in first on
// the PATH that writes down its arguments.
TEST(HelpPageOpener, XdgOpenIsGivenThePage) {
  TempFolder folder;
  const std::string opened = folder / "opened";
  const std::string script = folder / "xdg-open";
  WriteBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + opened + "'\n");
  ASSERT_EQ(chmod(script.c_str(), 0755), 0);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.path() + ":" + path).c_str(), 1);
  const std::string page = "/usr/share/doc/vestro/使い方 の/form.html";
  EXPECT_TRUE(AfxShowHelpPage(page));
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(AwaitLine(opened), page + "\n");
}
#else
std::wstring Wide(const std::string& utf8) {
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.pop_back();
  return wide;
}

// While it lives, .html files open with command: the type's class in
// HKEY_CLASSES_ROOT, with what the prefix had before put back afterwards.
class CHtmlTypeForTest {
 public:
  explicit CHtmlTypeForTest(const std::wstring& command) {
    m_hadType = RegOpenKeyExW(HKEY_CLASSES_ROOT, L".html", 0, KEY_READ, &m_type) == ERROR_SUCCESS;
    if (m_hadType) {
      wchar_t value[256];
      ::DWORD size = sizeof value;
      m_hadClass = RegQueryValueExW(m_type, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
                   ERROR_SUCCESS;
      if (m_hadClass) m_class.assign(value, size / sizeof(wchar_t) - 1);
      RegCloseKey(m_type);
    }
    SetDefault(L".html", L"VestroTestPage");
    SetDefault(L"VestroTestPage\\shell\\open\\command", command);
  }
  ~CHtmlTypeForTest() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"VestroTestPage");
    if (!m_hadType) {
      RegDeleteTreeW(HKEY_CLASSES_ROOT, L".html");
    } else if (m_hadClass) {
      SetDefault(L".html", m_class);
    } else {
      RegDeleteKeyValueW(HKEY_CLASSES_ROOT, L".html", nullptr);
    }
  }
  CHtmlTypeForTest(const CHtmlTypeForTest&) = delete;
  CHtmlTypeForTest& operator=(const CHtmlTypeForTest&) = delete;

 private:
  static void SetDefault(const wchar_t* key, const std::wstring& value) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, key, nullptr, REG_SZ, value.c_str(),
                              static_cast<::DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

  HKEY m_type = nullptr;
  bool m_hadType = false, m_hadClass = false;
  std::wstring m_class;
};

// The system follows F1 on a window with WM_HELP, after the key itself was
// the help command: the message opens nothing more. From an open menu it is
// F1's only word, and opens the part.
TEST_F(HelpPage, WmHelpAfterF1OnAWindowOpensNothingMoreAndFromAMenuTheFormsPart) {
  RunForm([&](CVestroDlg& dlg) {
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    ::SendMessageW(AfxHwndOf(&dlg), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_TRUE(m_helpPages.empty());
    info.iContextType = HELPINFO_MENUITEM;
    ::SendMessageW(AfxHwndOf(&dlg), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(m_helpPages, std::vector<std::string>{AfxHelpPageOf("form")});
}

// The system's opener hands the page to ShellExecuteW, which starts the
// program its type opens with: here, in the test's Wine prefix, a command
// that writes down the file it was given.
TEST(HelpPageOpener, ShellExecuteStartsTheProgramOfTheHtmlType) {
  TempFolder folder;
  const std::string page = folder.path() + "\\form.html";
  WriteBytes(page, "<!DOCTYPE html>\n");
  const std::string opened = folder.path() + "\\opened.txt";
  CHtmlTypeForTest type(L"C:\\windows\\system32\\cmd.exe /c echo %1> \"" + Wide(opened) + L"\"");
  EXPECT_TRUE(AfxShowHelpPage(page));
  EXPECT_EQ(AwaitLine(opened), page + "\r\n");
}
#endif

}  // namespace
}  // namespace vestro
