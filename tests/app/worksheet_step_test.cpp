// The worksheet window's 学年・単元: the list of steps, the limit fields
// that open and close with the step chosen, the pages and the counter of a
// step's pick, and a refused limit named by its field.
#include <memory>
#include <string>
#include <vector>

#include "app/CWorksheetDlg.h"
#include "app/res/resource.h"
#include "commands/generate_args.h"
#include "commands/messages.h"
#include "commands/sheet_command.h"
#include "engine/step.h"
#include "tests/app/worksheet_fixture.h"

namespace vestro {
namespace {

// Each limit field's controls, in template order: D, W, N, L.
struct LimitControls {
  StepLimit limit;
  int label, edit, spin;
};
constexpr LimitControls kLimits[] = {
    {StepLimit::kDenomMax, IDC_WS_LABEL_DENOM_MAX, IDC_WS_DENOM_MAX, IDC_WS_DENOM_MAX_SPIN},
    {StepLimit::kWholeMax, IDC_WS_LABEL_WHOLE_MAX, IDC_WS_WHOLE_MAX, IDC_WS_WHOLE_MAX_SPIN},
    {StepLimit::kFactorMax, IDC_WS_LABEL_FACTOR_MAX, IDC_WS_FACTOR_MAX, IDC_WS_FACTOR_MAX_SPIN},
    {StepLimit::kCommonDenomMax, IDC_WS_LABEL_COMMON_DENOM_MAX, IDC_WS_COMMON_DENOM_MAX,
     IDC_WS_COMMON_DENOM_MAX_SPIN},
};

class WorksheetStepChoice : public WorksheetTest {
 protected:
  static void ChooseStep(CWorksheetDlg& window, std::string_view id) {
    Choose(window, IDC_WS_STEP, WorksheetStepIndex(id));
  }
};

// Every text of every page, joined.
std::string AllTexts(const SheetLayout& layout) {
  std::string all;
  for (const SheetPage& page : layout.pages) {
    for (const SheetText& t : page.texts) all += t.text + "\n";
  }
  return all;
}

std::string CounterOf(std::string_view id, const StepLimits& limits) {
  const std::unique_ptr<Step> step = MakeStep(id, limits);
  if (step == nullptr) return "no step " + std::string(id);
  return "この設定の問題は " + std::to_string(step->Count()) + " 問あります";
}

StepLimits Limits(std::initializer_list<std::pair<StepLimit, int>> values) {
  StepLimits limits;
  for (const auto& [limit, value] : values) limits[limit] = value;
  return limits;
}

// The pages the sheet command lays out for a pick of count problems from a
// step with seed, everything else at its default.
std::string StepPickTexts(const ProblemSettings& settings, std::string_view id, const StepLimits& limits,
                          uint64_t count, uint64_t seed) {
  SheetRequest sheet;
  sheet.step = StepChoice{std::string(id), limits};
  sheet.pickCount = count;
  sheet.seed = seed;
  const SheetPages pages = LayOutSheetPick(settings, sheet);
  EXPECT_TRUE(pages.laidOut) << pages.refusal;
  return AllTexts(pages.layout);
}

TEST_F(WorksheetStepChoice, TheListIsTheFormsSettingsThenEveryStepAndTheFieldsFollowIt) {
  RunWorksheet([](CVestroDlg&) {}, [](CWorksheetDlg& window) {
    auto* list = static_cast<CComboBox*>(window.GetDlgItem(IDC_WS_STEP));
    ASSERT_EQ(list->GetCount(), static_cast<int>(StepInfos().size()) + 1);
    std::string text;
    list->GetLBText(0, text);
    EXPECT_EQ(text, "フォームの設定から");
    list->GetLBText(10, text);
    EXPECT_EQ(text, "4年 帯分数のひき算（くり下がりあり）");
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_EQ(window.GetDlgItem(IDC_WS_FROM_FORM)->GetWindowText(), "問題を選ぶ");
    EXPECT_EQ(window.GetDlgItem(IDC_WS_LABEL_STEP)->GetWindowText(), "学年・単元");
    const char* labels[] = {"分母の最大", "整数部分の最大", "整数の最大", "通分後の分母の最大"};
    for (size_t k = 0; k < std::size(kLimits); ++k)
      EXPECT_EQ(window.GetDlgItem(kLimits[k].label)->GetWindowText(), labels[k]);

    // Each step after the form's settings, whose fields are empty: a step's
    // fields open with its defaults.
    struct Case {
      const char* step;  // nullptr: the form's settings
      bool open[4];      // D, W, N, L
      const char* title;
    };
    const Case cases[] = {
        {nullptr, {false, false, false, false}, "分数のたし算・ひき算"},
        {"4-6", {true, true, false, false}, "4年 帯分数のひき算（くり下がりあり）"},
        {nullptr, {false, false, false, false}, "分数のたし算・ひき算"},
        {"5-5", {true, true, false, true}, "5年 帯分数のたし算"},
        {nullptr, {false, false, false, false}, "分数のたし算・ひき算"},
        {"6-1", {true, true, true, false}, "6年 分数×整数"},
        {"5-1", {false, false, false, false}, "5年 分母がちがう分数のたし算（約分なし）"},
        {nullptr, {false, false, false, false}, "分数のたし算・ひき算"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.step ? c.step : "form");
      if (c.step) {
        ChooseStep(window, c.step);
      } else if (list->GetCurSel() != 0) {
        Choose(window, IDC_WS_STEP, 0);
      }
      for (size_t k = 0; k < std::size(kLimits); ++k) {
        const LimitControls& f = kLimits[k];
        SCOPED_TRACE(f.edit);
        EXPECT_EQ(window.GetDlgItem(f.label)->IsWindowEnabled(), c.open[k]);
        EXPECT_EQ(window.GetDlgItem(f.edit)->IsWindowEnabled(), c.open[k]);
        EXPECT_EQ(window.GetDlgItem(f.spin)->IsWindowEnabled(), c.open[k]);
        const std::string shown = window.GetDlgItem(f.edit)->GetWindowText();
        if (c.open[k]) {
          EXPECT_EQ(shown, std::to_string(FindStepLimit(*FindStep(c.step), f.limit)->byDefault));
        } else {
          EXPECT_EQ(shown, "");
        }
      }
      EXPECT_EQ(window.GetDlgItem(IDC_WS_TITLE)->GetWindowText(), c.title);
    }

    // The arrows keep a limit inside the step's range.
    ChooseStep(window, "4-6");
    CWnd* denom = window.GetDlgItem(IDC_WS_DENOM_MAX);
    denom->SetWindowText("99");
    static_cast<CSpinButtonCtrl*>(window.GetDlgItem(IDC_WS_DENOM_MAX_SPIN))->Step(1);
    EXPECT_EQ(denom->GetWindowText(), "99");
    denom->SetWindowText("1");
    static_cast<CSpinButtonCtrl*>(window.GetDlgItem(IDC_WS_DENOM_MAX_SPIN))->Step(-1);
    EXPECT_EQ(denom->GetWindowText(), "1");

    // Each step's name shows whole once chosen.
    for (const StepInfo* step : StepInfos()) {
      ChooseStep(window, step->id);
      EXPECT_LE(AfxTextOverflow(list), 0) << step->id;
    }
  });
  EXPECT_TRUE(m_messages.empty());
}

// The control Tab leads to from control id, or 0. Another program's window
// may take the focus meanwhile (the suites run side by side on one X
// server under Wine): the window then has no focus at all, and the step
// is tried again, from its control.
int TabFrom(CWorksheetDlg& window, int id) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    window.GetDlgItem(id)->SetFocus();
    AfxPressKey(&window, VK_TAB);
    if (CWnd* focus = CWnd::GetFocus()) return focus->GetDlgCtrlID();
    AfxPumpMessages();
  }
  return 0;
}

// Tab goes from the pick's radio button to the list, then through the
// fields the step takes, in template order, to the problems' count.
TEST_F(WorksheetStepChoice, TabWalksThroughTheOpenFieldsOnly) {
  struct Case {
    const char* step;
    std::vector<int> walk;
  };
  const Case cases[] = {
      {"4-6", {IDC_WS_FROM_FORM, IDC_WS_STEP, IDC_WS_DENOM_MAX, IDC_WS_WHOLE_MAX, IDC_WS_PICK_COUNT}},
      {"5-5",
       {IDC_WS_FROM_FORM, IDC_WS_STEP, IDC_WS_DENOM_MAX, IDC_WS_WHOLE_MAX, IDC_WS_COMMON_DENOM_MAX,
        IDC_WS_PICK_COUNT}},
      {"6-1",
       {IDC_WS_FROM_FORM, IDC_WS_STEP, IDC_WS_DENOM_MAX, IDC_WS_WHOLE_MAX, IDC_WS_FACTOR_MAX, IDC_WS_PICK_COUNT}},
      {"5-2", {IDC_WS_FROM_FORM, IDC_WS_STEP, IDC_WS_PICK_COUNT}},
  };
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.step);
      ChooseStep(window, c.step);
      std::vector<int> walk = {c.walk.front()};
      for (size_t k = 0; k + 1 < c.walk.size(); ++k) walk.push_back(TabFrom(window, c.walk[k]));
      EXPECT_EQ(walk, c.walk);
    }
  });
}

TEST_F(WorksheetStepChoice, ThePagesAreTheStepsPickAndTheCounterItsCount) {
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    ChooseStep(window, "4-6");
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("42");
    ASSERT_NE(window.GetPages(), nullptr) << window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText();
    const StepLimits defaults = DefaultLimits(*FindStep("4-6"));
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), CounterOf("4-6", defaults));
    EXPECT_EQ(AllTexts(window.GetPages()->GetLayout()), StepPickTexts(window.m_settings, "4-6", defaults, 20, 42));
    EXPECT_EQ(window.GetPages()->GetLayout().pages[0].cells.size(), 20u);
    const std::string step = AllTexts(window.GetPages()->GetLayout());
    EXPECT_NE(step.find("4年 帯分数のひき算（くり下がりあり）"), std::string::npos);

    // Typed limits reach the pick and the counter once the typing rests.
    window.GetDlgItem(IDC_WS_DENOM_MAX)->SetWindowText("6");
    window.GetDlgItem(IDC_WS_WHOLE_MAX)->SetWindowText("2");
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("12");
    WaitForLayout(window);
    const StepLimits typed = Limits({{StepLimit::kDenomMax, 6}, {StepLimit::kWholeMax, 2}});
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), CounterOf("4-6", typed));
    EXPECT_EQ(AllTexts(window.GetPages()->GetLayout()), StepPickTexts(window.m_settings, "4-6", typed, 12, 42));

    // Another step keeps the limits it shares and takes its own default.
    ChooseStep(window, "5-5");
    const StepLimits mixed = Limits({{StepLimit::kDenomMax, 6},
                                     {StepLimit::kWholeMax, 2},
                                     {StepLimit::kCommonDenomMax,
                                      FindStepLimit(*FindStep("5-5"), StepLimit::kCommonDenomMax)->byDefault}});
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), CounterOf("5-5", mixed));
    EXPECT_EQ(AllTexts(window.GetPages()->GetLayout()), StepPickTexts(window.m_settings, "5-5", mixed, 12, 42));

    // Back to the form's settings: the form's pick, titled as before, and
    // its count.
    Choose(window, IDC_WS_STEP, 0);
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), "この設定の問題は 6674 問あります");
    const std::string form = AllTexts(window.GetPages()->GetLayout());
    EXPECT_NE(form, StepPickTexts(window.m_settings, "5-5", mixed, 12, 42));
    EXPECT_NE(form.find("分数のたし算・ひき算"), std::string::npos);
    EXPECT_EQ(form.find("5年 帯分数のたし算"), std::string::npos);
  });
  EXPECT_TRUE(m_messages.empty());
}

// Steps 5-1 to 5-4 take the form's four limits, and its refusals.
TEST_F(WorksheetStepChoice, AStepOfTheFormsLimitsTakesThemFromTheForm) {
  RunWorksheet([](CVestroDlg& form) { form.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("9"); },
               [&](CWorksheetDlg& window) {
    ChooseStep(window, "5-2");
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("3");
    ASSERT_NE(window.GetPages(), nullptr) << window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText();
    const StepLimits form = Limits({{StepLimit::kDenom1Max, 9},
                                    {StepLimit::kDenom2Max, 20},
                                    {StepLimit::kCommonDenomMax, 81},
                                    {StepLimit::kPrimeDenomMax, 10}});
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), CounterOf("5-2", form));
    EXPECT_EQ(AllTexts(window.GetPages()->GetLayout()), StepPickTexts(window.m_settings, "5-2", form, 20, 3));
  });
  RunWorksheet([](CVestroDlg& form) { form.GetDlgItem(IDC_PRIME_DENOM_MAX)->SetWindowText("1"); },
               [&](CWorksheetDlg& window) {
    ChooseStep(window, "5-1");
    EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), RefusedLimitText(RefusedLimit::kPrimeLimit));
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
    EXPECT_TRUE(window.IsWindowVisible());
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{RefusedLimitText(RefusedLimit::kPrimeLimit)});
  EXPECT_TRUE(m_fileRequests.empty());
}

TEST_F(WorksheetStepChoice, ARefusedLimitIsOneMessageNamingItsField) {
  struct Case {
    const char* step;
    int edit;
    const char* text;
    CommandMessage message;
  };
  const Case cases[] = {
      {"4-6", IDC_WS_DENOM_MAX, "0", CommandMessage::kStepDenomMaxField},
      {"4-6", IDC_WS_DENOM_MAX, "100", CommandMessage::kStepDenomMaxField},
      {"4-6", IDC_WS_WHOLE_MAX, "", CommandMessage::kStepWholeMaxField},
      {"3-1", IDC_WS_WHOLE_MAX, "１", CommandMessage::kStepWholeMaxField},
      {"5-5", IDC_WS_COMMON_DENOM_MAX, "1", CommandMessage::kStepCommonDenomMaxField},
      {"5-7", IDC_WS_COMMON_DENOM_MAX, "10000", CommandMessage::kStepCommonDenomMaxField},
      {"6-1", IDC_WS_FACTOR_MAX, "100", CommandMessage::kStepFactorMaxField},
  };
  m_savePath = PathOf("step.pdf");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    for (const Case& c : cases) {
      for (int button : {IDC_WS_SAVE_PDF, IDC_WS_PRINT}) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.edit) + " '" + c.text + "'");
        m_messages.clear();
        ChooseStep(window, c.step);
        CWnd* field = window.GetDlgItem(c.edit);
        const std::string good = field->GetWindowText();
        field->SetWindowText(c.text);
        // Named at once in the counter line, without a count or a box.
        EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), MessageText(c.message));
        EXPECT_TRUE(m_messages.empty());
        AfxClickLeft(window.GetDlgItem(button));
        EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(c.message)});
        EXPECT_EQ(field->GetWindowText(), c.text);
        field->SetWindowText(good.c_str());
      }
    }
    // The file's problems do not read a step's fields.
    window.GetDlgItem(IDC_WS_DENOM_MAX)->SetWindowText("x");
    AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
    window.UpdateData(TRUE);
    EXPECT_TRUE(CheckWorksheetChoices(window.m_choices).accepted);
  });
  EXPECT_TRUE(m_fileRequests.empty());
  EXPECT_TRUE(m_printRequests.empty());
  EXPECT_FALSE(FileExists(m_savePath));
}

}  // namespace
}  // namespace vestro
