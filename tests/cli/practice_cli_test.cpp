// vestro-cli practice as a script sees it: the page written is the
// practice page of the request its command line names, its problems are
// those problems --step picks with the same flags, a seed it draws is named
// and makes the same page again, and an output it cannot write is reported
// as the other commands report theirs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/problem.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/web/page_request.h"
#include "web/practice_page.h"

namespace vestro {
namespace {

using testing::PageRequest;

const char kCreated[] = "問題を作成しました。\n";

class PracticeCli : public ::testing::Test {
 protected:
  Outcome Cli(const std::vector<std::string>& args) {
    return RunProgram(folder / "cli", VESTRO_CLI, args);
  }

  // `vestro-cli practice` with args and -o the page's path.
  Outcome Practice(const std::vector<std::string>& args) {
    std::vector<std::string> line = {"practice"};
    line.insert(line.end(), args.begin(), args.end());
    line.insert(line.end(), {"-o", page});
    return Cli(line);
  }

  TempFolder folder;
  const std::string page = folder / "page.html";
};

// The request block of a page as PracticePage fills it in: what lies
// between the template's text before its marker and after it.
std::string RequestBlock(const std::string& page) {
  const std::string_view html = PracticePageTemplate();
  const size_t marker = html.find(kPracticeRequestMarker);
  const size_t after = html.size() - marker - kPracticeRequestMarker.size();
  if (page.size() < marker + after || page.compare(0, marker, html.substr(0, marker)) != 0 ||
      page.compare(page.size() - after, after, html.substr(html.size() - after)) != 0) {
    return "<not the template>";
  }
  return page.substr(marker, page.size() - marker - after);
}

TEST_F(PracticeCli, ThePageIsThePracticePageOfItsRequest) {
  const struct {
    std::vector<std::string> args;
    PracticeRequest request;
  } cases[] = {
      {{"--step", "4-6", "--pick", "10", "--seed", "42"}, PageRequest("4-6", {}, 10, 42)},
      {{"--step", "4-6", "--denom-max", "7", "--whole-max", "2", "--seed", "9", "--title",
        "3年2組 ひき算"},
       PageRequest("4-6", {{StepLimit::kDenomMax, 7}, {StepLimit::kWholeMax, 2}}, 10, 9,
                   "3年2組 ひき算")},
      {{"--step", "5-1", "--denom1-max", "12", "--denom2-max", "8", "--pick", "100", "--seed",
        "18446744073709551615"},
       PageRequest("5-1", {{StepLimit::kDenom1Max, 12}, {StepLimit::kDenom2Max, 8}}, 100,
                   18446744073709551615u)},
      {{"--step", "6-4", "--pick", "1", "--seed", "0", "--title", "\"わり算\" <1>"},
       PageRequest("6-4", {}, 1, 0, "\"わり算\" <1>")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PracticeRequestJson(c.request));
    const Outcome outcome = Practice(c.args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kCreated);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(ReadBytes(page) == PracticePage(c.request)) << RequestBlock(ReadBytes(page));
  }
}

// The page's problems, read from the request block it carries, are the
// PROBLEM fields `problems --step` writes for the same limits, pick and
// seed, in the same order.
TEST_F(PracticeCli, ItsProblemsAreThoseOfProblemsWithTheSamePickAndSeed) {
  const std::vector<std::string> requests[] = {
      {"--step", "4-6", "--pick", "10", "--seed", "42"},
      {"--step", "5-3", "--denom1-max", "30", "--pick", "30", "--seed", "3"},
      {"--step", "5-7", "--common-denom-max", "120", "--pick", "100", "--seed", "7"},
      {"--step", "6-6", "--pick", "40", "--seed", "9"},
  };
  for (const std::vector<std::string>& args : requests) {
    SCOPED_TRACE(args[1]);
    ASSERT_EQ(Practice(args).status, 0);
    PracticeRequest read;
    ASSERT_TRUE(ParsePracticeRequest(RequestBlock(ReadBytes(page)), &read));
    std::vector<std::string> onPage;
    for (const Problem& problem : PracticeProblems(read)) onPage.push_back(ProblemText(problem));

    std::vector<std::string> line = {"problems"};
    line.insert(line.end(), args.begin(), args.end());
    const Outcome listed = Cli(line);
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::vector<std::string> fields;
    for (size_t start = listed.out.find('\n') + 1, end;
         (end = listed.out.find('\n', start)) != std::string::npos; start = end + 1) {
      const size_t comma = listed.out.find(',', start);
      fields.push_back(listed.out.substr(comma + 1, listed.out.find(',', comma + 1) - comma - 1));
    }
    EXPECT_EQ(onPage, fields);
    EXPECT_EQ(onPage.size(), read.pick);
  }
}

TEST_F(PracticeCli, ADrawnSeedIsNamedAndMakesTheSamePageAgain) {
  const Outcome drawn = Practice({"--step", "5-5", "--pick", "20"});
  ASSERT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.out, kCreated);
  const std::string start = "practice: seed ";
  ASSERT_TRUE(drawn.err.starts_with(start)) << drawn.err;
  const std::string seed =
      drawn.err.substr(start.size(), drawn.err.find(' ', start.size()) - start.size());
  EXPECT_EQ(drawn.err, start + seed + " (--seed " + seed + " makes the same page)\n");
  const std::string bytes = ReadBytes(page);
  PracticeRequest read;
  ASSERT_TRUE(ParsePracticeRequest(RequestBlock(bytes), &read));
  EXPECT_EQ(std::to_string(read.seed), seed);
  EXPECT_EQ(read.pick, 20u);

  const Outcome again = Practice({"--step", "5-5", "--pick", "20", "--seed", seed});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "");
  EXPECT_TRUE(ReadBytes(page) == bytes);
}

// A missing, refused or failing output is the commands' one message, a
// usage error leaves an existing page as it was, and no seed is named for
// a page that was not written.
TEST_F(PracticeCli, AnOutputItCannotWriteIsReportedAndAnOldPageKept) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* err;  // the whole of standard error, or its first line for a usage error
  } cases[] = {
      {{"practice", "--step", "4-6"}, 1, "出力ファイル名を指定してください。\n"},
      {{"practice", "--step", "4-6", "-o", folder.path()}, 1, "出力ファイル名が不正です。\n"},
      {{"practice", "--step", "4-6", "-o", folder / "no-such-folder/page.html"}, 1,
       "出力ファイル名が不正です。\n"},
      {{"practice", "--step", "4-6", "-o", "/dev/full"}, 1, "出力ファイルへの書き込みに失敗しました。\n"},
      {{"practice", "--step", "4-6", "--pick", "101", "-o", page}, 2,
       "vestro-cli: --pick takes a whole number from 1 to 100, not '101'\n"},
      {{"practice", "-o", page}, 2, "vestro-cli: 'practice' needs '--step'\n"},
  };
  WriteBytes(page, "an old page");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(c.status == 2 ? outcome.err.substr(0, outcome.err.find('\n') + 1) : outcome.err,
              c.err);
  }
  EXPECT_EQ(ReadBytes(page), "an old page");
}

}  // namespace
}  // namespace vestro
