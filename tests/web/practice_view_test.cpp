/*
 * Tests how the practice page's view turns problems and session state into text and JSON for the
 * page's script. It covers the spoken reading of a problem, the JSON shape of every work item
 * kind, and the texts object with its signs. It also covers the opening message, the problem and
 * done screens as a session moves through a missed problem, the verdict payloads, and the
 * time-taken line.
 */
#include "web/practice_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/web/two_terms.h"
#include "web/practice_texts.h"

namespace vestro {
namespace {

using testing::TwoTerms;

TEST(PracticeView, ReadingSaysTheProblemAsAPupilReadsIt) {
  // A three-term problem is built by hand: termCount is raised, a third term is set and a second
  // operator is added, so the reading must run over every term.
  Problem three = TwoTerms(Term::Fraction(1, 2), '+', Term::Fraction(1, 3), true);
  three.termCount = 3;
  three.terms[2] = Term::Fraction(1, 4);
  three.ops[1] = '-';
  const struct {
    Problem problem;
    const char* reading;
  } cases[] = {
      {TwoTerms(Term::Mixed(3, 1, 5), '-', Term::Mixed(1, 3, 5), false), "3と5ぶんの1 ひく 1と5ぶんの3"},
      {TwoTerms(Term::Fraction(1, 5), '+', Term::Fraction(2, 5), false), "5ぶんの1 たす 5ぶんの2"},
      {TwoTerms(Term::Whole(3), '-', Term::Fraction(2, 5), false), "3 ひく 5ぶんの2"},
      {TwoTerms(Term::Fraction(3, 4), '*', Term::Whole(2), true), "4ぶんの3 かける 2"},
      {TwoTerms(Term::Mixed(1, 1, 2), ':', Term::Fraction(3, 4), true), "1と2ぶんの1 わる 4ぶんの3"},
      {three, "2ぶんの1 たす 3ぶんの1 ひく 4ぶんの1"},
  };
  // In each reading, a mixed number is its whole, then と, then the denominator before the
  // numerator. Operators become words, with ':' read as division, and readings are joined by
  // single spaces.
  for (const auto& c : cases) EXPECT_EQ(ProblemReading(c.problem), c.reading);
}

TEST(PracticeView, ItemsOfEveryKind) {
  WorkItem word;
  word.kind = WorkItem::kWord;
  word.word = WorkWord::kReduce;
  WorkItem product;
  product.kind = WorkItem::kProduct;
  product.over = {{"4", "1"}, {"3", ""}};
  product.under = {{"8", "2"}};
  // Each kind has its own shape. A mixed term gives whole, top and bottom, a fraction gives top
  // and bottom, and a whole gives number. A word item carries its text from the table, and a
  // product gives its over and under lists as value and left pairs, where an empty left stays an
  // empty string.
  EXPECT_EQ(ItemsJson({WorkTerm(Term::Mixed(3, 1, 5)), WorkSign('-'), WorkTerm(Term::Fraction(8, 5)),
                       WorkSign('='), WorkTerm(Term::Whole(2)), word, product}),
            R"([{"kind":"mixed","whole":"3","top":"1","bottom":"5"},{"kind":"sign","sign":"-"},)"
            R"({"kind":"fraction","top":"8","bottom":"5"},{"kind":"sign","sign":"="},)"
            R"({"kind":"number","whole":"2"},{"kind":"word","text":"約分"},)"
            R"({"kind":"product","over":[{"value":"4","left":"1"},{"value":"3","left":""}],)"
            R"("under":[{"value":"8","left":"2"}]}])");
}

// Every text by its key, once, and how each sign is shown.
TEST(PracticeView, TextsCarryEveryEntryAndTheSigns) {
  const std::string json = PracticeTextsJson();
  const PracticeTextEntry* table = PracticeTextTable();
  for (int k = 0; k < static_cast<int>(PracticeText::kCount); ++k) {
    // Each table row must appear as a "key":"utf8" member, built from the same table, so no entry
    // is left out.
    const std::string member =
        "\"" + std::string(table[k].key) + "\":\"" + std::string(table[k].utf8) + "\"";
    EXPECT_NE(json.find(member), std::string::npos) << member;
  }
  // The object opens with the table's first entry, so the entries are written in table order.
  EXPECT_EQ(json.rfind(R"({"right":"せいかい！",)", 0), 0u);
  const std::string signs = R"("signs":{"+":"＋","-":"－","*":"×",":":"÷","=":"＝"}})";
  ASSERT_GE(json.size(), signs.size());
  // The signs object closes the whole object. The page shows each operator, including ':' for
  // division and '=', by its own glyph here.
  EXPECT_EQ(json.substr(json.size() - signs.size()), signs);
}

TEST(PracticeView, OpeningSaysWhyAPageCannotStart) {
  PracticeRequest request = DefaultPracticeRequest("4-6");
  // The file name for the results is built from the step id.
  EXPECT_EQ(OpeningJson(&request, 10),
            R"({"ok":true,"title":"4年 帯分数のひき算（くり下がりあり）","count":10,)"
            R"("csvName":"practice-4-6.csv"})");
  // A null request and a zero count each yield ok false with their own message and no title.
  EXPECT_EQ(OpeningJson(nullptr, 0), R"({"ok":false,"message":"このページは ひらけません"})");
  EXPECT_EQ(OpeningJson(&request, 0), R"({"ok":false,"message":"もんだいが ありません"})");
}

class PracticeViewSession : public ::testing::Test {
 protected:
  // Two problems that need no reducing: a borrow subtraction and a plain sum.
  PracticeSession session_{{TwoTerms(Term::Mixed(3, 1, 5), '-', Term::Mixed(1, 3, 5), false),
                            TwoTerms(Term::Fraction(1, 5), '+', Term::Fraction(2, 5), false)}};
};

// The count a pupil sees runs over the problems, then over the missed ones
// come back; the screen carries the PROBLEM field and its reading.
TEST_F(PracticeViewSession, ScreenCountsTheProblemsThenTheMissedOnes) {
  EXPECT_EQ(ScreenJson(session_),
            R"({"screen":"problem","number":1,"of":2,"returning":false,"text":"3 1/5 - 1 3/5",)"
            R"("reading":"3と5ぶんの1 ひく 1と5ぶんの3","items":[{"kind":"mixed","whole":"3",)"
            R"("top":"1","bottom":"5"},{"kind":"sign","sign":"-"},{"kind":"mixed","whole":"1",)"
            R"("top":"3","bottom":"5"}]})");
  // A wrong verdict does not move the count; it stays at 1 of 2 until Next.
  ASSERT_EQ(session_.Check({"", "1", "5"}, 0), Verdict::kWrong);
  EXPECT_NE(ScreenJson(session_).find(R"("number":1,"of":2,)"), std::string::npos);
  session_.Next();
  EXPECT_NE(ScreenJson(session_).find(R"("number":2,"of":2,"returning":false,)"), std::string::npos);
  ASSERT_EQ(session_.Check({"", "3", "5"}, 0), Verdict::kRight);
  session_.Next();
  // After the first pass, the count restarts over the missed problems: the missed first problem
  // returns as 1 of 1 with returning true.
  EXPECT_NE(ScreenJson(session_).find(R"("number":1,"of":1,"returning":true,"text":"3 1/5 - 1 3/5")"),
            std::string::npos);
  ASSERT_EQ(session_.Check({"1", "3", "5"}, 0), Verdict::kRight);
  session_.Next();
  // The score counts only first visits, so it is 1 of 2 even though the missed problem was right
  // on its return. Each missed entry is the problem, then =, then its answer.
  EXPECT_EQ(ScreenJson(session_),
            R"({"screen":"done","score":"2問中1問せいかい","missed":[[{"kind":"mixed","whole":"3",)"
            R"("top":"1","bottom":"5"},{"kind":"sign","sign":"-"},{"kind":"mixed","whole":"1",)"
            R"("top":"3","bottom":"5"},{"kind":"sign","sign":"="},{"kind":"mixed","whole":"1",)"
            R"("top":"3","bottom":"5"}]]})");
}

// Only a wrong answer brings the answer (both its forms) and the working.
TEST_F(PracticeViewSession, AWrongVerdictBringsTheAnswerAndTheWorking) {
  // Verdicts that leave the problem on screen carry only their text, with no answer or working.
  EXPECT_EQ(VerdictJson(session_, Verdict::kIncomplete),
            R"({"verdict":"incomplete","text":"こたえを 入れてください"})");
  EXPECT_EQ(VerdictJson(session_, Verdict::kReduce), R"({"verdict":"reduce","text":"約分できます"})");
  EXPECT_EQ(VerdictJson(session_, Verdict::kCarry), R"({"verdict":"carry","text":"くり上げられます"})");
  ASSERT_EQ(session_.Check({"", "1", "5"}, 0), Verdict::kWrong);
  const std::string json = VerdictJson(session_, Verdict::kWrong);
  const std::string head =
      R"({"verdict":"wrong","text":"ざんねん","answer":[{"kind":"mixed","whole":"1","top":"3",)"
      R"("bottom":"5"},{"kind":"sign","sign":"="},{"kind":"fraction","top":"8","bottom":"5"}],)"
      R"("working":[)";
  // The answer lists both forms of the value, the mixed number first and then the improper
  // fraction, joined by =.
  EXPECT_EQ(json.substr(0, head.size()), head);
  std::string groups;
  // The expected working is rebuilt from WorkingOf the same problem with its second argument true.
  // Each group becomes an ItemsJson array, and the groups are joined by commas.
  for (const WorkGroup& group : WorkingOf(session_.ProblemAt(0), true)) {
    groups += (groups.empty() ? "" : ",") + ItemsJson(group);
  }
  EXPECT_EQ(json.substr(head.size()), groups + "]}");
  session_.Next();
  ASSERT_EQ(session_.Check({"", "3", "5"}, 0), Verdict::kRight);
  // A right verdict carries only its text.
  EXPECT_EQ(VerdictJson(session_, Verdict::kRight), R"({"verdict":"right","text":"せいかい！"})");
}

TEST(PracticeView, TimeTakenInMinutesAndSeconds) {
  const struct {
    int64_t ms;
    const char* text;
  } cases[] = {
      {-5, "かかった時間 0びょう"},
      {0, "かかった時間 0びょう"},
      {59499, "かかった時間 59びょう"},
      {59500, "かかった時間 1分0びょう"},
      {135000, "かかった時間 2分15びょう"},
      {3600000, "かかった時間 60分0びょう"},
  };
  // Milliseconds are rounded to the nearest second, so 59499 gives 59 seconds and 59500 gives 1
  // minute 0. A negative time shows as 0, and minutes never carry into hours, so 3600000 gives 60
  // minutes.
  for (const auto& c : cases) EXPECT_EQ(TimeTakenText(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace vestro
