// `vestro-cli sheet` read back as a viewer reads its PDFs, with
// poppler-utils: pdfinfo, pdffonts, pdftotext -bbox and pdftoppm.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commands/output_size.h"
#include "engine/worked_problem.h"
#include "sheet/sheet_layout.h"
#include "sheet/qt/sheet_painter.h"
#include "tests/sheet/line_problem.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
  double cx() const { return (xMin + xMax) / 2; }
  double cy() const { return (yMin + yMax) / 2; }
};

using PageWords = std::vector<Word>;

class SheetPdf : public ::testing::Test {
 protected:
  Outcome Cli(const std::vector<std::string>& args) { return RunProgram(folder / "cli", VESTRO_CLI, args); }

  std::string Tool(const std::string& program, const std::vector<std::string>& args) {
    const Outcome o = RunProgram(folder / "tool", "/usr/bin/" + program, args);
    EXPECT_EQ(o.status, 0) << program << ": " << o.err;
    return o.out;
  }

  // A compact file of the first n problems of the form's defaults whose
  // number k is 1 modulo step, and those problems as the sheet has them.
  std::string ProblemFile(size_t n, size_t step, std::vector<SheetProblem>* problems = nullptr) {
    const std::string all = folder / "all.csv";
    EXPECT_EQ(Cli({"generate", "--compact", "-o", all}).status, 0);
    std::istringstream lines(ReadBytes(all));
    std::string chosen, line;
    size_t taken = 0;
    for (size_t k = 0; taken < n && std::getline(lines, line); ++k) {
      if (k % step != 0) continue;
      SheetProblem p;
      line.pop_back();  // CR
      if (!LineProblem(line.c_str(), &p)) continue;
      if (problems) problems->push_back(p);
      chosen += line + "\r\n";
      ++taken;
    }
    const std::string path = folder / "problems.csv";
    WriteBytes(path, "# pick 45 of 6674, seed 7\r\n" + chosen);
    return path;
  }

  // The words of each page, from pdftotext -bbox.
  std::vector<PageWords> Words(const std::string& pdf) {
    const std::string xhtml = Tool("pdftotext", {"-bbox", pdf, "-"});
    std::vector<PageWords> pages;
    static const std::regex item(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), item);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      if (m.str(0) == "<page ") {
        pages.emplace_back();
        continue;
      }
      pages.back().push_back({std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)),
                              std::stod(m.str(4)), m.str(5)});
    }
    return pages;
  }

  TempFolder folder;

 public:
  // The words whose centre lies in rect, left to right.
  static std::vector<Word> In(const PageWords& words, const SheetRect& rect) {
    std::vector<Word> found;
    for (const Word& w : words) {
      if (w.cx() > rect.x && w.cx() < rect.x + rect.width && w.cy() > rect.y &&
          w.cy() < rect.y + rect.height) {
        found.push_back(w);
      }
    }
    // By centre, a numerator before the denominator centred under it.
    std::sort(found.begin(), found.end(),
              [](const Word& a, const Word& b) { return a.cx() < b.cx(); });
    for (size_t k = 1; k < found.size(); ++k) {
      if (std::abs(found[k].cx() - found[k - 1].cx()) < 2 && found[k].cy() < found[k - 1].cy()) {
        std::swap(found[k], found[k - 1]);
      }
    }
    return found;
  }
};

std::string N(int n) { return std::to_string(n); }

// The size a sheet is refused by when its disk has less room is a true
// lower bound: the smallest sheets there are, of one page and of many,
// are larger.
TEST_F(SheetPdf, NoSheetIsSmallerThanItsLeastSize) {
  for (const int pages : {1, 200}) {
    SCOPED_TRACE(pages);
    const std::string input = ProblemFile(static_cast<size_t>(pages), 1);
    const std::string pdf = folder / "least.pdf";
    const Outcome o = Cli({"sheet", "-i", input, "-o", pdf, "--per-page", "1", "--columns", "1",
                           "--answers", "none", "--no-name", "--title", "a"});
    ASSERT_EQ(o.status, 0) << o.err;
    ASSERT_NE(Tool("pdfinfo", {pdf}).find("Pages:           " + N(pages) + "\n"), std::string::npos);
    EXPECT_GE(ReadBytes(pdf).size(), BoundSheetFileSize(static_cast<uint64_t>(pages)).least);
  }
}

// Qt reads options of its own (-platform, -style, -reverse, ...) from
// anywhere on the line it is given; as titles they are the user's text:
// the sheet is made and titled with it.
TEST_F(SheetPdf, TitlesThatLookLikeQtOptionsAreTitles) {
  const std::string input = ProblemFile(4, 1);
  for (const char* title : {"-platform", "-style", "-reverse", "-qwindowgeometry", "-session", "-plugin",
                            "-stylesheet", "-widgetcount", "-display", "-nograb"}) {
    SCOPED_TRACE(title);
    const std::string pdf = folder / "titled.pdf";
    const Outcome o = Cli({"sheet", "-i", input, "--title", title, "-o", pdf});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(Tool("pdfinfo", {pdf}).find(std::string("Title:           ") + title + "\n"), std::string::npos);
    EXPECT_NE(Tool("pdftotext", {"-l", "1", pdf, "-"}).find(title), std::string::npos);
  }
}

// Pages and size for every paper and orientation; every font embedded; no
// ink within 10 mm of an edge on any rendered page.
TEST_F(SheetPdf, PaperSizesFontsAndClearEdges) {
  const std::string input = ProblemFile(5, 97);
  const struct {
    const char* paper;
    bool landscape;
    const char* size;
  } cases[] = {
      {"a4", false, "595 x 842 pts (A4)"},    {"a4", true, "842 x 595 pts (A4)"},
      {"b5", false, "516 x 729 pts"},         {"b5", true, "729 x 516 pts"},
      {"a3", false, "842 x 1191 pts (A3)"},   {"a3", true, "1191 x 842 pts (A3)"},
      {"letter", false, "612 x 792 pts (letter)"}, {"letter", true, "792 x 612 pts (letter)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + (c.landscape ? " landscape" : ""));
    const std::string pdf = folder / (std::string(c.paper) + (c.landscape ? "-l" : "") + ".pdf");
    std::vector<std::string> args = {"sheet", "-i", input, "-o", pdf, "--paper", c.paper,
                                     "--per-page", "4", "--steps", "--mixed-numbers"};
    if (c.landscape) args.push_back("--landscape");
    const Outcome o = Cli(args);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "問題を作成しました。\n");
    EXPECT_EQ(o.err, "");
    const std::string info = Tool("pdfinfo", {pdf});
    EXPECT_NE(info.find("Pages:           4\n"), std::string::npos) << info;
    EXPECT_NE(info.find(std::string("Page size:       ") + c.size), std::string::npos) << info;

    // pdffonts: a header, a rule, then one line per font whose "emb" column
    // (fifth from the end) says yes.
    std::istringstream fonts(Tool("pdffonts", {pdf}));
    std::string line;
    int count = 0;
    while (std::getline(fonts, line)) {
      if (line.starts_with("name") || line.starts_with("---")) continue;
      std::istringstream split(line);
      std::vector<std::string> fields;
      for (std::string f; split >> f;) fields.push_back(f);
      ASSERT_GE(fields.size(), 5u) << line;
      EXPECT_EQ(fields[fields.size() - 5], "yes") << line;
      ++count;
    }
    EXPECT_GE(count, 1);

    // Rendered at 72 dpi in grey: 10 mm is 28.3 pixels; every pixel of the
    // 28 next to each edge must be white.
    const std::string prefix = folder / "render";
    Tool("pdftoppm", {"-r", "72", "-gray", pdf, prefix});
    for (int page = 1; page <= 4; ++page) {
      std::ifstream pgm(prefix + "-" + N(page) + ".pgm", std::ios::binary);
      ASSERT_TRUE(pgm) << page;
      std::string magic;
      int width, height, maxValue;
      pgm >> magic >> width >> height >> maxValue;
      pgm.get();
      std::vector<unsigned char> pixels(static_cast<size_t>(width) * height);
      pgm.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
      int inked = 0, inkInside = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const bool ink = pixels[static_cast<size_t>(y) * width + x] < 255;
          const bool nearEdge = x < 28 || y < 28 || x >= width - 28 || y >= height - 28;
          if (ink && nearEdge) ++inked;
          if (ink && !nearEdge) ++inkInside;
        }
      }
      EXPECT_EQ(inked, 0) << "page " << page;
      EXPECT_GT(inkInside, 1000) << "page " << page;
    }
  }
}

std::string Answer(const SheetProblem& p, bool mixed) {
  const int rn = p.work.answerNumerator, rd = p.work.answerDenominator;
  const MixedNumber m = ToMixedNumber(rn, rd);
  if (rd == 1) return N(rn);
  if (mixed && m.whole > 0) return N(m.whole) + " " + N(m.numerator) + " " + N(m.denominator);
  return N(rn) + " " + N(rd);
}

// The PDF's pages hold the versions as LayoutSheet lays them out with the
// painter's fonts: each label once on its version's problem pages and once
// on its key; in each cell, left to right, the label, the first fraction
// (numerator above), the sign, the second fraction and 「＝」, and on a key
// the engine's reduced answer (in mixed form when asked), nothing else.
void ExpectPagesHold(const std::vector<PageWords>& pages, const std::vector<SheetVersion>& versions,
                     const SheetOptions& options) {
  const SheetLayout layout = LayoutSheet(versions, options, *MakeSheetTextMeasurer());
  ASSERT_EQ(layout.error, SheetLayoutError::kNone);
  ASSERT_EQ(layout.pages.size(), pages.size());
  std::vector<std::map<std::string, int>> onSheet(versions.size()), onKey(versions.size());
  for (size_t k = 0; k < pages.size(); ++k) {
    const SheetPage& laid = layout.pages[k];
    for (const Word& w : pages[k]) {
      if (w.text.starts_with("(") && w.text.ends_with(")")) {
        ++(laid.kind == SheetPageKind::kKey ? onKey : onSheet)[laid.version][w.text];
      }
    }
    for (size_t c = 0; c < laid.cells.size(); ++c) {
      const int label = laid.labels[c];
      const SheetProblem& p = versions[laid.version].problems[label - 1];
      std::string texts;
      for (const Word& w : SheetPdf::In(pages[k], laid.cells[c])) texts += " " + w.text;
      std::string expected = " (" + N(label) + ") " + N(p.fields.c) + " " + N(p.fields.g) +
                             (p.fields.op == '+' ? " ＋ " : " － ") + N(p.fields.j) + " " +
                             N(p.fields.i) + " ＝";
      if (laid.kind == SheetPageKind::kKey) expected += " " + Answer(p, options.mixedNumbers);
      EXPECT_EQ(texts, expected) << "page " << k + 1;
    }
  }
  for (size_t v = 0; v < versions.size(); ++v) {
    const size_t n = versions[v].problems.size();
    EXPECT_EQ(onSheet[v].size(), n);
    EXPECT_EQ(onKey[v].size(), n);
    for (size_t k = 1; k <= n; ++k) {
      EXPECT_EQ(onSheet[v]["(" + N(static_cast<int>(k)) + ")"], 1) << k;
      EXPECT_EQ(onKey[v]["(" + N(static_cast<int>(k)) + ")"], 1) << k;
    }
  }
}

TEST_F(SheetPdf, LabelsNumbersAndAnswersInTheirCells) {
  std::vector<SheetProblem> problems;
  const std::string input = ProblemFile(45, 53, &problems);
  ASSERT_EQ(problems.size(), 45u);
  const std::vector<SheetVersion> versions = {{problems, -1, "pick 45 of 6674, seed 7"}};
  for (bool mixed : {false, true}) {
    SCOPED_TRACE(mixed ? "mixed numbers" : "fractions");
    const std::string pdf = folder / "sheet.pdf";
    std::vector<std::string> args = {"sheet", "-i", input, "-o", pdf};
    if (mixed) args.push_back("--mixed-numbers");
    ASSERT_EQ(Cli(args).status, 0);
    SheetOptions options;
    options.mixedNumbers = mixed;
    const std::vector<PageWords> pages = Words(pdf);
    ASSERT_EQ(pages.size(), 6u);  // 20 + 20 + 5 problems, then their key
    ExpectPagesHold(pages, versions, options);
  }
}

// Without -i a sheet is a pick from the settings: --versions K makes K
// sheets from the seeds S, S+1, ..., each the pick generate makes from its
// seed, marked 「A」, 「B」 and followed by its key, the footer naming the
// flags and the seed that make it again.
TEST_F(SheetPdf, VersionsArePicksFromConsecutiveSeeds) {
  const std::string pdf = folder / "versions.pdf";
  const std::vector<std::string> limits = {"--denom1-max", "12", "--ops", "sub"};
  std::vector<std::string> args = {"sheet", "-o", pdf, "--pick", "7", "--seed", "41", "--versions", "2"};
  args.insert(args.end(), limits.begin(), limits.end());
  const Outcome o = Cli(args);
  ASSERT_EQ(o.status, 0) << o.err;
  std::vector<SheetVersion> versions;
  for (int v = 0; v < 2; ++v) {
    const std::string picked = folder / "picked.csv";
    std::vector<std::string> generate = {"generate", "--compact", "-o", picked, "--pick", "7",
                                         "--seed", N(41 + v)};
    generate.insert(generate.end(), limits.begin(), limits.end());
    ASSERT_EQ(Cli(generate).status, 0);
    SheetVersion& version = versions.emplace_back();
    version.mark = v;
    version.footerNote = "vestro-cli sheet --denom1-max 12 --denom2-max 20 --common-denom-max 81 "
                         "--prime-denom-max 10 --ops sub --types a,b,c,d --reduce needed,not-needed "
                         "--pick 7 --seed 41 --versions 2 (" + std::string(v ? "B" : "A") +
                         ": seed " + N(41 + v) + ")";
    std::istringstream lines(ReadBytes(picked));
    for (std::string line; std::getline(lines, line);) {
      SheetProblem p;
      if (LineProblem(line.c_str(), &p)) version.problems.push_back(p);
    }
    ASSERT_EQ(version.problems.size(), 7u);
  }
  const std::vector<PageWords> pages = Words(pdf);
  ASSERT_EQ(pages.size(), 4u);  // A, its key, B, its key
  ExpectPagesHold(pages, versions, SheetOptions());
  // The footer's words, as pdftotext spaces them.
  for (int v = 0; v < 2; ++v) {
    std::string text = Tool("pdftotext", {"-raw", "-f", N(1 + 2 * v), "-l", N(1 + 2 * v), pdf, "-"});
    EXPECT_NE(text.find(versions[v].footerNote), std::string::npos) << text;
  }
}

// Refused sheets write nothing and leave an existing output as it was.
TEST_F(SheetPdf, Refusals) {
  const std::string input = ProblemFile(5, 97);
  const std::string noProblems = folder / "none.csv";
  WriteBytes(noProblems, "# only a comment\r\nnot,a,problem\r\nb,A,1,2,+,1,3\r\n");
  const std::string tooMany = folder / "many.csv";
  std::string many;
  for (int k = 0; k < 10001; ++k) many += "c,A,1,2,+,1,3\r\n";
  WriteBytes(tooMany, many);
  const std::string kept = folder / "kept.pdf";
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"-i", noProblems}, "プリントにできる問題がありません。\n"},
      {{"-i", tooMany},
       "問題が多すぎます。1枚のプリントは10000問までです。選ぶ問題の数を減らしてください。\n"},
      {{"-i", input, "--paper", "b5", "--columns", "1", "--per-page", "200"},
       "用紙に収まりません。1ページの問題数か列の数を減らすか、大きい用紙を選んでください。\n"},
      {{"-i", folder / "missing.csv"}, "ファイル名が不正、または、ファイルが存在しません。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    WriteBytes(kept, "old bytes");
    std::vector<std::string> args = {"sheet", "-o", kept};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = Cli(args);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.message);
    EXPECT_EQ(ReadBytes(kept), "old bytes");
    EXPECT_FALSE(Exists(folder / "new.pdf"));
  }
  EXPECT_EQ(Cli({"sheet", "-i", noProblems, "-o", folder / "new.pdf"}).status, 1);
  EXPECT_FALSE(Exists(folder / "new.pdf"));

  // The input as the output, under another spelling: convert's message, the
  // input untouched. A full disk: the write error.
  const std::string before = ReadBytes(input);
  const std::string otherSpelling = folder / "./problems.csv";
  const Outcome same = Cli({"sheet", "-i", input, "-o", otherSpelling});
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(same.err,
            "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。\n");
  EXPECT_EQ(ReadBytes(input), before);
  const Outcome full = Cli({"sheet", "-i", input, "-o", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "出力ファイルへの書き込みに失敗しました。\n");

  // Values a flag does not take are usage errors.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--columns", "5"}, {"--per-page", "0"}, {"--paper", "b4"},
        {"--answers", "later"}, {"--landscape=yes"}}) {
    std::vector<std::string> args = {"sheet", "-i", input, "-o", folder / "new.pdf"};
    args.insert(args.end(), bad.begin(), bad.end());
    const Outcome o = Cli(args);
    EXPECT_EQ(o.status, 2) << bad[0];
    EXPECT_TRUE(o.err.starts_with("vestro-cli: ")) << o.err;
  }
  EXPECT_FALSE(Exists(folder / "new.pdf"));
}

}  // namespace
}  // namespace vestro

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
