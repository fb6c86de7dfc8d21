#include "web/json_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vestro {
namespace {

// Commas go between members and elements only, whatever nests.
TEST(JsonText, WriterPlacesCommasBetweenMembersOnly) {
  JsonWriter out;
  out.BeginObject().Key("a").Int(-1).Key("b").BeginArray();
  out.BeginArray().EndArray().BeginObject().EndObject().Bool(true).String("x");
  out.EndArray().Key("c").Bool(false).EndObject();
  EXPECT_EQ(out.Text(), R"({"a":-1,"b":[[],{},true,"x"],"c":false})");
}

// Quotes, backslashes and control characters are escaped, and so are the
// characters that could end a <script> element early; UTF-8 passes as it is.
TEST(JsonText, WriterEscapesWhatAScriptElementCannotHold) {
  const struct {
    std::string text;
    const char* json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"</script><!--&", R"("\u003c/script\u003e\u003c!--\u0026")"},
      {std::string("a\nb\tc\x01", 6), R"("a\u000ab\u0009c\u0001")"},
      {"帯分数", "\"帯分数\""},
  };
  for (const auto& c : cases) {
    JsonWriter out;
    out.String(c.text);
    EXPECT_EQ(out.Text(), c.json) << c.text;
  }
}

// What the writer escapes, the reader decodes back to the same bytes.
TEST(JsonText, ReaderDecodesWhatTheWriterEscapes) {
  const std::string texts[] = {"", "</script>", "a\"b\\c", std::string("\x01\x1f\n", 3), "4年 帯分数"};
  for (const std::string& text : texts) {
    JsonWriter out;
    out.String(text);
    JsonReader in(out.Text());
    std::string back;
    ASSERT_TRUE(in.ReadString(&back)) << out.Text();
    EXPECT_EQ(back, text);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(JsonText, ReaderTakesEveryEscapeAndRefusesBrokenStrings) {
  const struct {
    const char* json;
    bool ok;
    std::string value;
  } cases[] = {
      {R"("\/\b\f\n\r\t")", true, "/\b\f\n\r\t"},
      {R"("\u3042\u00e9")", true, "\xE3\x81\x82\xC3\xA9"},
      {R"("\ud83d\ude00")", true, "\xF0\x9F\x98\x80"},  // a surrogate pair
      {R"(  "spaced")", true, "spaced"},
      {R"("\ude00")", false, ""},        // a low surrogate alone
      {R"("\ud83d")", false, ""},        // a high surrogate alone
      {R"("\ud83d\u0041")", false, ""},  // a high surrogate and no low one
      {R"("\u30")", false, ""},
      {R"("\x")", false, ""},
      {"\"tab\there\"", false, ""},      // a control character unescaped
      {R"("open)", false, ""},
      {R"(open")", false, ""},
  };
  for (const auto& c : cases) {
    JsonReader in(c.json);
    std::string value;
    EXPECT_EQ(in.ReadString(&value), c.ok) << c.json;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.json;
    }
  }
}

TEST(JsonText, DigitsUpTo64Bits) {
  const struct {
    const char* text;
    bool ok;
    uint64_t value;
  } cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"18446744073709551615", true, UINT64_MAX},
      {"18446744073709551616", false, 0},
      {"", false, 0},
      {"-1", false, 0},
      {"+1", false, 0},
      {"1a", false, 0},
      {"1.5", false, 0},
      {" 1", false, 0},
  };
  for (const auto& c : cases) {
    uint64_t value = 7;
    EXPECT_EQ(ParseDigits(c.text, &value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 7) << c.text;
  }
}

// A reader walks an object token by token; a token that is not there is
// refused without being taken.
TEST(JsonText, ReaderWalksAnObject) {
  JsonReader in(" { \"pick\" : 12 ,\n\"x\":[] } ");
  std::string key;
  uint64_t number;
  ASSERT_TRUE(in.Take('{'));
  ASSERT_TRUE(in.ReadString(&key));
  EXPECT_EQ(key, "pick");
  EXPECT_FALSE(in.Take(','));
  ASSERT_TRUE(in.Take(':'));
  EXPECT_FALSE(in.ReadString(&key));
  ASSERT_TRUE(in.ReadUnsigned(&number));
  EXPECT_EQ(number, 12u);
  ASSERT_TRUE(in.Take(','));
  ASSERT_TRUE(in.ReadString(&key));
  ASSERT_TRUE(in.Take(':'));
  EXPECT_FALSE(in.ReadUnsigned(&number));
  ASSERT_TRUE(in.Take('['));
  ASSERT_TRUE(in.Take(']'));
  EXPECT_FALSE(in.AtEnd());
  ASSERT_TRUE(in.Take('}'));
  EXPECT_TRUE(in.AtEnd());
}

}  // namespace
}  // namespace vestro
