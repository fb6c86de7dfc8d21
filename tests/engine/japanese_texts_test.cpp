/*
 * Checks the table of Japanese texts in two ways. First, each id's Shift_JIS bytes are compared
 * with a hex string written into the test. Second, each entry's readable UTF-8 text, converted by
 * the test utility, is compared with the bytes stored beside it. Together these catch an edited
 * text, a stale byte string, or an entry out of id order.
 */
#include "engine/japanese_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "sjis_test_util.h"
#include "tests/support/hex_bytes.h"

namespace vestro {
namespace {

using testing::Hex;

// Every entry pinned byte for byte.
TEST(JapaneseTexts, EveryEntryHasItsShiftJisBytes) {
  const struct {
    JpText id;
    const char* hex;
  } cases[] = {
      {JpText::kTypeSameDenom, "28612993AF95AA95EA8C5E"},
      {JpText::kTypeMultipleDenom, "28622988EA95FB82AA91BC95FB82CC947B90948C5E"},
      {JpText::kTypeProductDenom,
       "28632992CA95AA82C595AA95EA82CD81418CB382CC95AA95EA82CC90CF82C982C882E98C5E"},
      {JpText::kTypeSmallerDenom,
       "28642992CA95AA82C595AA95EA82CD81418CB382CC95AA95EA82CC90CF82E682E88FAC82B382AD82C8"
       "82E98C5E"},
      {JpText::kClassWhole, "2843298C8B89CA82CD90AE909482C982C882E882DC82B78142"},
      {JpText::kClassReduce, "2842298C8B89CA82F096F195AA82B782E9954B977682AA82A082E882DC82B78142"},
      {JpText::kClassNoReduceLcm,
       "28412982E082C682CC95AA95EA82CC8DC58FAC8CF6947B909482F08BA492CA82CC95AA95EA82C682B582C482A8"
       "82AF82CE81418C8B89CA82F096F195AA82B782E9954B977682CD82A082E882DC82B982F18142"},
      {JpText::kClassNoReduce, "2841298C8B89CA82F096F195AA82B782E9954B977682CD82A082E882DC82B982F18142"},
      {JpText::kSignPlus, "817B"},
      {JpText::kSignMinus, "817C"},
      {JpText::kSignEquals, "8181"},
      {JpText::kPrimeLimitRange,
       "9166909482CC8FE38CC082CD8141256488C88FE382C58141256482DC82C582CC90B382CC90AE909482C682B582"
       "C482AD82BE82B382A281420A"},
      {JpText::kCommonDenomRange,
       "92CA95AA8E9E82CC95AA95EA82CC8FE38CC082CD8141256488C88FE382C58141256482DC82C582CC90B382CC90"
       "AE909482C682B582C482AD82BE82B382A281420A"},
  };
  // There is one case per id, so a text added without pinning its bytes fails here.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(JpText::kCount));
  for (const auto& c : cases) {
    // The failure message prints the readable text, since the hex alone does not say which text
    // differs.
    EXPECT_EQ(Hex(Sjis(c.id)), c.hex) << Utf8(c.id);
  }
}

// The readable text and the bytes are the same text: a typo in either shows.
TEST(JapaneseTexts, ReadableTextConvertsToTheStoredBytes) {
  const JpTextEntry* table = JpTextTable();
  for (size_t k = 0; k < static_cast<size_t>(JpText::kCount); ++k) {
    // Entry k must carry id k, so the table's order matches the order of the enum.
    EXPECT_EQ(table[k].id, static_cast<JpText>(k));
    // Both sides are compared as hex, so a failure shows exactly which byte differs.
    EXPECT_EQ(Hex(testing::ToSjis(table[k].utf8)), Hex(table[k].sjis)) << table[k].utf8;
  }
}

}  // namespace
}  // namespace vestro
