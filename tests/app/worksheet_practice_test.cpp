// The worksheet window's 練習ページ…: open for a pick from a step only, the
// save dialog's proposal, and the page saved, byte for byte the practice
// page of the step, limits, count (at most 100) and seed the window shows.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/CWorksheetDlg.h"
#include "app/practice_page_save.h"
#include "app/res/resource.h"
#include "commands/messages.h"
#include "tests/app/worksheet_fixture.h"
#include "tests/web/page_request.h"
#include "web/practice_page.h"

namespace vestro {
namespace {

using WorksheetPractice = WorksheetTest;
using testing::PageRequest;

// "_YYYY-MM-DD.html", today's.
std::string DatedHtml() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::strftime(date, sizeof date, "_%Y-%m-%d.html", &local);
  return date;
}

TEST_F(WorksheetPractice, TheButtonIsOpenForAPickFromAStepOnly) {
  ASSERT_TRUE(HasPracticePage());
  m_savePath = PathOf("page.html");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    CWnd* button = window.GetDlgItem(IDC_WS_SAVE_PRACTICE);
    EXPECT_EQ(button->GetWindowText(), "練習ページ…");
    // Each change, then whether the button is open after it.
    const struct {
      const char* change;
      int step;    // the 学年・単元 entry chosen, or -1
      int source;  // the radio button clicked, or 0
      bool open;
    } cases[] = {
        {"the form's settings", -1, 0, false},
        {"4-6", WorksheetStepIndex("4-6"), 0, true},
        {"the file's problems", -1, IDC_WS_FROM_FILE, false},
        {"6-2 with the file's", WorksheetStepIndex("6-2"), 0, false},
        {"a pick again", -1, IDC_WS_FROM_FORM, true},
        {"5-1", WorksheetStepIndex("5-1"), 0, true},
        {"the form's settings again", 0, 0, false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.change);
      if (c.step >= 0) Choose(window, IDC_WS_STEP, c.step);
      if (c.source != 0) AfxClickLeft(window.GetDlgItem(c.source));
      EXPECT_EQ(button->IsWindowEnabled() != FALSE, c.open);
    }
    // Closed, a click does nothing.
    AfxClickLeft(button);
  });
  EXPECT_TRUE(m_fileRequests.empty());
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(FileExists(m_savePath));
}

// The page saved is PracticePage of the window's pick: its step and
// limits, its count up to 100 and its seed, and its title as the heading
// when it is not the step's name; the name proposed is the heading and the
// date.
TEST_F(WorksheetPractice, TheSavedPageIsThePracticePageOfThePickShown) {
  const struct {
    const char* step;
    std::vector<std::pair<int, const char*>> fields;  // control, text
    PracticeRequest page;
    const char* proposed;
  } cases[] = {
      {"4-6",
       {{IDC_WS_DENOM_MAX, "7"}, {IDC_WS_WHOLE_MAX, "2"}, {IDC_WS_PICK_COUNT, "16"}, {IDC_WS_SEED, "9"}},
       PageRequest("4-6", {{StepLimit::kDenomMax, 7}, {StepLimit::kWholeMax, 2}}, 16, 9),
       "4年 帯分数のひき算（くり下がりあり）"},
      {"6-4",
       {{IDC_WS_PICK_COUNT, "10000"}, {IDC_WS_SEED, "18446744073709551615"}, {IDC_WS_TITLE, "6年1組/わり算"}},
       PageRequest("6-4", {}, 100, 18446744073709551615u, "6年1組/わり算"), "6年1組_わり算"},
      {"5-5", {{IDC_WS_PICK_COUNT, "1"}, {IDC_WS_SEED, "0"}, {IDC_WS_TITLE, ""}}, PageRequest("5-5", {}, 1, 0),
       "5年 帯分数のたし算"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    m_savePath = PathOf(std::string(c.step) + ".html");
    m_fileRequests.clear();
    m_messages.clear();
    RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
      Choose(window, IDC_WS_STEP, WorksheetStepIndex(c.step));
      for (const auto& [control, text] : c.fields) window.GetDlgItem(control)->SetWindowText(text);
      AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PRACTICE));
      EXPECT_TRUE(window.IsWindowVisible());
    });
    EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kCreated)});
    ASSERT_EQ(m_fileRequests.size(), 1u);
    EXPECT_FALSE(m_fileRequests[0].bOpen);
    EXPECT_EQ(m_fileRequests[0].fileName, c.proposed + DatedHtml());
    EXPECT_EQ(m_fileRequests[0].defExt, "html");
    EXPECT_EQ(m_fileRequests[0].filter, "練習ページ (*.html)|*.html||");
    EXPECT_TRUE(m_fileRequests[0].flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(ReadFile(m_savePath) == PracticePage(c.page)) << PracticeRequestJson(c.page);
  }
}

// Steps 5-1 to 5-4 take the form's four limits, as their sheet does; a
// refused one is its message, before a name is asked for.
TEST_F(WorksheetPractice, AStepOfTheFormsLimitsTakesTheForms) {
  m_savePath = PathOf("5-2.html");
  RunWorksheet(
      [](CVestroDlg& form) {
        form.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("12");
        form.GetDlgItem(IDC_DENOM2_MAX)->SetWindowText("0015");
        form.GetDlgItem(IDC_COMMON_DENOM_MAX)->SetWindowText("60");
        form.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("7");
      },
      [&](CWorksheetDlg& window) {
        Choose(window, IDC_WS_STEP, WorksheetStepIndex("5-2"));
        window.GetDlgItem(IDC_WS_SEED)->SetWindowText("5");
        AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PRACTICE));
      });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kCreated)});
  const PracticeRequest page = PageRequest("5-2",
                                       {{StepLimit::kDenom1Max, 12},
                                        {StepLimit::kDenom2Max, 15},
                                        {StepLimit::kCommonDenomMax, 60},
                                        {StepLimit::kPrimeDenomMax, 7}},
                                       20, 5);
  EXPECT_TRUE(ReadFile(m_savePath) == PracticePage(page)) << PracticeRequestJson(page);

  m_messages.clear();
  m_fileRequests.clear();
  m_savePath = PathOf("refused.html");
  RunWorksheet([](CVestroDlg& form) { form.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("1"); },
               [&](CWorksheetDlg& window) {
                 Choose(window, IDC_WS_STEP, WorksheetStepIndex("5-1"));
                 AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PRACTICE));
                 EXPECT_TRUE(window.IsWindowVisible());
               });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{"素数の上限は、2以上で、9999までの正の整数としてください。"});
  EXPECT_TRUE(m_fileRequests.empty());
  EXPECT_FALSE(FileExists(m_savePath));
}

// A refused field is its one message before a name is asked for; a
// cancelled dialog writes nothing and says nothing.
TEST_F(WorksheetPractice, ARefusedFieldOrACancelWritesNothing) {
  m_savePath = PathOf("page.html");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    Choose(window, IDC_WS_STEP, WorksheetStepIndex("3-3"));
    window.GetDlgItem(IDC_WS_DENOM_MAX)->SetWindowText("100");
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PRACTICE));
    window.GetDlgItem(IDC_WS_DENOM_MAX)->SetWindowText("10");
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("-1");
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PRACTICE));
  });
  EXPECT_EQ(Texts(m_messages), (std::vector<std::string>{MessageText(CommandMessage::kStepDenomMaxField),
                                                          MessageText(CommandMessage::kSheetSeedField)}));
  EXPECT_TRUE(m_fileRequests.empty());

  m_messages.clear();
  m_savePath.clear();
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    Choose(window, IDC_WS_STEP, WorksheetStepIndex("3-3"));
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PRACTICE));
  });
  EXPECT_EQ(m_fileRequests.size(), 1u);
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(FileExists(PathOf("page.html")));
}

}  // namespace
}  // namespace vestro
