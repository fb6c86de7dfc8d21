/*
 * Keeps each step's grade and UTF-8 display name in one constant table, in curriculum order and
 * keyed by the same ids as the step table. StepTextTable and StepTextCount expose it as a pointer
 * and a length, and StepText finds an entry by id.
 */
#include "engine/step_texts.h"

#include <iterator>

namespace vestro {
namespace {

using namespace std::string_view_literals;

// Twenty-four entries, one per id in kSteps, so a step added there needs a row here or StepText
// returns null for it.
constexpr StepTextEntry kTable[] = {
    {"3-1"sv, "3年"sv, "3年 同分母のたし算（答えが1より小さい）"sv},
    {"3-2"sv, "3年"sv, "3年 同分母のたし算（答えが1）"sv},
    {"3-3"sv, "3年"sv, "3年 同分母のひき算"sv},
    {"3-4"sv, "3年"sv, "3年 1からひく"sv},
    {"4-1"sv, "4年"sv, "4年 真分数のたし算（答えが1より大きい）"sv},
    {"4-2"sv, "4年"sv, "4年 帯分数＋真分数"sv},
    {"4-3"sv, "4年"sv, "4年 帯分数のたし算（くり上がりなし）"sv},
    {"4-4"sv, "4年"sv, "4年 帯分数のたし算（くり上がりあり）"sv},
    {"4-5"sv, "4年"sv, "4年 帯分数のひき算（くり下がりなし）"sv},
    {"4-6"sv, "4年"sv, "4年 帯分数のひき算（くり下がりあり）"sv},
    {"4-7"sv, "4年"sv, "4年 整数－分数"sv},
    {"5-1"sv, "5年"sv, "5年 分母がちがう分数のたし算（約分なし）"sv},
    {"5-2"sv, "5年"sv, "5年 分母がちがう分数のたし算（約分あり）"sv},
    {"5-3"sv, "5年"sv, "5年 分母がちがう分数のひき算（約分なし）"sv},
    {"5-4"sv, "5年"sv, "5年 分母がちがう分数のひき算（約分あり）"sv},
    {"5-5"sv, "5年"sv, "5年 帯分数のたし算"sv},
    {"5-6"sv, "5年"sv, "5年 帯分数のひき算"sv},
    {"5-7"sv, "5年"sv, "5年 3つの分数のたし算・ひき算"sv},
    {"6-1"sv, "6年"sv, "6年 分数×整数"sv},
    {"6-2"sv, "6年"sv, "6年 分数÷整数"sv},
    {"6-3"sv, "6年"sv, "6年 分数×分数"sv},
    {"6-4"sv, "6年"sv, "6年 分数÷分数"sv},
    {"6-5"sv, "6年"sv, "6年 整数・帯分数のかけ算とわり算"sv},
    {"6-6"sv, "6年"sv, "6年 3つの数のかけ算・わり算"sv},
};

}  // namespace

const StepTextEntry* StepTextTable() { return kTable; }
// std::size counts the array at compile time, so the count follows the table's rows.
int StepTextCount() { return static_cast<int>(std::size(kTable)); }

const StepTextEntry* StepText(std::string_view id) {
  // A linear search over the table; the pointer returned stays valid for the program's life.
  for (const StepTextEntry& entry : kTable) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace vestro
