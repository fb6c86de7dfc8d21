#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "commands/number_field.h"

namespace vestro {
namespace {

TEST(NumberField, AcceptsUpToFourAsciiDigitsAndTheEmptyText) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"0020", 20}, {"", 0}, {"9999", 9999}, {"0", 0}, {"0000", 0}, {"7", 7}, {"81", 81},
  };
  for (const auto& c : cases) {
    const NumberField field = ParseNumberField(c.text);
    EXPECT_TRUE(field.accepted) << '"' << c.text << '"';
    EXPECT_EQ(field.value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberField, RejectsEveryOtherText) {
  const char* const cases[] = {
      "12345",  // five digits
      "00000",  // five characters, even as zeros
      "1.5", "-3", "+3", "1e3", "0x1F", "abc",
      "２０",  // full-width digits
      "20 ",   // trailing space
      " 20", "2 0", "\t5",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(ParseNumberField(text).accepted) << '"' << text << '"';
  }
}

TEST(NumberField, RejectsAnEmbeddedNulByte) {
  EXPECT_FALSE(ParseNumberField(std::string("1\0", 2)).accepted);
}

TEST(WholeNumber, AcceptsDigitsWithinTheBoundsAndTheDigitLimit) {
  constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
  constexpr size_t kAny = std::numeric_limits<size_t>::max();
  const struct {
    const char* text;
    uint64_t low, high;
    size_t maxDigits;
    std::optional<uint64_t> value;
  } cases[] = {
      {"1", 1, 4, kAny, 1},
      {"4", 1, 4, kAny, 4},
      {"0", 1, 4, kAny, std::nullopt},  // below the bounds
      {"5", 1, 4, kAny, std::nullopt},  // above them
      {"0004", 1, 4, kAny, 4},
      {"00000000000000000000004", 1, 4, kAny, 4},  // leading zeros, no digit limit
      {"004", 1, 4, 2, std::nullopt},              // one digit too many
      {"100000", 1, 100000, 6, 100000},
      {"0100000", 1, 100000, 6, std::nullopt},
      {"18446744073709551615", 0, kTop, kAny, kTop},
      {"18446744073709551616", 0, kTop, kAny, std::nullopt},  // beyond 2^64 - 1
      {"99999999999999999999999", 0, kTop, kAny, std::nullopt},
      {"", 0, kTop, kAny, std::nullopt},
      {"+1", 0, kTop, kAny, std::nullopt},
      {"-0", 0, kTop, kAny, std::nullopt},
      {" 1", 0, kTop, kAny, std::nullopt},
      {"1 ", 0, kTop, kAny, std::nullopt},
      {"1_000", 0, kTop, kAny, std::nullopt},
      {"２", 0, kTop, kAny, std::nullopt},  // a full-width digit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseWholeNumber(c.text, c.low, c.high, c.maxDigits), c.value)
        << '"' << c.text << "\" in " << c.low << " .. " << c.high << ", " << c.maxDigits << " digits";
  }
  EXPECT_EQ(ParseWholeNumber(std::string("1\0", 2), 0, kTop), std::nullopt);
}

}  // namespace
}  // namespace vestro
