// The worksheet window's pages: every choice reaching the layout, the
// counter, the preview and its paging, and the saved PDF read back with
// poppler-utils against `vestro-cli sheet` with the same choices.
#include <algorithm>
#include <set>
#include <sstream>

#include "app/CWorksheetDlg.h"
#include "commands/messages.h"
#include "app/res/resource.h"
#include "tests/app/worksheet_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

using WorksheetOutput = WorksheetTest;

// Every text of the pages of one kind, joined.
std::string TextsOf(const SheetLayout& layout, SheetPageKind kind) {
  // Each text is followed by a newline, so a search for one phrase cannot match across two texts
  // that happen to meet; with no pages of that kind the result is empty.
  std::string all;
  for (const SheetPage& page : layout.pages) {
    if (page.kind != kind) continue;
    for (const SheetText& t : page.texts) all += t.text + "\n";
  }
  return all;
}

// Counts only the pages whose kind matches, so it is 0 when a layout has no key pages, as when
// answers are printed in place or left out.
int PagesOf(const SheetLayout& layout, SheetPageKind kind) {
  return static_cast<int>(std::count_if(layout.pages.begin(), layout.pages.end(),
                                        [kind](const SheetPage& p) { return p.kind == kind; }));
}

// The columns of a page: its cells' left edges, those closer than a tenth
// of the page counted as one.
int Columns(const SheetPage& page) {
  // Only the x of each cell matters: cells in one column share a left edge however many rows they
  // fill.
  std::vector<double> lefts;
  for (const SheetRect& cell : page.cells) lefts.push_back(cell.x);
  std::sort(lefts.begin(), lefts.end());
  int columns = lefts.empty() ? 0 : 1;
  // After sorting, each gap wider than a tenth of the page starts a new column. For example, on a
  // 595-point page the limit is 59.5, so left edges 40, 40, 230, 230 and 420 have gaps 0, 190, 0
  // and 190, and the result is 1 + 2 = 3.
  for (size_t k = 1; k < lefts.size(); ++k) columns += lefts[k] - lefts[k - 1] > page.width / 10;
  return columns;
}

// The command a pick of the form's defaults names in its footer.
std::string DefaultsPickNote(const std::string& count, const std::string& seed) {
  // The count and seed are taken as strings so that they appear exactly as typed in the window.
  // The limits, ops, types and reduce flags are fixed, so the note only matches a pick made from
  // an unchanged form.
  return "vestro-cli sheet --denom1-max 20 --denom2-max 20 --common-denom-max 81 --prime-denom-max 10 "
         "--ops add,sub --types a,b,c,d --reduce needed,not-needed --pick " +
         count + " --seed " + seed;
}

// The words of a text, each run of note's words taken out.
std::vector<std::string> WordsWithout(const std::string& text, const std::string& note) {
  // Splitting on whitespace makes the comparison ignore the line breaks and spacing that pdftotext
  // puts in.
  const auto words = [](const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> all;
    for (std::string w; in >> w;) all.push_back(w);
    return all;
  };
  std::vector<std::string> all = words(text);
  const std::vector<std::string> cut = words(note);
  // Each run that matches is erased, and erase returns the word that followed it, so the search
  // goes on from there rather than from the start.
  for (auto at = std::search(all.begin(), all.end(), cut.begin(), cut.end()); at != all.end();
       at = std::search(at, all.end(), cut.begin(), cut.end())) {
    at = all.erase(at, at + static_cast<std::ptrdiff_t>(cut.size()));
  }
  return all;
}

TEST_F(WorksheetOutput, EveryChoiceReachesTheLayout) {
  // There are 30 problems, and the default is 20 a page. That gives two problem pages (20 + 10)
  // and two key pages, which the "defaults" case checks.
  const std::string input = ProblemFile(30);
  struct Case {
    const char* name;
    std::function<void(CWorksheetDlg&)> choose;
    std::function<void(const SheetLayout&)> check;
  };
  // Every case opens a fresh window, so its choices start from the defaults and do not add up from
  // one case to the next.
  const Case cases[] = {
      {"defaults", [](CWorksheetDlg&) {},
       [](const SheetLayout& l) {
         // 595 × 842 points is A4 portrait, the default paper.
         EXPECT_EQ(l.pages[0].width, 595);
         EXPECT_EQ(l.pages[0].height, 842);
         EXPECT_EQ(l.pages[0].cells.size(), 20u);
         EXPECT_EQ(PagesOf(l, SheetPageKind::kProblems), 2);
         EXPECT_EQ(PagesOf(l, SheetPageKind::kKey), 2);
         EXPECT_NE(TextsOf(l, SheetPageKind::kProblems).find("分数のたし算・ひき算"), std::string::npos);
         EXPECT_NE(TextsOf(l, SheetPageKind::kProblems).find("名前"), std::string::npos);
         // Without the working box ticked the key has no 通分 step; the "working" case below checks
         // that ticking it adds one.
         EXPECT_EQ(TextsOf(l, SheetPageKind::kKey).find("通分"), std::string::npos);
       }},
      {"B5", [](CWorksheetDlg& w) { Choose(w, IDC_WS_PAPER, 1); },
       [](const SheetLayout& l) {
         // Entry 1 of the paper list gives 516 × 729 points, the size the saved-PDF test below
         // pairs with --paper b5.
         EXPECT_EQ(l.pages[0].width, 516);
         EXPECT_EQ(l.pages[0].height, 729);
       }},
      {"letter landscape", [](CWorksheetDlg& w) {
         Choose(w, IDC_WS_PAPER, 3);
         // Landscape swaps the sides of entry 3's 612 × 792 page, giving 792 wide and 612 high.
         AfxClickLeft(w.GetDlgItem(IDC_WS_LANDSCAPE));
       },
       [](const SheetLayout& l) {
         EXPECT_EQ(l.pages[0].width, 792);
         EXPECT_EQ(l.pages[0].height, 612);
       }},
      {"3 columns", [](CWorksheetDlg& w) { w.GetDlgItem(IDC_WS_COLUMNS)->SetWindowText("3"); },
       [](const SheetLayout& l) { EXPECT_EQ(Columns(l.pages[0]), 3); }},
      {"10 a page", [](CWorksheetDlg& w) { w.GetDlgItem(IDC_WS_PER_PAGE)->SetWindowText("10"); },
       [](const SheetLayout& l) {
         EXPECT_EQ(l.pages[0].cells.size(), 10u);
         // At 10 a page the 30 problems fill exactly three problem pages.
         EXPECT_EQ(PagesOf(l, SheetPageKind::kProblems), 3);
       }},
      {"title, no name line", [](CWorksheetDlg& w) {
         w.GetDlgItem(IDC_WS_TITLE)->SetWindowText("計算テスト");
         // The name line is on by default (the defaults case finds 名前), so this click turns it
         // off.
         AfxClickLeft(w.GetDlgItem(IDC_WS_NAME_LINE));
       },
       [](const SheetLayout& l) {
         EXPECT_NE(TextsOf(l, SheetPageKind::kProblems).find("計算テスト"), std::string::npos);
         EXPECT_EQ(TextsOf(l, SheetPageKind::kProblems).find("名前"), std::string::npos);
       }},
      {"answers in place", [](CWorksheetDlg& w) { Choose(w, IDC_WS_ANSWERS, 1); },
       [](const SheetLayout& l) {
         // Entry 1 puts each answer on the problem page in answer ink instead of on separate key
         // pages.
         EXPECT_EQ(PagesOf(l, SheetPageKind::kKey), 0);
         const SheetPage& page = l.pages[0];
         EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(),
                                 [](const SheetText& t) { return t.ink == SheetInk::kAnswer; }));
       }},
      {"no answers", [](CWorksheetDlg& w) { Choose(w, IDC_WS_ANSWERS, 2); },
       [](const SheetLayout& l) {
         // Entry 2 leaves the answers out entirely: there are no key pages and no text in answer
         // ink.
         EXPECT_EQ(PagesOf(l, SheetPageKind::kKey), 0);
         for (const SheetText& t : l.pages[0].texts) EXPECT_NE(t.ink, SheetInk::kAnswer) << t.text;
       }},
      {"working", [](CWorksheetDlg& w) { AfxClickLeft(w.GetDlgItem(IDC_WS_STEPS)); },
       [](const SheetLayout& l) { EXPECT_NE(TextsOf(l, SheetPageKind::kKey).find("通分"), std::string::npos); }},
  };
  std::string defaultKey;
  for (const Case& c : cases) {
    // SCOPED_TRACE labels each failure with the case that caused it, since all cases share one
    // loop.
    SCOPED_TRACE(c.name);
    RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
                 [&](CWorksheetDlg& window) {
                   // This radio button moves the sheet's source from a pick of the form's settings
                   // to the problem file named on the form.
                   AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                   c.choose(window);
                   // A failed ASSERT returns only from this lambda, so the case's check is skipped
                   // and RunWorksheet still closes the window.
                   ASSERT_NE(window.GetPages(), nullptr);
                   c.check(window.GetPages()->GetLayout());
                 });
  }
  // Mixed numbers change the key's answers and nothing on the problem pages.
  std::string keys[2], problems[2];
  // The same file is laid out twice, first without and then with mixed numbers, and both kinds of
  // page are kept for comparison.
  for (int mixed = 0; mixed < 2; ++mixed) {
    RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
                 [&](CWorksheetDlg& window) {
                   AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                   if (mixed) AfxClickLeft(window.GetDlgItem(IDC_WS_MIXED));
                   keys[mixed] = TextsOf(window.GetPages()->GetLayout(), SheetPageKind::kKey);
                   problems[mixed] = TextsOf(window.GetPages()->GetLayout(), SheetPageKind::kProblems);
                 });
  }
  EXPECT_NE(keys[0], keys[1]);
  EXPECT_EQ(problems[0], problems[1]);
  // None of the cases, nor the two mixed-number runs, should have reported any message.
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(WorksheetOutput, TheCounterAndThePreviewShowTheSettingsAndThePages) {
  const std::string input = ProblemFile(30);
  RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
               [&](CWorksheetDlg& window) {
                 // Before the switch to the file, the counter counts the problems that the form's
                 // settings allow. The same 6674 appears in the CLI footer compared further down.
                 EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(), "この設定の問題は 6674 問あります");
                 AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                 auto* preview = static_cast<CPreviewCtrl*>(window.GetDlgItem(IDC_WS_PREVIEW));
                 // Four pages: two problem pages and two key pages, from 30 problems at 20 a page.
                 ASSERT_EQ(preview->GetPageCount(), 4);
                 EXPECT_EQ(window.GetDlgItem(IDC_WS_PAGE)->GetWindowText(), "1 / 4 ページ");
                 EXPECT_FALSE(window.GetDlgItem(IDC_WS_PREV_PAGE)->IsWindowEnabled());

                 // White paper with ink on it, in the middle of the control.
                 const CRect paper = preview->GetPaperRect();
                 const CWindowPicture first = AfxGrabWindow(preview);
                 int ink = 0;
                 for (int y = paper.top + 2; y < paper.bottom - 2; ++y)
                   for (int x = paper.left + 2; x < paper.right - 2; ++x) ink += (first.At(x, y) & 0xFF) < 0x80;
                 EXPECT_GT(ink, 500);
                 // Just inside the paper's corner the pixel must be pure white once the top byte
                 // is masked off.
                 EXPECT_EQ(first.At(paper.left + 3, paper.top + 3) & 0xFFFFFF, 0xFFFFFFu);
                 EXPECT_NE(first.At(2, 2) & 0xFFFFFF, 0xFFFFFFu);  // the grey around it

                 AfxClickLeft(window.GetDlgItem(IDC_WS_NEXT_PAGE));
                 // GetCurPage counts from 0, so page index 1 is the one the label shows as "2 /
                 // 4".
                 EXPECT_EQ(preview->GetCurPage(), 1);
                 EXPECT_EQ(window.GetDlgItem(IDC_WS_PAGE)->GetWindowText(), "2 / 4 ページ");
                 EXPECT_NE(AfxGrabWindow(preview).pixels, first.pixels);
                 // From page 2, two clicks reach page 4. The third click lands on a disabled
                 // button, and the label shows it did not move past the end.
                 for (int k = 0; k < 3; ++k) AfxClickLeft(window.GetDlgItem(IDC_WS_NEXT_PAGE));
                 EXPECT_EQ(window.GetDlgItem(IDC_WS_PAGE)->GetWindowText(), "4 / 4 ページ");
                 EXPECT_FALSE(window.GetDlgItem(IDC_WS_NEXT_PAGE)->IsWindowEnabled());

                 // A change lays the pages out again and keeps the page shown where it can.
                 window.GetDlgItem(IDC_WS_PER_PAGE)->SetWindowText("10");
                 // Text typed into a field is only laid out after a pause, so this waits for the
                 // layout before the page count is read.
                 WaitForLayout(window);
                 EXPECT_EQ(preview->GetPageCount(), 6);
                 // With 10 a page there are 3 + 3 pages. The shown index 3 still exists, so the
                 // label stays on page 4 and does not go back to page 1.
                 EXPECT_EQ(window.GetDlgItem(IDC_WS_PAGE)->GetWindowText(), "4 / 6 ページ");
               });
  EXPECT_TRUE(m_messages.empty());
}

// Typing gathers: each keystroke in a field is answered without a layout,
// and the sheet is laid out once when the typing rests; the print and the
// save use those pages and lay nothing out again.
TEST_F(WorksheetOutput, TypingIsLaidOutOnceAfterItsPause) {
  m_savePath = PathOf("typed.pdf");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    // This is the count after the layout made when the window opened; each step below is measured
    // against it.
    const int opened = window.GetLayoutCount();
    CWnd* title = window.GetDlgItem(IDC_WS_TITLE);
    // Each prefix is set in turn, the way an input method grows the text, and none of them may lay
    // out at once.
    for (const char* typed : {"か", "かけ", "かけ算", "かけ算テ", "かけ算テスト"}) {
      title->SetWindowText(typed);
      EXPECT_EQ(window.GetLayoutCount(), opened) << typed;
    }
    EXPECT_TRUE(window.IsLayoutDue());
    WaitForLayout(window);
    EXPECT_FALSE(window.IsLayoutDue());
    ASSERT_NE(window.GetPages(), nullptr);
    EXPECT_NE(TextsOf(window.GetPages()->GetLayout(), SheetPageKind::kProblems).find("かけ算テスト"),
              std::string::npos);
    // m_printer is empty here, so the print dialog is cancelled. Neither that nor the save may
    // start a second layout.
    AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
    // The five edits together gave exactly one layout.
    EXPECT_EQ(window.GetLayoutCount(), opened + 1);
  });
  EXPECT_NE(PdfText(m_savePath).find("かけ算テスト"), std::string::npos);
}

TEST_F(WorksheetOutput, TheSheetsRefusalsAreOneMessageEach) {
  const std::string empty = PathOf("empty.csv");
  // The file holds a comment line only, so it has a name and exists but yields no problems.
  WriteBytes(empty, "# nothing here\r\n");
  struct Case {
    std::string inputFile;
    const char* perPage;
    CommandMessage message;
  };
  // The cases are, in order: no file name, a file that does not exist, a file with no problems,
  // and 200 a page for 30 problems.
  const Case cases[] = {
      {"", "20", CommandMessage::kInputNameMissing},
      {PathOf("missing.csv"), "20", CommandMessage::kInputFileMissing},
      {empty, "20", CommandMessage::kSheetNoProblems},
      {ProblemFile(30), "200", CommandMessage::kSheetTooSmall},
  };
  m_savePath = PathOf("out.pdf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputFile);
    // Messages are cleared for each case, so the check below sees that case's messages only.
    m_messages.clear();
    RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(c.inputFile.c_str()); },
                 [&](CWorksheetDlg& window) {
                   AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                   window.GetDlgItem(IDC_WS_PER_PAGE)->SetWindowText(c.perPage);
                   WaitForLayout(window);
                   // The refusal shows in the counter as soon as the layout is made, before
                   // anything is clicked.
                   EXPECT_NE(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText().find(MessageText(c.message)),
                             std::string::npos);
                   // The print and the save are both refused, and the window stays open after
                   // each.
                   AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
                   AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
                   EXPECT_TRUE(window.IsWindowVisible());
                 });
    // Two copies of the same message, one from the print and one from the save; the counter's text
    // is not a message of its own.
    EXPECT_EQ(Texts(m_messages), (std::vector<std::string>{MessageText(c.message), MessageText(c.message)}));
    EXPECT_FALSE(FileExists(m_savePath));
  }
  // No case got as far as the print dialog.
  EXPECT_TRUE(m_printRequests.empty());
}

TEST_F(WorksheetOutput, APickFollowsItsCountSeedAndVersions) {
  // The form is left untouched and no source is clicked, so the sheet is the window's default pick
  // of the form's settings.
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("7");
    // If there are no pages, the counter's text, which holds the refusal, is shown with the
    // failure.
    ASSERT_NE(window.GetPages(), nullptr) << window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText();
    const SheetLayout& first = window.GetPages()->GetLayout();
    // The default pick of 20 fills one page of 20 cells.
    EXPECT_EQ(PagesOf(first, SheetPageKind::kProblems), 1);
    EXPECT_EQ(first.pages[0].cells.size(), 20u);
    EXPECT_NE(TextsOf(first, SheetPageKind::kProblems).find(DefaultsPickNote("20", "7")), std::string::npos);
    const std::string seven = TextsOf(first, SheetPageKind::kProblems);

    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("8");
    EXPECT_NE(TextsOf(window.GetPages()->GetLayout(), SheetPageKind::kProblems), seven);
    // Going back to seed 7 gives the first pages exactly, so the pick depends only on its settings
    // and seed.
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("7");
    EXPECT_EQ(TextsOf(window.GetPages()->GetLayout(), SheetPageKind::kProblems), seven);

    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("30");
    window.GetDlgItem(IDC_WS_VERSIONS)->SetWindowText("2");
    const SheetLayout& two = window.GetPages()->GetLayout();
    // Two versions of 30 each take two problem pages and two key pages apiece.
    EXPECT_EQ(PagesOf(two, SheetPageKind::kProblems), 4);
    EXPECT_EQ(PagesOf(two, SheetPageKind::kKey), 4);
    // Versions are numbered from 0, so the last page belongs to version 1.
    EXPECT_EQ(two.pages.back().version, 1);
    const std::string texts = TextsOf(two, SheetPageKind::kProblems);
    // Both the seed typed and the next one appear, since the second version's footer names seed 8.
    EXPECT_NE(texts.find("seed 7"), std::string::npos);
    EXPECT_NE(texts.find("seed 8"), std::string::npos);
  });
  EXPECT_TRUE(m_messages.empty());
}

// A pick's PDF is the sheet of the file `generate --pick` writes with the
// same count and seed, but for the footer, which names the command that
// makes it again: `vestro-cli sheet` with the same pick, whose PDF it is.
TEST_F(WorksheetOutput, APicksPdfIsTheSheetOfTheSamePickWrittenByGenerate) {
  m_savePath = PathOf("window.pdf");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("24");
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("12345");
    AfxClickLeft(window.GetDlgItem(IDC_WS_MIXED));
    // Saving with m_savePath set answers the file dialog, and the save is reported as kCreated.
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kCreated)});
  const std::string picked = PathOf("picked.csv");
  const std::string reference = PathOf("cli.pdf");
  // generate writes the same pick of 24 with seed 12345 to a file, and sheet then lays that file
  // out with mixed numbers.
  ASSERT_EQ(RunProgram(PathOf("gen"), VESTRO_CLI,
                       {"generate", "--compact", "--pick", "24", "--seed", "12345", "-o", picked})
                .status,
            0);
  ASSERT_EQ(RunProgram(PathOf("sheet"), VESTRO_CLI, {"sheet", "-i", picked, "-o", reference, "--mixed-numbers"})
                .status,
            0);
  EXPECT_EQ(PdfInfo(m_savePath, "Pages"), PdfInfo(reference, "Pages"));
  // The footers differ: the window's names the command, while the file's sheet names the pick and
  // its seed. Each footer is removed from its own text and the remaining words must match.
  EXPECT_EQ(WordsWithout(PdfText(m_savePath), DefaultsPickNote("24", "12345")),
            WordsWithout(PdfText(reference), "pick 24 of 6674, seed 12345"));
  const std::string picks = PathOf("cli-pick.pdf");
  ASSERT_EQ(RunProgram(PathOf("pick"), VESTRO_CLI,
                       {"sheet", "--pick", "24", "--seed", "12345", "--mixed-numbers", "-o", picks})
                .status,
            0);
  // sheet --pick itself names the same command, so its text matches the window's exactly, footer
  // included.
  EXPECT_EQ(PdfText(m_savePath), PdfText(picks));
}

// A step's PDF is the sheet `vestro-cli sheet --step` writes with the same
// limits, count and seed.
TEST_F(WorksheetOutput, AStepsPdfIsTheSheetCommandsOfTheSameStep) {
  m_savePath = PathOf("step.pdf");
  RunWorksheet([](CVestroDlg&) {}, [&](CWorksheetDlg& window) {
    // The step is chosen by its entry in the 学年・単元 list, which WorksheetStepIndex finds from the
    // step's name.
    Choose(window, IDC_WS_STEP, WorksheetStepIndex("4-6"));
    window.GetDlgItem(IDC_WS_DENOM_MAX)->SetWindowText("7");
    window.GetDlgItem(IDC_WS_WHOLE_MAX)->SetWindowText("2");
    window.GetDlgItem(IDC_WS_PICK_COUNT)->SetWindowText("16");
    window.GetDlgItem(IDC_WS_SEED)->SetWindowText("9");
    AfxClickLeft(window.GetDlgItem(IDC_WS_STEPS));
    AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
  });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kCreated)});
  const std::string reference = PathOf("cli.pdf");
  const Outcome cli = RunProgram(PathOf("cli"), VESTRO_CLI,
                                 {"sheet", "--step", "4-6", "--denom-max", "7", "--whole-max", "2", "--pick", "16",
                                  "--seed", "9", "--steps", "-o", reference});
  // On failure the CLI's output and errors are shown with the status.
  ASSERT_EQ(cli.status, 0) << cli.out << cli.err;
  EXPECT_EQ(PdfInfo(m_savePath, "Pages"), PdfInfo(reference, "Pages"));
  const std::string text = PdfText(m_savePath);
  EXPECT_EQ(text, PdfText(reference));
  // The step's heading must be in the text, so the sheet cannot pass by being empty on both sides.
  EXPECT_NE(text.find("4年 帯分数のひき算（くり下がりあり）"), std::string::npos);
}

TEST_F(WorksheetOutput, APickRefusesTheFormsRefusedFields) {
  // The form's first denominator limit is not a number, and the pick copies the form's fields into
  // the window.
  RunWorksheet([](CVestroDlg& form) { form.GetDlgItem(IDC_DENOM1_MAX)->SetWindowText("x"); },
               [&](CWorksheetDlg& window) {
                 EXPECT_EQ(window.GetDlgItem(IDC_WS_COUNTER)->GetWindowText(),
                           MessageText(CommandMessage::kDenom1Field));
                 AfxClickLeft(window.GetDlgItem(IDC_WS_PRINT));
                 EXPECT_TRUE(window.IsWindowVisible());
               });
  // Only the print produced a message; the counter shows the same text but is not a message.
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kDenom1Field)});
}

TEST_F(WorksheetOutput, TheSavedPdfIsTheSheetCommandsWithTheSameChoices) {
  const std::string input = ProblemFile(30);
  m_savePath = PathOf("window.pdf");
  RunWorksheet([&](CVestroDlg& form) { form.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(input.c_str()); },
               [&](CWorksheetDlg& window) {
                 AfxClickLeft(window.GetDlgItem(IDC_WS_FROM_FILE));
                 // Each choice here has a CLI option below: entry 1 is b5, and the name-line click
                 // is --no-name.
                 Choose(window, IDC_WS_PAPER, 1);
                 AfxClickLeft(window.GetDlgItem(IDC_WS_LANDSCAPE));
                 window.GetDlgItem(IDC_WS_COLUMNS)->SetWindowText("3");
                 window.GetDlgItem(IDC_WS_PER_PAGE)->SetWindowText("12");
                 window.GetDlgItem(IDC_WS_TITLE)->SetWindowText("計算テスト");
                 AfxClickLeft(window.GetDlgItem(IDC_WS_NAME_LINE));
                 AfxClickLeft(window.GetDlgItem(IDC_WS_MIXED));
                 AfxClickLeft(window.GetDlgItem(IDC_WS_STEPS));
                 AfxClickLeft(window.GetDlgItem(IDC_WS_SAVE_PDF));
               });
  EXPECT_EQ(Texts(m_messages), std::vector<std::string>{MessageText(CommandMessage::kCreated)});
  const std::string reference = PathOf("cli.pdf");
  const Outcome cli = RunProgram(PathOf("cli"), VESTRO_CLI,
                                 {"sheet", "-i", input, "-o", reference, "--paper", "b5", "--landscape",
                                  "--columns", "3", "--per-page", "12", "--title", "計算テスト", "--no-name",
                                  "--mixed-numbers", "--steps"});
  ASSERT_EQ(cli.status, 0) << cli.out << cli.err;
  EXPECT_EQ(PdfInfo(m_savePath, "Pages"), PdfInfo(reference, "Pages"));
  // The page size is compared too, so the paper and landscape choices are checked as well as the
  // page count.
  EXPECT_EQ(PdfInfo(m_savePath, "Page size"), PdfInfo(reference, "Page size"));
  const std::string text = PdfText(m_savePath);
  EXPECT_EQ(text, PdfText(reference));
  EXPECT_NE(text.find("計算テスト"), std::string::npos);
}

}  // namespace
}  // namespace vestro
