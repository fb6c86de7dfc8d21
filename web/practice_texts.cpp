/*
 * Holds every text the practice page shows or writes as one constant table, each row pairing a
 * PracticeText id with the key the page's script looks it up by and its UTF-8 text.
 * PracticeTextTable hands out the whole array for listing in enum order. Utf8 picks one row by
 * turning the id into an index. Both depend on each row sitting at its own enumerator's position.
 */
#include "web/practice_texts.h"

#include <cstddef>

namespace vestro {
namespace {

using namespace std::string_view_literals;

// Rows must stay in exactly the PracticeText order, because Utf8 indexes by the enum's value and
// never reads the id field. Swapping two rows still compiles and shows the wrong text.
// PracticeTextsJson writes each key as a JSON object key, so keys must also differ from one
// another.
constexpr PracticeTextEntry kTable[] = {
    {PracticeText::kRight, "right"sv, "せいかい！"sv},
    {PracticeText::kWrong, "wrong"sv, "ざんねん"sv},
    {PracticeText::kReduce, "reduce"sv, "約分できます"sv},
    {PracticeText::kCarry, "carry"sv, "くり上げられます"sv},
    {PracticeText::kIncomplete, "incomplete"sv, "こたえを 入れてください"sv},
    {PracticeText::kCheck, "check"sv, "こたえあわせ"sv},
    {PracticeText::kNext, "next"sv, "つぎへ"sv},
    {PracticeText::kErase, "erase"sv, "けす"sv},
    {PracticeText::kSave, "save"sv, "けっかをほぞん"sv},
    {PracticeText::kAgain, "again"sv, "もういちど"sv},
    {PracticeText::kWholeBox, "wholeBox"sv, "整数"sv},
    {PracticeText::kNumeratorBox, "numeratorBox"sv, "分子"sv},
    {PracticeText::kDenominatorBox, "denominatorBox"sv, "分母"sv},
    {PracticeText::kPad, "pad"sv, "すうじ"sv},
    {PracticeText::kAnswerIs, "answerIs"sv, "こたえ"sv},
    {PracticeText::kWorking, "working"sv, "とき方"sv},
    {PracticeText::kCommonWord, "commonWord"sv, "通分"sv},
    {PracticeText::kReduceWord, "reduceWord"sv, "約分"sv},
    {PracticeText::kRetryRound, "retryRound"sv, "まちがえた もんだいを もういちど"sv},
    {PracticeText::kScoreOf, "scoreOf"sv, "問中"sv},
    {PracticeText::kScoreRight, "scoreRight"sv, "問せいかい"sv},
    {PracticeText::kTimeTaken, "timeTaken"sv, "かかった時間"sv},
    {PracticeText::kMinutes, "minutes"sv, "分"sv},
    {PracticeText::kSeconds, "seconds"sv, "びょう"sv},
    {PracticeText::kMissed, "missed"sv, "まちがえた もんだい"sv},
    {PracticeText::kNoneMissed, "noneMissed"sv, "ぜんぶ せいかい！"sv},
    {PracticeText::kCannotOpen, "cannotOpen"sv, "このページは ひらけません"sv},
    {PracticeText::kNoProblems, "noProblems"sv, "もんだいが ありません"sv},
    {PracticeText::kReadAnd, "readAnd"sv, "と"sv},
    {PracticeText::kReadOver, "readOver"sv, "ぶんの"sv},
    {PracticeText::kReadPlus, "readPlus"sv, "たす"sv},
    {PracticeText::kReadMinus, "readMinus"sv, "ひく"sv},
    {PracticeText::kReadTimes, "readTimes"sv, "かける"sv},
    {PracticeText::kReadDivide, "readDivide"sv, "わる"sv},
    {PracticeText::kCsvNumber, "csvNumber"sv, "番号"sv},
    {PracticeText::kCsvProblem, "csvProblem"sv, "問題"sv},
    {PracticeText::kCsvAnswer, "csvAnswer"sv, "答え"sv},
    {PracticeText::kCsvGiven, "csvGiven"sv, "書いた答え"sv},
    {PracticeText::kCsvTries, "csvTries"sv, "回数"sv},
    {PracticeText::kCsvSeconds, "csvSeconds"sv, "秒"sv},
    {PracticeText::kCsvResult, "csvResult"sv, "結果"sv},
    {PracticeText::kCsvRight, "csvRight"sv, "○"sv},
    {PracticeText::kCsvMissed, "csvMissed"sv, "×"sv},
    {PracticeText::kCsvListSeparator, "csvListSeparator"sv, "、"sv},
};

// kCount is the number of enumerators before it, so this fails the build when a row is missing or
// added. It cannot catch rows that are out of order.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<size_t>(PracticeText::kCount));

}  // namespace

// Callers may read kCount entries from the returned pointer. The table has static storage, so the
// pointer stays valid for the program's life.
const PracticeTextEntry* PracticeTextTable() { return kTable; }

// Precondition: id is below kCount, since the index is not checked. The returned view points at
// static string data and never dangles.
std::string_view Utf8(PracticeText id) { return kTable[static_cast<size_t>(id)].utf8; }

}  // namespace vestro
