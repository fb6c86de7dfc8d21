#include "sheet/sheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/worked_problem.h"
#include "sheet/sheet_style.h"
#include "tests/sheet/line_problem.h"
#include "tests/support/fixed_measurer.h"

namespace vestro {
namespace {

SheetProblem Problem(const char* line) {
  SheetProblem p;
  EXPECT_TRUE(LineProblem(line, &p)) << line;
  return p;
}

// n problems of every width, up to four-digit denominators.
SheetVersion Version(size_t n) {
  const char* lines[] = {"c,A,1,2,+,1,3", "d,A,7,12,+,11,18", "a,C,1,2,-,1,2", "d,B,5,6,+,7,10",
                         "c,A,4,3,-,1,2", "a,C,9998,9999,+,1,9999", "b,B,1,6,+,1,3"};
  SheetVersion v;
  for (size_t k = 0; k < n; ++k) v.problems.push_back(Problem(lines[k % std::size(lines)]));
  v.footerNote = "pick 7 of 6674, seed 42";
  return v;
}

// The box a text's ink may take, by the fixed measurer.
SheetRect InkOf(const SheetText& t) {
  const TextExtent e = FixedMeasurer().Measure(t.font, t.size, t.text);
  return {t.x, t.y - e.ascent, e.advance, e.ascent + e.descent};
}

bool Inside(const SheetRect& inner, const SheetRect& outer) {
  const double slack = 1e-6;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

bool Overlap(const SheetRect& a, const SheetRect& b) {
  return a.x < b.x + b.width - 1e-6 && b.x < a.x + a.width - 1e-6 && a.y < b.y + b.height - 1e-6 &&
         b.y < a.y + a.height - 1e-6;
}

// On every paper, orientation and column count the items stay inside the
// margins, cells do not overlap, and each problem's texts lie in its cell.
TEST(SheetLayout, ItemsStayInsideTheMarginsAndTheirCells) {
  const FixedMeasurer measurer;
  const std::vector<SheetVersion> versions = {Version(15)};
  for (SheetPaper paper : {SheetPaper::kA4, SheetPaper::kB5, SheetPaper::kA3, SheetPaper::kLetter}) {
    for (bool landscape : {false, true}) {
      for (int columns = 1; columns <= 4; ++columns) {
        SheetOptions o;
        o.paper = paper;
        o.landscape = landscape;
        o.columns = columns;
        o.perPage = 8;
        o.steps = true;
        o.mixedNumbers = columns % 2 == 0;
        const SheetLayout layout = LayoutSheet(versions, o, measurer);
        const std::string what = "paper " + std::to_string(static_cast<int>(paper)) +
                                 (landscape ? " landscape" : "") + " columns " +
                                 std::to_string(columns);
        if (layout.error != SheetLayoutError::kNone) {
          // Only narrow columns may be too narrow for the four-digit problems.
          EXPECT_GE(columns, 3) << what;
          continue;
        }
        ASSERT_EQ(layout.pages.size(), 4u) << what;  // 2 problem pages, 2 key pages
        const SheetSize size = PaperSize(paper, landscape);
        const SheetRect printable{kSheetMargin, kSheetMargin, size.width - 2 * kSheetMargin,
                                  size.height - 2 * kSheetMargin};
        for (const SheetPage& page : layout.pages) {
          EXPECT_EQ(page.width, size.width);
          EXPECT_EQ(page.height, size.height);
          for (const SheetText& t : page.texts) EXPECT_TRUE(Inside(InkOf(t), printable)) << what << " " << t.text;
          for (const SheetLine& l : page.lines) {
            EXPECT_TRUE(Inside({std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::abs(l.x2 - l.x1),
                                std::abs(l.y2 - l.y1)},
                               printable))
                << what;
          }
          for (const SheetBox& b : page.boxes) EXPECT_TRUE(Inside(b.rect, printable)) << what;
          for (size_t a = 0; a < page.cells.size(); ++a) {
            for (size_t b = a + 1; b < page.cells.size(); ++b) {
              EXPECT_FALSE(Overlap(page.cells[a], page.cells[b])) << what;
            }
          }
          // A text belongs to the cell it starts in; all of its ink must be there.
          for (const SheetText& t : page.texts) {
            for (const SheetRect& cell : page.cells) {
              if (t.x >= cell.x && t.x < cell.x + cell.width && t.y >= cell.y &&
                  t.y < cell.y + cell.height) {
                EXPECT_TRUE(Inside(InkOf(t), cell)) << what << " " << t.text;
              }
            }
          }
        }
      }
    }
  }
}

TEST(SheetLayout, DigitsAreLargeOnA4AtTheDefaults) {
  const std::vector<SheetVersion> versions = {Version(20)};
  const SheetLayout layout = LayoutSheet(versions, SheetOptions(), FixedMeasurer());
  ASSERT_EQ(layout.error, SheetLayoutError::kNone);
  EXPECT_GE(layout.digitSize, 14.0);
  EXPECT_LE(layout.digitSize, kMaxDigitSize);
}

TEST(SheetLayout, RefusesWhatThePaperCannotHoldLegibly) {
  const std::vector<SheetVersion> versions = {Version(200)};
  const struct {
    SheetPaper paper;
    int columns, perPage;
    bool steps;
    bool refused;
  } cases[] = {
      {SheetPaper::kB5, 1, 200, false, true},   // 200 rows
      {SheetPaper::kB5, 4, 20, false, true},    // four-digit problems in narrow columns
      {SheetPaper::kA4, 2, 40, false, false},
      {SheetPaper::kA4, 2, 40, true, true},     // no room for the working
      {SheetPaper::kA4, 2, 10, true, false},
  };
  for (const auto& c : cases) {
    SheetOptions o;
    o.paper = c.paper;
    o.columns = c.columns;
    o.perPage = c.perPage;
    o.steps = c.steps;
    const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
    EXPECT_EQ(layout.error == SheetLayoutError::kTooSmall, c.refused)
        << c.columns << " columns, " << c.perPage << " per page";
    if (c.refused) {
      EXPECT_TRUE(layout.pages.empty());
    }
  }
}

// Problem pages then the key, per version; the key's cells are the sheet's.
TEST(SheetLayout, PagesOfEachVersionThenItsKey) {
  std::vector<SheetVersion> versions = {Version(25), Version(3)};
  versions[0].mark = 0;
  versions[1].mark = 1;
  const struct {
    SheetAnswers answers;
    std::vector<SheetPageKind> kinds;
  } cases[] = {
      {SheetAnswers::kPages,
       {SheetPageKind::kProblems, SheetPageKind::kProblems, SheetPageKind::kKey,
        SheetPageKind::kKey, SheetPageKind::kProblems, SheetPageKind::kKey}},
      {SheetAnswers::kInline,
       {SheetPageKind::kProblems, SheetPageKind::kProblems, SheetPageKind::kProblems}},
      {SheetAnswers::kNone,
       {SheetPageKind::kProblems, SheetPageKind::kProblems, SheetPageKind::kProblems}},
  };
  for (const auto& c : cases) {
    SheetOptions o;
    o.answers = c.answers;
    const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
    ASSERT_EQ(layout.pages.size(), c.kinds.size());
    for (size_t k = 0; k < c.kinds.size(); ++k) EXPECT_EQ(layout.pages[k].kind, c.kinds[k]) << k;
  }
  SheetOptions o;
  const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
  // Page 2 holds (21) .. (25) in the cells page 4 (its key) holds them in.
  EXPECT_EQ(layout.pages[1].labels, (std::vector<int>{21, 22, 23, 24, 25}));
  EXPECT_EQ(layout.pages[3].labels, layout.pages[1].labels);
  ASSERT_EQ(layout.pages[3].cells.size(), layout.pages[1].cells.size());
  for (size_t k = 0; k < layout.pages[1].cells.size(); ++k) {
    EXPECT_EQ(layout.pages[3].cells[k].x, layout.pages[1].cells[k].x);
    EXPECT_EQ(layout.pages[3].cells[k].y, layout.pages[1].cells[k].y);
  }
  // Down the first column, then the next: (11) starts the second column.
  EXPECT_GT(layout.pages[0].cells[10].x, layout.pages[0].cells[9].x);
  EXPECT_EQ(layout.pages[0].cells[10].y, layout.pages[0].cells[0].y);
}

// Every item of a page, one line each, for comparing two pages.
std::string Items(const SheetPage& page) {
  std::ostringstream out;
  out << page.width << "x" << page.height << " kind " << static_cast<int>(page.kind) << " version "
      << page.version << "\n";
  for (const SheetText& t : page.texts) {
    out << "text " << t.x << "," << t.y << " " << t.size << " " << static_cast<int>(t.font) << " "
        << static_cast<int>(t.ink) << " " << t.text << "\n";
  }
  for (const SheetLine& l : page.lines) {
    out << "line " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2 << " " << l.width << " "
        << static_cast<int>(l.ink) << "\n";
  }
  for (const SheetBox& b : page.boxes) {
    out << "box " << b.rect.x << "," << b.rect.y << " " << b.rect.width << "x" << b.rect.height << " "
        << b.lineWidth << " " << static_cast<int>(b.ink) << "\n";
  }
  for (size_t k = 0; k < page.cells.size(); ++k) {
    out << "cell " << page.labels.at(k) << " " << page.cells[k].x << "," << page.cells[k].y << "\n";
  }
  return out.str();
}

// A plan draws any page alone, in any order and again, as the whole layout
// draws it, numbered among all the sheet's pages: the page a preview shows
// needs no other page drawn.
TEST(SheetPlan, DrawsAnyPageAloneAsTheWholeLayoutDoes) {
  const FixedMeasurer measurer;  // outlives the plans, which refer to it
  std::vector<SheetVersion> versions = {Version(25), Version(3)};
  versions[0].mark = 0;
  versions[1].mark = 1;
  for (SheetAnswers answers : {SheetAnswers::kPages, SheetAnswers::kInline, SheetAnswers::kNone}) {
    for (bool steps : {false, true}) {
      SCOPED_TRACE("answers " + std::to_string(static_cast<int>(answers)) + (steps ? ", working" : ""));
      SheetOptions o;
      o.answers = answers;
      o.steps = steps;
      o.perPage = 10;
      const SheetLayout layout = LayoutSheet(versions, o, measurer);
      const SheetPlan plan(versions, o, measurer);
      ASSERT_EQ(plan.Error(), SheetLayoutError::kNone);
      EXPECT_EQ(plan.DigitSize(), layout.digitSize);
      ASSERT_EQ(plan.PageCount(), layout.pages.size());
      const std::string total = " / " + std::to_string(plan.PageCount());
      for (size_t k = plan.PageCount(); k-- > 0;) {
        const SheetPage page = plan.Page(k);
        EXPECT_EQ(Items(page), Items(layout.pages[k])) << "page " << k;
        EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(),
                                [&](const SheetText& t) { return t.text == std::to_string(k + 1) + total; }))
            << "page " << k;
      }
      EXPECT_EQ(Items(plan.Page(1)), Items(layout.pages[1]));
    }
  }
  // Refused, a plan has no pages and no digit size, as the layout.
  SheetOptions narrow;
  narrow.paper = SheetPaper::kB5;
  narrow.columns = 4;
  const std::vector<SheetVersion> wide = {Version(20)};
  const SheetPlan refused(wide, narrow, measurer);
  EXPECT_EQ(refused.Error(), SheetLayoutError::kTooSmall);
  EXPECT_EQ(refused.PageCount(), 0u);
  EXPECT_EQ(refused.DigitSize(), 0.0);
}

// The texts of the header, the score per page, the footer and the marks.
TEST(SheetLayout, HeaderAndFooterTexts) {
  std::vector<SheetVersion> versions = {Version(25)};
  versions[0].mark = 2;
  const auto texts = [](const SheetPage& page) {
    std::vector<std::string> all;
    for (const SheetText& t : page.texts) all.push_back(t.text);
    return all;
  };
  const auto has = [](const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
  };
  SheetOptions o;
  o.title = "3年2組 分数";
  SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
  ASSERT_EQ(layout.pages.size(), 4u);
  const auto first = texts(layout.pages[0]), second = texts(layout.pages[1]);
  const auto key = texts(layout.pages[2]);
  for (const char* t : {"3年2組 分数", "C", "月", "日", "名前", "／20", "1 / 4", "pick 7 of 6674, seed 42"}) {
    EXPECT_TRUE(has(first, t)) << t;
  }
  EXPECT_TRUE(has(second, "／5"));
  EXPECT_TRUE(has(key, "こたえ"));
  EXPECT_TRUE(has(key, "C"));
  EXPECT_FALSE(has(key, "名前"));
  EXPECT_FALSE(has(first, "こたえ"));

  o.nameLine = false;
  layout = LayoutSheet(versions, o, FixedMeasurer());
  EXPECT_FALSE(has(texts(layout.pages[0]), "名前"));
  EXPECT_FALSE(has(texts(layout.pages[0]), "／20"));
}

// What a key's cell says: the reduced answer, a whole number as a whole
// number, the mixed form, and with steps the working.
TEST(SheetLayout, KeyCellsShowTheAnswerAndTheWorking) {
  const struct {
    const char* line;
    bool mixed, steps;
    std::vector<std::string> answer;  // the texts after the problem's eight
  } cases[] = {
      {"c,A,1,2,+,1,3", false, false, {"5", "6"}},
      {"a,C,1,2,-,1,2", false, false, {"0"}},
      {"a,C,1,3,+,2,3", false, false, {"1"}},
      {"d,A,7,12,+,11,18", true, false, {"1", "7", "36"}},
      {"c,A,1,2,+,1,3", false, true,
       {"5", "6", "通分", "1×3", "2×3", "＋", "1×2", "3×2", "＝", "3＋2", "6", "＝", "5", "6"}},
      {"d,B,5,6,+,7,10", true, true,
       {"1", "8", "15", "通分", "5×5", "6×5", "＋", "7×3", "10×3", "＝", "25＋21", "30", "＝",
        "46", "30", "約分", "46÷2", "30÷2", "＝", "23", "15", "＝", "1", "8", "15"}},
      {"a,C,1,2,-,1,2", false, true, {"0", "1－1", "2", "＝", "0", "2", "＝", "0"}},
  };
  for (const auto& c : cases) {
    const std::vector<SheetVersion> versions = {{{Problem(c.line)}, -1, {}}};
    SheetOptions o;
    o.mixedNumbers = c.mixed;
    o.steps = c.steps;
    o.perPage = 4;
    const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
    ASSERT_EQ(layout.pages.size(), 2u) << c.line;
    const SheetPage& key = layout.pages[1];
    std::vector<std::string> inCell;
    for (const SheetText& t : key.texts) {
      if (Inside(InkOf(t), key.cells[0])) inCell.push_back(t.text);
    }
    ASSERT_GE(inCell.size(), 8u) << c.line;  // (1), c, g, sign, j, i, ＝ ...
    EXPECT_EQ(inCell[0], "(1)");
    EXPECT_EQ(std::vector<std::string>(inCell.begin() + 7, inCell.end()), c.answer) << c.line;
    // The problem page shows the problem only.
    size_t onSheet = 0;
    for (const SheetText& t : layout.pages[0].texts) onSheet += Inside(InkOf(t), layout.pages[0].cells[0]);
    EXPECT_EQ(onSheet, 7u) << c.line;
  }
}

// A step's problem: its terms and operators, answered in every form.
SheetProblem StepProblem(std::initializer_list<Term> terms, const char* ops, bool reduce = true) {
  SheetProblem p;
  p.termCount = 0;
  for (const Term& t : terms) p.terms[p.termCount++] = t;
  for (int k = 0; k + 1 < p.termCount; ++k) p.ops[k] = ops[k];
  p.reduce = reduce;
  p.allForms = true;
  return p;
}

// The texts whose ink lies in the first cell of page, in the order drawn.
std::vector<const SheetText*> FirstCellTexts(const SheetPage& page) {
  std::vector<const SheetText*> inCell;
  for (const SheetText& t : page.texts) {
    if (Inside(InkOf(t), page.cells[0])) inCell.push_back(&t);
  }
  return inCell;
}

// A mixed number is set as a textbook sets it: the whole part in the
// digits' face and size, its ink centred on the fraction's bar, a small gap
// before the bar; in the problem and in the key's answer, inside the cell.
TEST(SheetLayout, AMixedNumbersWholePartSitsOnItsBar) {
  const std::vector<SheetVersion> versions = {
      {{StepProblem({Term::Mixed(1, 3, 5), Term::Mixed(2, 4, 5)}, "+", false)}, -1, {}}};
  SheetOptions o;
  o.perPage = 4;
  const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
  ASSERT_EQ(layout.pages.size(), 2u);
  const double gap = SheetStyle().mixedGap * layout.digitSize;
  for (const SheetPage& page : layout.pages) {
    const std::vector<const SheetText*> texts = FirstCellTexts(page);
    ASSERT_EQ(texts.size(), page.kind == SheetPageKind::kKey ? 16u : 9u);
    // (1) 1 3 5 ＋ 2 4 5 ＝, and on the key 4 2 5 （ 22 5 ）.
    std::vector<size_t> wholes = {1, 5};
    if (page.kind == SheetPageKind::kKey) wholes.push_back(9);
    for (const size_t w : wholes) {
      const SheetText& whole = *texts[w];
      const SheetText& numerator = *texts[w + 1];
      EXPECT_EQ(whole.font, numerator.font);
      EXPECT_EQ(whole.size, numerator.size);
      const SheetRect ink = InkOf(whole);
      const double after = ink.x + ink.width + gap;
      const auto bar = std::find_if(page.lines.begin(), page.lines.end(), [&](const SheetLine& l) {
        return std::abs(l.x1 - after) < 1e-6 && l.y1 == l.y2;
      });
      ASSERT_NE(bar, page.lines.end()) << whole.text;
      EXPECT_NEAR(ink.y + ink.height / 2, bar->y1, 1e-6) << whole.text;
      EXPECT_LT(numerator.y, bar->y1);
      EXPECT_GT(texts[w + 2]->y, bar->y1);
      EXPECT_TRUE(Inside({bar->x1, bar->y1, bar->x2 - bar->x1, 0}, page.cells[0]));
    }
  }
}

// A step's key: the answer in its first form with the other in
// parentheses, the working of its kind with steps; a described problem of
// a step (5-1 to 5-4) is answered so too.
TEST(SheetLayout, AStepsKeyShowsEveryFormOfTheAnswer) {
  SheetProblem described;
  ASSERT_TRUE(LineProblem("d,B,5,6,+,7,10", &described));
  described.allForms = true;
  const struct {
    SheetProblem problem;
    bool steps;
    size_t problemTexts;  // (k), the terms and the signs
    std::vector<std::string> answer;
  } cases[] = {
      {StepProblem({Term::Fraction(2, 5), Term::Fraction(1, 5)}, "+", false), false, 7, {"3", "5"}},
      {StepProblem({Term::Fraction(1, 2), Term::Fraction(2, 3)}, "+"), false, 7,
       {"7", "6", "（", "1", "1", "6", "）"}},
      {StepProblem({Term::Mixed(1, 3, 5), Term::Mixed(2, 4, 5)}, "+", false), false, 9,
       {"4", "2", "5", "（", "22", "5", "）"}},
      {described, false, 7, {"23", "15", "（", "1", "8", "15", "）"}},
      {StepProblem({Term::Mixed(3, 1, 5), Term::Mixed(1, 3, 5)}, "-", false), true, 9,
       {"1", "3", "5", "（", "8", "5", "）", "2", "6", "5", "－", "1", "3", "5", "＝", "1", "3", "5"}},
      {StepProblem({Term::Whole(3), Term::Fraction(2, 5)}, "-", false), true, 6,
       {"2", "3", "5", "（", "13", "5", "）", "2", "5", "5", "－", "2", "5", "＝", "2", "3", "5"}},
      {StepProblem({Term::Fraction(1, 2), Term::Fraction(1, 6), Term::Fraction(11, 12)}, "++"), true,
       10,
       {"19", "12", "（", "1", "7", "12", "）", "通分", "6", "12", "＋", "2", "12", "＋", "11", "12",
        "＝", "8", "12", "＋", "11", "12", "＝", "19", "12", "＝", "1", "7", "12"}},
      {StepProblem({Term::Fraction(5, 6), Term::Whole(9)}, "*"), true, 6,
       {"7", "1", "2", "（", "15", "2", "）", "＝", "5", "×", "9", "3", "6", "2", "＝", "15", "2",
        "＝", "7", "1", "2"}},
  };
  for (const auto& c : cases) {
    const std::vector<SheetVersion> versions = {{{c.problem}, -1, {}}};
    SheetOptions o;
    o.steps = c.steps;
    o.perPage = 4;
    const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
    ASSERT_EQ(layout.pages.size(), 2u) << ProblemText(c.problem);
    std::vector<std::string> answer;
    for (const SheetText* t : FirstCellTexts(layout.pages[1])) answer.push_back(t->text);
    ASSERT_GE(answer.size(), c.problemTexts) << ProblemText(c.problem);
    EXPECT_EQ(answer[c.problemTexts - 1], "＝") << ProblemText(c.problem);
    answer.erase(answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(c.problemTexts));
    EXPECT_EQ(answer, c.answer) << ProblemText(c.problem);
    // The problem page shows the problem only.
    EXPECT_EQ(FirstCellTexts(layout.pages[0]).size(), c.problemTexts) << ProblemText(c.problem);
  }
}

// A factor cancelled in a product's working is struck through, with what is
// left of it smaller beside it: at the top of the digits' ink above the
// bar, at their foot below it.
TEST(SheetLayout, ACancelledFactorIsStruckThrough) {
  const std::vector<SheetVersion> versions = {
      {{StepProblem({Term::Fraction(5, 6), Term::Whole(9)}, "*")}, -1, {}}};
  SheetOptions o;
  o.steps = true;
  o.perPage = 4;
  const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
  ASSERT_EQ(layout.pages.size(), 2u);
  const SheetPage& key = layout.pages[1];
  const double working = SheetStyle().workingScale * layout.digitSize;
  const auto text = [&](const std::string& s, double size) {
    return std::find_if(key.texts.begin(), key.texts.end(),
                        [&](const SheetText& t) { return t.text == s && std::abs(t.size - size) < 1e-9; });
  };
  const double small = SheetStyle().cancelledSize * working;
  for (const auto& [value, left, above] : {std::tuple{"9", "3", true}, std::tuple{"6", "2", false}}) {
    const auto struck = text(value, working), rest = text(left, small);
    ASSERT_NE(struck, key.texts.end()) << value;
    ASSERT_NE(rest, key.texts.end()) << left;
    const SheetRect ink = InkOf(*struck), restInk = InkOf(*rest);
    EXPECT_TRUE(std::any_of(key.lines.begin(), key.lines.end(), [&](const SheetLine& l) {
      return l.x1 == ink.x && l.x2 == ink.x + ink.width && l.y1 > l.y2;
    })) << value;
    EXPECT_EQ(restInk.x, ink.x + ink.width) << left;
    if (above) {
      EXPECT_NEAR(restInk.y, ink.y, 1e-9) << left;
    } else {
      EXPECT_NEAR(restInk.y + restInk.height, ink.y + ink.height, 1e-9) << left;
    }
    EXPECT_TRUE(Inside(restInk, key.cells[0])) << left;
  }
}

// Problems of every kind of step, with their working, stay inside their
// cells on every paper and column count that takes them.
TEST(SheetLayout, StepProblemsStayInsideTheirCells) {
  SheetVersion version;
  version.problems = {
      StepProblem({Term::Mixed(12, 17, 19), Term::Mixed(9, 18, 19)}, "+", false),
      StepProblem({Term::Whole(9), Term::Mixed(3, 17, 19)}, "-", false),
      StepProblem({Term::Mixed(3, 1, 12), Term::Mixed(1, 9, 10)}, "-"),
      StepProblem({Term::Fraction(11, 12), Term::Fraction(9, 10), Term::Fraction(7, 8)}, "+-"),
      StepProblem({Term::Mixed(2, 8, 9), Term::Fraction(6, 7), Term::Fraction(9, 8)}, "*:"),
  };
  const std::vector<SheetVersion> versions = {version};
  int laidOut = 0;
  for (SheetPaper paper : {SheetPaper::kA4, SheetPaper::kB5, SheetPaper::kA3}) {
    for (int columns = 1; columns <= 3; ++columns) {
      SheetOptions o;
      o.paper = paper;
      o.columns = columns;
      o.perPage = 6;
      o.steps = true;
      const SheetLayout layout = LayoutSheet(versions, o, FixedMeasurer());
      if (layout.error != SheetLayoutError::kNone) continue;
      ++laidOut;
      const SheetPage& key = layout.pages.back();
      ASSERT_EQ(key.cells.size(), version.problems.size());
      for (const SheetText& t : key.texts) {
        for (const SheetRect& cell : key.cells) {
          if (t.x >= cell.x && t.x < cell.x + cell.width && t.y >= cell.y && t.y < cell.y + cell.height) {
            EXPECT_TRUE(Inside(InkOf(t), cell)) << columns << " columns: " << t.text;
          }
        }
      }
    }
  }
  EXPECT_GE(laidOut, 6);
}

}  // namespace
}  // namespace vestro
