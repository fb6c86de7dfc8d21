// Whole numbers typed as text: the one parser every number field and flag
// goes through, and the form's four-digit fields expressed with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace vestro {

// A decimal whole number: one or more ASCII digits '0'-'9' (leading zeros
// allowed), at most maxDigits of them, whose value lies in [low, high].
// Anything else (an empty text, a sign, a space, a NUL byte, full-width
// digits, a value beyond 2^64 - 1 or outside the bounds) gives nullopt.
[[nodiscard]] std::optional<std::uint64_t> ParseWholeNumber(
    std::string_view text, std::uint64_t low, std::uint64_t high,
    std::size_t maxDigits = std::numeric_limits<std::size_t>::max());

// A numeric field of the form: accepted when empty (value 0) or one to four
// ASCII digits, so every accepted value lies in 0 .. 9999.
struct NumberField {
  bool accepted;
  int value;
};
[[nodiscard]] NumberField ParseNumberField(std::string_view text);

}  // namespace vestro
