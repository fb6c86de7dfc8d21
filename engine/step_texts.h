// The names of the curriculum's steps, as the window lists them and a
// sheet's default title prints them (UTF-8; no step name is written in
// Shift_JIS). One table, one copy.
#pragma once

#include <string_view>

namespace vestro {

struct StepTextEntry {
  std::string_view id;     // "4-6"
  std::string_view grade;  // "4年"
  std::string_view name;   // "4年 帯分数のひき算（くり下がりあり）"
};

// The whole table, in the curriculum's order, and its size.
[[nodiscard]] const StepTextEntry* StepTextTable();
[[nodiscard]] int StepTextCount();

// The entry of a step id; null for an unknown one.
[[nodiscard]] const StepTextEntry* StepText(std::string_view id);

}  // namespace vestro
