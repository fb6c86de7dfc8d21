#include "web/practice_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/web/two_terms.h"

namespace vestro {
namespace {

using testing::TwoTerms;

struct AnswerCase {
  TypedAnswer typed;
  Verdict verdict;
};

void ExpectVerdicts(const Problem& problem, const std::vector<AnswerCase>& cases) {
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(CheckAnswer(problem, c.typed), c.verdict)
        << ProblemText(problem) << " = [" << c.typed.whole << "] " << c.typed.numerator << "/"
        << c.typed.denominator;
  }
}

// Grade 4, くり下がり: 3 1/5 - 1 3/5 = 1 3/5. The mixed number and the 仮分数
// are both right, and so is any fraction of the value; half an answer is
// not a try.
TEST(PracticeAnswer, GradeFourTakesEveryFormOfTheValue) {
  ExpectVerdicts(TwoTerms(Term::Mixed(3, 1, 5), '-', Term::Mixed(1, 3, 5), false),
                 {{{"1", "3", "5"}, Verdict::kRight},
                  {{"", "8", "5"}, Verdict::kRight},
                  {{"1", "6", "10"}, Verdict::kRight},
                  {{"", "16", "10"}, Verdict::kRight},
                  {{"0", "8", "5"}, Verdict::kRight},
                  {{"01", "3", "5"}, Verdict::kRight},
                  {{"", "3", "5"}, Verdict::kWrong},
                  {{"1", "", ""}, Verdict::kWrong},
                  {{"2", "3", "5"}, Verdict::kWrong},
                  {{"1", "5", "3"}, Verdict::kWrong},
                  {{"1", "3", "0"}, Verdict::kWrong},
                  {{"1", "3x", "5"}, Verdict::kWrong},
                  {{"1", "3", "9999999"}, Verdict::kWrong},
                  {{"", "", ""}, Verdict::kIncomplete},
                  {{"1", "3", ""}, Verdict::kIncomplete},
                  {{"1", "", "5"}, Verdict::kIncomplete}});
}

// くり上がり: 1 3/5 + 2 4/5 = 4 2/5. A whole part beside a fraction of 1 or
// more is the right value, not yet carried.
TEST(PracticeAnswer, AFractionPartOfOneOrMoreIsToBeCarried) {
  ExpectVerdicts(TwoTerms(Term::Mixed(1, 3, 5), '+', Term::Mixed(2, 4, 5), false),
                 {{{"4", "2", "5"}, Verdict::kRight},
                  {{"", "22", "5"}, Verdict::kRight},
                  {{"3", "7", "5"}, Verdict::kCarry},
                  {{"3", "14", "10"}, Verdict::kCarry},
                  {{"2", "12", "5"}, Verdict::kCarry},
                  {{"3", "2", "5"}, Verdict::kWrong}});
}

// Grade 5 reduces: 1/6 + 1/3 = 1/2 and 5/6 + 2/3 = 3/2. The value not in
// lowest terms is to be reduced, in either form; a wrong value is wrong
// whatever its terms.
TEST(PracticeAnswer, GradeFiveAsksForLowestTerms) {
  ExpectVerdicts(TwoTerms(Term::Fraction(1, 6), '+', Term::Fraction(1, 3), true),
                 {{{"", "1", "2"}, Verdict::kRight},
                  {{"", "3", "6"}, Verdict::kReduce},
                  {{"", "2", "4"}, Verdict::kReduce},
                  {{"", "1", "3"}, Verdict::kWrong},
                  {{"", "2", "6"}, Verdict::kWrong}});
  ExpectVerdicts(TwoTerms(Term::Fraction(5, 6), '+', Term::Fraction(2, 3), true),
                 {{{"1", "1", "2"}, Verdict::kRight},
                  {{"", "3", "2"}, Verdict::kRight},
                  {{"1", "3", "6"}, Verdict::kReduce},
                  {{"", "9", "6"}, Verdict::kReduce},
                  {{"", "18", "12"}, Verdict::kReduce},
                  {{"1", "", ""}, Verdict::kWrong}});
}

// A whole answer: as a whole number always right; as a fraction right in
// grade 3 (2/5 + 3/5 = 5/5) and to be reduced in grade 5 (1/2 + 1/2 = 1).
TEST(PracticeAnswer, WholeAnswersAsNumbersOrFractions) {
  ExpectVerdicts(TwoTerms(Term::Fraction(2, 5), '+', Term::Fraction(3, 5), false),
                 {{{"1", "", ""}, Verdict::kRight},
                  {{"", "5", "5"}, Verdict::kRight},
                  {{"", "4", "5"}, Verdict::kWrong}});
  ExpectVerdicts(TwoTerms(Term::Fraction(1, 2), '+', Term::Fraction(1, 2), true),
                 {{{"1", "", ""}, Verdict::kRight},
                  {{"", "2", "2"}, Verdict::kReduce},
                  {{"", "1", "1"}, Verdict::kReduce},
                  {{"2", "", ""}, Verdict::kWrong}});
}

TEST(PracticeAnswer, TypedTextWritesATermAsAProblemLineDoes) {
  EXPECT_EQ(TypedText({"1", "3", "5"}), "1 3/5");
  EXPECT_EQ(TypedText({"", "8", "5"}), "8/5");
  EXPECT_EQ(TypedText({"3", "", ""}), "3");
}

class PracticeSessionTest : public ::testing::Test {
 protected:
  // 3 1/5 - 1 3/5 (answer in two forms), 1/5 + 2/5, and 1/6 + 1/3 of grade 5.
  PracticeSession session_{{TwoTerms(Term::Mixed(3, 1, 5), '-', Term::Mixed(1, 3, 5), false),
                            TwoTerms(Term::Fraction(1, 5), '+', Term::Fraction(2, 5), false),
                            TwoTerms(Term::Fraction(1, 6), '+', Term::Fraction(1, 3), true)}};

  // The first problem right, the second wrong, the third to be reduced and
  // then right.
  void FirstRound() {
    ASSERT_EQ(session_.Check({"1", "3", "5"}, 4000), Verdict::kRight);
    session_.Next();
    ASSERT_EQ(session_.Check({"", "", ""}, 1000), Verdict::kIncomplete);
    ASSERT_EQ(session_.Check({"", "4", "5"}, 6400), Verdict::kWrong);
    session_.Next();
    ASSERT_EQ(session_.Check({"", "3", "6"}, 2000), Verdict::kReduce);
    ASSERT_EQ(session_.Check({"", "1", "2"}, 9500), Verdict::kRight);
    session_.Next();
  }
};

// A problem missed comes back once, after the last; missed again, it does
// not come back a second time.
TEST_F(PracticeSessionTest, AMissedProblemComesBackOnceAfterTheLast) {
  EXPECT_EQ(session_.Current(), 0u);
  EXPECT_FALSE(session_.Returning());
  FirstRound();
  ASSERT_FALSE(session_.Done());
  EXPECT_EQ(session_.Current(), 1u);
  EXPECT_TRUE(session_.Returning());
  EXPECT_EQ(session_.Position(), 3u);
  EXPECT_EQ(session_.Visits(), 4u);
  EXPECT_EQ(session_.Check({"", "1", "5"}, 3000), Verdict::kWrong);
  session_.Next();
  EXPECT_TRUE(session_.Done());
  EXPECT_EQ(session_.Visits(), 4u);
  EXPECT_EQ(session_.RightCount(), 2u);
  EXPECT_EQ(session_.Missed(), std::vector<size_t>{1});
}

// A verdict that leaves the problem on screen keeps it there; once it is
// answered, checking again records nothing and Next moves on only then.
TEST_F(PracticeSessionTest, OnlyARightOrWrongVerdictEndsAVisit) {
  session_.Next();
  EXPECT_EQ(session_.Current(), 0u);
  EXPECT_EQ(session_.Check({"", "3", "5"}, 100), Verdict::kWrong);
  EXPECT_TRUE(session_.Answered());
  EXPECT_EQ(session_.Check({"1", "3", "5"}, 200), Verdict::kWrong);
  session_.Next();
  EXPECT_FALSE(session_.Answered());
  EXPECT_EQ(session_.Current(), 1u);
  EXPECT_EQ(session_.Check({"", "", "5"}, 100), Verdict::kIncomplete);
  EXPECT_FALSE(session_.Answered());
  session_.Next();
  EXPECT_EQ(session_.Current(), 1u);
}

// The teacher's file: a byte order mark, CR LF, every problem with the
// answers given, its tries (not counting half answers), its seconds over
// both visits, and ○ or × for its first visit; the answer cells as
// formulas of strings.
TEST_F(PracticeSessionTest, ResultCsvHoldsEveryProblemWithItsAnswersTriesAndSeconds) {
  FirstRound();
  ASSERT_EQ(session_.Check({"", "3", "5"}, 3000), Verdict::kRight);
  session_.Next();
  ASSERT_TRUE(session_.Done());
  EXPECT_EQ(session_.RightCount(), 2u);
  EXPECT_EQ(session_.ResultCsv(),
            "\xEF\xBB\xBF"
            "番号,問題,答え,書いた答え,回数,秒,結果\r\n"
            "1,3 1/5 - 1 3/5,\"=\"\"1 3/5、8/5\"\"\",\"=\"\"1 3/5\"\"\",1,4,○\r\n"
            "2,1/5 + 2/5,\"=\"\"3/5\"\"\",\"=\"\"4/5、3/5\"\"\",2,9,×\r\n"
            "3,1/6 + 1/3,\"=\"\"1/2\"\"\",\"=\"\"3/6、1/2\"\"\",2,10,○\r\n");
}

// A problem not answered yet has no answers, no tries and no result, and
// is not counted right.
TEST_F(PracticeSessionTest, AProblemNotAnsweredHasNoResult) {
  ASSERT_EQ(session_.Check({"1", "3", "5"}, 499), Verdict::kRight);
  const std::string csv = session_.ResultCsv();
  EXPECT_NE(csv.find("1,3 1/5 - 1 3/5,\"=\"\"1 3/5、8/5\"\"\",\"=\"\"1 3/5\"\"\",1,0,○\r\n"),
            std::string::npos);
  EXPECT_NE(csv.find("2,1/5 + 2/5,\"=\"\"3/5\"\"\",,0,0,\r\n"), std::string::npos);
  EXPECT_EQ(session_.RightCount(), 1u);
}

}  // namespace
}  // namespace vestro
