/*
 * Holds every text a sheet prints of its own in one table, read by the value of SheetJpText. The
 * static_asserts keep the table as long as the enum and the version marks as many as
 * kMaxSheetVersions. The table's order must match the enum's, since each lookup indexes by value
 * and never reads an entry's id.
 */
#include "sheet/sheet_texts.h"

#include <cassert>
#include <cstddef>

namespace vestro {
namespace {

using namespace std::string_view_literals;

constexpr SheetJpTextEntry kTable[] = {
    {SheetJpText::kTitle, "分数のたし算・ひき算"sv},
    {SheetJpText::kMonth, "月"sv},
    {SheetJpText::kDay, "日"sv},
    {SheetJpText::kName, "名前"sv},
    {SheetJpText::kScoreSlash, "／"sv},
    {SheetJpText::kKey, "こたえ"sv},
    {SheetJpText::kStepCommon, "通分"sv},
    {SheetJpText::kStepReduce, "約分"sv},
    {SheetJpText::kTimes, "×"sv},
    {SheetJpText::kDivide, "÷"sv},
    {SheetJpText::kFormOpen, "（"sv},
    {SheetJpText::kFormClose, "）"sv},
    {SheetJpText::kVersionA, "A"sv},
    {SheetJpText::kVersionB, "B"sv},
    {SheetJpText::kVersionC, "C"sv},
    {SheetJpText::kVersionD, "D"sv},
};

static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<size_t>(SheetJpText::kCount));
static_assert(static_cast<int>(SheetJpText::kVersionD) - static_cast<int>(SheetJpText::kVersionA) ==
                  kMaxSheetVersions - 1,
              "one mark for each version a sheet may have");

}  // namespace

const SheetJpTextEntry* SheetJpTextTable() { return kTable; }

std::string_view Utf8(SheetJpText id) { return kTable[static_cast<size_t>(id)].utf8; }

std::string_view SheetVersionMark(int version) {
  assert(version >= 0 && version < kMaxSheetVersions);
  // Marks are consecutive in the enum, so version 2 gives kVersionA + 2, which is kVersionC.
  return Utf8(static_cast<SheetJpText>(static_cast<int>(SheetJpText::kVersionA) + version));
}

std::string_view SheetTitle(const SheetOptions& options) {
  // A chosen title is returned as a view into options, valid only while options lives.
  return options.title.empty() ? Utf8(SheetJpText::kTitle) : std::string_view(options.title);
}

}  // namespace vestro
