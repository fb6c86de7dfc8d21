#include "commands/number_field.h"

#include <charconv>

namespace vestro {

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t low,
                                              std::uint64_t high, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
  }
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

NumberField ParseNumberField(std::string_view text) {
  if (text.empty()) return {true, 0};
  const std::optional<std::uint64_t> value = ParseWholeNumber(text, 0, 9999, 4);
  if (!value) return {false, 0};
  return {true, static_cast<int>(*value)};
}

}  // namespace vestro
