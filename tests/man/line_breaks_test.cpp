// The build's step that lets groff break lines inside Japanese text of the
// manual pages, run as the build runs it: a page in, a page out.
#include <gtest/gtest.h>

#include <string>

#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

// Runs the line-break program as a child process on a copy of page in a fresh temporary folder,
// passing the input and output paths. A non-zero exit fails the current test, but the output file
// is still read and returned.
std::string WithLineBreaks(const std::string& page) {
  TempFolder folder;
  WriteBytes(folder / "in.1", page);
  const Outcome outcome =
      RunProgram(folder / "run", VESTRO_MAN_LINE_BREAKS, {folder / "in.1", folder / "out.1"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return ReadBytes(folder / "out.1");
}

// In the expected output \: is groff's zero-width break point; each case shows where one is
// inserted and where it is withheld.
TEST(ManLineBreaks, BreakPointsBetweenJapaneseCharactersWhereALineMayBreak) {
  const struct {
    const char* what;
    const char* in;
    const char* out;
  } cases[] = {
      {"between characters, not before the full stop", "問題です。\n",
       "問\\:題\\:で\\:す。\n"},
      {"not after an opening or before a closing bracket", "「解答も表示」を\n",
       "「解\\:答\\:も\\:表\\:示」\\:を\n"},
      {"not before small kana or the long vowel mark", "ファイル\n", "ファ\\:イ\\:ル\n"},
      {"before Latin letters, not after them", "標準のQtの\n", "標\\:準\\:の\\:Qtの\n"},
      {"not before a space", "値 20\n", "値 20\n"},
      {"in the arguments of a font request", ".B 出力\n", ".B 出\\:力\n"},
      {"English and escapes unchanged", ".B \\-\\-help\nThe form's \\fBtext\\fR.\n",
       ".B \\-\\-help\nThe form's \\fBtext\\fR.\n"},
      {"title, headings and comments unchanged",
       ".TH VESTRO 1 2026 \"ユーザーコマンド\"\n.SH 名前\n.SS 上限\n.\\\" 注意\n",
       ".TH VESTRO 1 2026 \"ユーザーコマンド\"\n.SH 名前\n.SS 上限\n.\\\" 注意\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WithLineBreaks(c.in), c.out);
  }
}

// A Japanese line whose next line also starts with Japanese text ends in \c, so groff joins the
// two with no space, plus \: when a break is allowed there. A closing bracket at the start of the
// next line gets only \c. Latin text, a request, a .TP tag or a no-fill block leaves the newline
// as it is.
TEST(ManLineBreaks, JapaneseLinesOfAParagraphJoinWithoutASpace) {
  const struct {
    const char* what;
    const char* in;
    const char* out;
  } cases[] = {
      {"two sentences", "書けます。\n同じです。\n", "書\\:け\\:ま\\:す。\\:\\c\n同\\:じ\\:で\\:す。\n"},
      {"no break before a closing bracket", "「出力\n」です\n", "「出\\:力\\c\n」\\:で\\:す\n"},
      {"Latin on either side: the space stays", "端末\nvestro\nです\n", "端\\:末\nvestro\nで\\:す\n"},
      {"a request between", "端末\n.PP\n同じ\n", "端\\:末\n.PP\n同\\:じ\n"},
      {"the tag of .TP stays on its own", ".TP\n「問題」\n成功です\n",
       ".TP\n「問\\:題」\n成\\:功\\:で\\:す\n"},
      {"lines of a no-fill block stay apart", ".nf\n一行\n二行\n.fi\n",
       ".nf\n一\\:行\n二\\:行\n.fi\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WithLineBreaks(c.in), c.out);
  }
}

}  // namespace
}  // namespace vestro
