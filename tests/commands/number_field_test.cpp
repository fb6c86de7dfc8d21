/*
 * ParseNumberField accepts the empty text, read as 0, and one to four ASCII digits, read as a
 * decimal value. Every other text is refused: five characters, signs, points, exponents, hex,
 * letters, full-width digits, any space or tab, and an embedded NUL.
 */
#include <gtest/gtest.h>

#include "commands/commands.h"

namespace vestro {
namespace {

// Leading zeros are allowed within the four characters, so "0000" gives 0 and "0020" gives 20.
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
  // The limit is on characters, not on the value: "00000" is refused even though its value is 0.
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
  // The explicit length keeps the NUL inside the string. As a C string it would stop at the NUL
  // and read as "1", which is accepted.
  EXPECT_FALSE(ParseNumberField(std::string("1\0", 2)).accepted);
}

}  // namespace
}  // namespace vestro
