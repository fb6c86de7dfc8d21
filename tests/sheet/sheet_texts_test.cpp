#include "sheet/sheet_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/hex_bytes.h"

namespace vestro {
namespace {

using testing::Hex;

// Every entry pinned byte for byte in UTF-8, the bytes the PDF's text layer
// holds: a source file saved in another encoding shows here.
TEST(SheetTexts, EveryEntryHasItsUtf8Bytes) {
  const struct {
    SheetJpText id;
    const char* hex;
  } cases[] = {
      {SheetJpText::kTitle, "E58886E695B0E381AEE3819FE38197E7AE97E383BBE381B2E3818DE7AE97"},
      {SheetJpText::kMonth, "E69C88"},
      {SheetJpText::kDay, "E697A5"},
      {SheetJpText::kName, "E5908DE5898D"},
      {SheetJpText::kScoreSlash, "EFBC8F"},
      {SheetJpText::kKey, "E38193E3819FE38188"},
      {SheetJpText::kStepCommon, "E9809AE58886"},
      {SheetJpText::kStepReduce, "E7B484E58886"},
      {SheetJpText::kTimes, "C397"},
      {SheetJpText::kDivide, "C3B7"},
      {SheetJpText::kFormOpen, "EFBC88"},
      {SheetJpText::kFormClose, "EFBC89"},
      {SheetJpText::kVersionA, "41"},
      {SheetJpText::kVersionB, "42"},
      {SheetJpText::kVersionC, "43"},
      {SheetJpText::kVersionD, "44"},
  };
  ASSERT_EQ(std::size(cases), static_cast<size_t>(SheetJpText::kCount));
  const SheetJpTextEntry* table = SheetJpTextTable();
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(table[k].id, cases[k].id);
    EXPECT_EQ(Hex(Utf8(cases[k].id)), cases[k].hex) << Utf8(cases[k].id);
  }
}

// Each version a sheet may have has its mark, in order; the default title
// stands in for an empty one only.
TEST(SheetTexts, MarksAndTitleFollowTheOptions) {
  const std::string marks[] = {"A", "B", "C", "D"};
  ASSERT_EQ(std::size(marks), static_cast<size_t>(kMaxSheetVersions));
  for (int k = 0; k < kMaxSheetVersions; ++k) EXPECT_EQ(SheetVersionMark(k), marks[k]) << k;

  SheetOptions options;
  EXPECT_EQ(SheetTitle(options), "分数のたし算・ひき算");
  options.title = "小テスト";
  EXPECT_EQ(SheetTitle(options), "小テスト");
}

}  // namespace
}  // namespace vestro
