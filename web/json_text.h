// The little JSON the practice page needs: a writer for what the engine
// hands the page's script, and a reader for the request block the page
// carries (web/practice_request.h). Both are UTF-8 in, UTF-8 out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vestro {

// The value of a run of decimal digits (at least one, nothing else), up to
// 2^64 - 1; false for anything else, leaving *value alone.
[[nodiscard]] bool ParseDigits(std::string_view digits, uint64_t* value);

// Writes one JSON value into a string, commas placed by the writer: Begin…,
// Key and the values in the order they appear in the text. Strings are
// escaped so that the text may stand inside an HTML <script> element: '<',
// '>' and '&' as \u escapes, besides quotes, backslashes and control
// characters.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  JsonWriter& Int(int64_t value);
  JsonWriter& Bool(bool value);

  [[nodiscard]] const std::string& Text() const { return out_; }

 private:
  void Separate();

  std::string out_;
  bool needComma_ = false;
};

// Reads JSON text from the front, skipping white space before each token.
// Each Read… returns false, and leaves the reader where it stopped, when the
// next token is not what it reads.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Takes the character c (one of {}[]:,) when it comes next.
  [[nodiscard]] bool Take(char c);
  // A string, its escapes decoded (\uXXXX, surrogate pairs too, to UTF-8).
  [[nodiscard]] bool ReadString(std::string* value);
  // A number of decimal digits alone (ParseDigits): no sign, fraction or
  // exponent.
  [[nodiscard]] bool ReadUnsigned(uint64_t* value);
  // True when only white space is left.
  [[nodiscard]] bool AtEnd();

 private:
  void SkipSpace();

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace vestro
