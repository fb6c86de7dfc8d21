/*
 * Writes and reads the small JSON subset the practice page exchanges. JsonWriter appends tokens to
 * one string and uses needComma_ to decide whether the next value needs a comma: every value and
 * End… set it, while Begin… and Key leave it clear, so a first member or a key's value follows
 * directly. JsonReader walks a string_view with a single offset, and each Take or Read… first
 * skips white space, so callers drive the grammar token by token.
 */
#include "web/json_text.h"

namespace vestro {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Appends the code point cp (below 0x110000) as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp) {
  // Picks the shortest UTF-8 form by range. For example, 0xE9 needs 11 bits, so it becomes 0xC3
  // (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | 0x29).
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The value of four hexadecimal digits at text[at]; false when they are not.
bool ReadHex4(std::string_view text, size_t at, uint32_t* value) {
  // Checks at first so that size() - at cannot wrap around when at is past the end.
  if (at > text.size() || text.size() - at < 4) return false;
  uint32_t v = 0;
  for (size_t k = at; k < at + 4; ++k) {
    const char c = text[k];
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    v = v * 16 + digit;
  }
  *value = v;
  return true;
}

}  // namespace

bool ParseDigits(std::string_view digits, uint64_t* value) {
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Rejects a digit that would pass 2^64 - 1 before multiplying. After 1844674407370955161, a 5
    // still fits and a 6 does not.
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

void JsonWriter::Separate() {
  if (needComma_) out_ += ',';
  needComma_ = false;
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  String(key);
  // String has just set needComma_, so it is cleared here: the key's value must follow the colon
  // with no comma.
  out_ += ':';
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  Separate();
  out_ += '"';
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += ch;
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
      out_ += "\\u00";
      out_ += kHex[c >> 4];
      out_ += kHex[c & 15];
    } else {
      out_ += ch;
    }
  }
  out_ += '"';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
  Separate();
  out_ += std::to_string(value);
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  needComma_ = true;
  return *this;
}

void JsonReader::SkipSpace() {
  while (at_ < text_.size() &&
         (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
    ++at_;
  }
}

bool JsonReader::Take(char c) {
  SkipSpace();
  if (at_ >= text_.size() || text_[at_] != c) return false;
  ++at_;
  return true;
}

bool JsonReader::ReadString(std::string* value) {
  if (!Take('"')) return false;
  std::string out;
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (c == '"') {
      *value = std::move(out);
      return true;
    }
    // Raw control characters are rejected inside a string; they must come escaped.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at_ >= text_.size()) return false;
    const char e = text_[at_++];
    switch (e) {
      case '"': case '\\': case '/': out += e; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        uint32_t cp;
        if (!ReadHex4(text_, at_, &cp)) return false;
        at_ += 4;
        // A low surrogate with no high one before it is rejected.
        if (cp >= 0xDC00 && cp < 0xE000) return false;
        if (cp >= 0xD800 && cp < 0xDC00) {
          uint32_t low;
          if (text_.substr(at_, 2) != "\\u" || !ReadHex4(text_, at_ + 2, &low) || low < 0xDC00 ||
              low >= 0xE000) {
            return false;
          }
          at_ += 6;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
        break;
      }
      default:
        return false;
    }
  }
  // The text ran out before the closing quote.
  return false;
}

bool JsonReader::ReadUnsigned(uint64_t* value) {
  SkipSpace();
  size_t end = at_;
  while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
  // With no digits at all, the empty run fails in ParseDigits, and the reader is left just past
  // the white space. Leading zeros pass, so 007 reads as 7.
  if (!ParseDigits(text_.substr(at_, end - at_), value)) return false;
  at_ = end;
  return true;
}

bool JsonReader::AtEnd() {
  SkipSpace();
  return at_ == text_.size();
}

}  // namespace vestro
