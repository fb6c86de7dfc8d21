/*
 * Pins the table of page texts: each PracticeText id, the key the page's script looks it up by,
 * and its UTF-8 bytes written as hex. The table is walked by position, so its rows, the enum and
 * these cases must share one order. A length check against kCount catches a text added on one side
 * only. A set of keys catches two rows sharing a key.
 */
#include "web/practice_texts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "tests/support/hex_bytes.h"

namespace vestro {
namespace {

using testing::Hex;

// Every entry pinned byte for byte in UTF-8, with the key the page's script
// asks for it by: a source file saved in another encoding, or a key
// renamed on one side only, shows here.
TEST(PracticeTexts, EveryEntryHasItsKeyAndUtf8Bytes) {
  // One row per enum value in declaration order. The hex is upper case with no separators, the
  // form Hex must produce for the comparison to hold.
  const struct {
    PracticeText id;
    const char* key;
    const char* hex;
  } cases[] = {
      {PracticeText::kRight, "right", "E3819BE38184E3818BE38184EFBC81"},
      {PracticeText::kWrong, "wrong", "E38196E38293E381ADE38293"},
      {PracticeText::kReduce, "reduce", "E7B484E58886E381A7E3818DE381BEE38199"},
      {PracticeText::kCarry, "carry", "E3818FE3828AE4B88AE38192E38289E3828CE381BEE38199"},
      {PracticeText::kIncomplete, "incomplete", "E38193E3819FE38188E3829220E585A5E3828CE381A6E3818FE381A0E38195E38184"},
      {PracticeText::kCheck, "check", "E38193E3819FE38188E38182E3828FE3819B"},
      {PracticeText::kNext, "next", "E381A4E3818EE381B8"},
      {PracticeText::kErase, "erase", "E38191E38199"},
      {PracticeText::kSave, "save", "E38191E381A3E3818BE38292E381BBE3819EE38293"},
      {PracticeText::kAgain, "again", "E38282E38186E38184E381A1E381A9"},
      {PracticeText::kWholeBox, "wholeBox", "E695B4E695B0"},
      {PracticeText::kNumeratorBox, "numeratorBox", "E58886E5AD90"},
      {PracticeText::kDenominatorBox, "denominatorBox", "E58886E6AF8D"},
      {PracticeText::kPad, "pad", "E38199E38186E38198"},
      {PracticeText::kAnswerIs, "answerIs", "E38193E3819FE38188"},
      {PracticeText::kWorking, "working", "E381A8E3818DE696B9"},
      {PracticeText::kCommonWord, "commonWord", "E9809AE58886"},
      {PracticeText::kReduceWord, "reduceWord", "E7B484E58886"},
      {PracticeText::kRetryRound, "retryRound", "E381BEE381A1E3818CE38188E3819F20E38282E38293E381A0E38184E3829220E38282E38186E38184E381A1E381A9"},
      {PracticeText::kScoreOf, "scoreOf", "E5958FE4B8AD"},
      {PracticeText::kScoreRight, "scoreRight", "E5958FE3819BE38184E3818BE38184"},
      {PracticeText::kTimeTaken, "timeTaken", "E3818BE3818BE381A3E3819FE69982E99693"},
      {PracticeText::kMinutes, "minutes", "E58886"},
      {PracticeText::kSeconds, "seconds", "E381B3E38287E38186"},
      {PracticeText::kMissed, "missed", "E381BEE381A1E3818CE38188E3819F20E38282E38293E381A0E38184"},
      {PracticeText::kNoneMissed, "noneMissed", "E3819CE38293E381B620E3819BE38184E3818BE38184EFBC81"},
      {PracticeText::kCannotOpen, "cannotOpen", "E38193E381AEE3839AE383BCE382B8E381AF20E381B2E38289E38191E381BEE3819BE38293"},
      {PracticeText::kNoProblems, "noProblems", "E38282E38293E381A0E38184E3818C20E38182E3828AE381BEE3819BE38293"},
      {PracticeText::kReadAnd, "readAnd", "E381A8"},
      {PracticeText::kReadOver, "readOver", "E381B6E38293E381AE"},
      {PracticeText::kReadPlus, "readPlus", "E3819FE38199"},
      {PracticeText::kReadMinus, "readMinus", "E381B2E3818F"},
      {PracticeText::kReadTimes, "readTimes", "E3818BE38191E3828B"},
      {PracticeText::kReadDivide, "readDivide", "E3828FE3828B"},
      {PracticeText::kCsvNumber, "csvNumber", "E795AAE58FB7"},
      {PracticeText::kCsvProblem, "csvProblem", "E5958FE9A18C"},
      {PracticeText::kCsvAnswer, "csvAnswer", "E7AD94E38188"},
      {PracticeText::kCsvGiven, "csvGiven", "E69BB8E38184E3819FE7AD94E38188"},
      {PracticeText::kCsvTries, "csvTries", "E59B9EE695B0"},
      {PracticeText::kCsvSeconds, "csvSeconds", "E7A792"},
      {PracticeText::kCsvResult, "csvResult", "E7B590E69E9C"},
      {PracticeText::kCsvRight, "csvRight", "E2978B"},
      {PracticeText::kCsvMissed, "csvMissed", "C397"},
      {PracticeText::kCsvListSeparator, "csvListSeparator", "E38081"},
  };
  // This runs before any indexing. A text added to the enum but not here, or an extra row here,
  // stops the test instead of reading past the table.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(PracticeText::kCount));
  // The table is indexed by k, so its k-th row must hold the k-th id; a reordered row shows as a
  // mismatch in id.
  const PracticeTextEntry* table = PracticeTextTable();
  std::set<std::string> keys;
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(table[k].id, cases[k].id) << k;
    EXPECT_EQ(table[k].key, cases[k].key) << k;
    // The bytes come through Utf8(id) rather than the table row, so the lookup by id is checked
    // too. The failure message prints the text itself beside its hex.
    EXPECT_EQ(Hex(Utf8(cases[k].id)), cases[k].hex) << Utf8(cases[k].id);
    // insert returns false for a key already seen, so a duplicated key fails at its second row.
    EXPECT_TRUE(keys.insert(std::string(table[k].key)).second) << table[k].key;
  }
}

}  // namespace
}  // namespace vestro
