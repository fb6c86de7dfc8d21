// Every text the practice page shows or writes of its own, UTF-8 as the page
// holds it. A pupil of grade 3 reads the page, so a word whose kanji come
// later is written in hiragana; the result file is the teacher's and uses
// kanji. The page's script takes them all from here, by key. One table, one
// copy.
#pragma once

#include <string_view>

namespace vestro {

enum class PracticeText {
  kRight,            // verdict: right
  kWrong,            // verdict: wrong
  kReduce,           // verdict: the right value, not reduced
  kCarry,            // verdict: the right value, a mixed number whose fraction is not proper
  kIncomplete,       // verdict: a box left empty
  kCheck,            // button: check the answer
  kNext,             // button: the next problem
  kErase,            // number pad: erase the last digit
  kSave,             // button: save the results
  kAgain,            // button: start again
  kWholeBox,         // answer box: the whole part (its accessible name)
  kNumeratorBox,     // answer box: the numerator
  kDenominatorBox,   // answer box: the denominator
  kPad,              // the number pad (its accessible name)
  kAnswerIs,         // before the answer shown after a wrong one
  kWorking,          // before the working
  kCommonWord,       // the working's word: to the common denominator
  kReduceWord,       // the working's word: reducing
  kRetryRound,       // banner: the missed problems once more
  kScoreOf,          // score line: 「10問中8問せいかい」, after the number of problems
  kScoreRight,       // score line: after the number right
  kTimeTaken,        // last screen: the time taken
  kMinutes,          // after the minutes
  kSeconds,          // after the seconds
  kMissed,           // last screen: heading of the problems missed
  kNoneMissed,       // last screen: no problem missed
  kCannotOpen,       // the page's request cannot be read
  kNoProblems,       // the request admits no problem
  kReadAnd,          // reading of a mixed number: 「3と5ぶんの1」
  kReadOver,         // reading of a fraction: 「5ぶんの1」
  kReadPlus,         // reading of the signs
  kReadMinus,
  kReadTimes,
  kReadDivide,
  kCsvNumber,        // result file: the columns' headings
  kCsvProblem,
  kCsvAnswer,
  kCsvGiven,
  kCsvTries,
  kCsvSeconds,
  kCsvResult,
  kCsvRight,         // result file: right at the first go
  kCsvMissed,        // result file: missed at the first go
  kCsvListSeparator, // result file: between the answers given to one problem
  kCount
};

struct PracticeTextEntry {
  PracticeText id;
  std::string_view key;   // the name the page's script uses: "right"
  std::string_view utf8;  // 「せいかい！」
};

// The whole table, in PracticeText order.
[[nodiscard]] const PracticeTextEntry* PracticeTextTable();

[[nodiscard]] std::string_view Utf8(PracticeText id);

}  // namespace vestro
