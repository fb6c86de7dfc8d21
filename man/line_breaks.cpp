// vestro_man_line_breaks IN OUT: copies a manual page, adding the places where
// a line may break inside Japanese text.
//
// groff breaks filled text only at spaces and hyphens, and Japanese has no
// spaces, so a Japanese sentence would run past the right margin whole. This
// puts groff's zero-width break point \: after each Japanese character,
// except where Japanese typesetting forbids the break: before closing
// punctuation and small kana, and after an opening bracket. Two text lines
// that meet between Japanese characters are joined with \c instead of the
// space groff would put there (a tag line of .TP stays apart). Title and heading lines, comments, other
// requests and everything that is not Japanese stay as they are, and so do
// the lines of no-fill blocks (.nf to .fi).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The code point that starts at text[pos] (UTF-8), and its length in bytes;
// a byte that does not start a valid sequence stands for itself.
char32_t DecodeAt(std::string_view text, size_t pos, size_t& length) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[pos + k]); };
  const unsigned char lead = byte(0);
  const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  length = 1;
  if (extra == 0 || pos + extra >= text.size()) return lead;
  char32_t cp = lead & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return lead;
    cp = (cp << 6) | (byte(k) & 0x3F);
  }
  length = extra + 1;
  return cp;
}

bool IsJapanese(char32_t cp) {
  return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Characters a line may not start with, and ones it may not end with.
constexpr std::u32string_view kNoBreakBefore =
    U"、。，．・：；？！ー～）」』】〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
constexpr std::u32string_view kNoBreakAfter = U"「『（【〔";

bool IsTextLine(std::string_view line) {
  return !line.starts_with('.') && !line.starts_with('\'');
}

bool IsKeptWhole(std::string_view line) {
  for (std::string_view request : {".TH", ".SH", ".SS", ".\\\""}) {
    if (line.starts_with(request)) return true;
  }
  return false;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  return IsJapanese(before) && kNoBreakAfter.find(before) == std::u32string_view::npos &&
         after != ' ' && kNoBreakBefore.find(after) == std::u32string_view::npos;
}

// The first code point of a text line, 0 for a request line or an empty one.
char32_t TextStart(std::string_view line) {
  if (line.empty() || !IsTextLine(line)) return 0;
  size_t length = 0;
  return DecodeAt(line, 0, length);
}

// The line with \: between characters where a line may break. followedBy is
// the first character of the next line when that is a text line of the same
// filled paragraph (0 otherwise): when both sides of the line end are
// Japanese, the lines are joined with \c.
std::string AddBreakPoints(std::string_view line, char32_t followedBy) {
  std::string out;
  size_t pos = 0;
  char32_t cp = 0;
  while (pos < line.size()) {
    size_t length = 0;
    cp = DecodeAt(line, pos, length);
    out.append(line.substr(pos, length));
    pos += length;
    if (pos < line.size()) {
      size_t nextLength = 0;
      if (MayBreakBetween(cp, DecodeAt(line, pos, nextLength))) out += "\\:";
    }
  }
  if (IsTextLine(line) && IsJapanese(cp) && IsJapanese(followedBy)) {
    if (MayBreakBetween(cp, followedBy)) out += "\\:";
    out += "\\c";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vestro_man_line_breaks IN OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vestro_man_line_breaks: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream page;
  bool filling = true;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (line.starts_with(".nf")) filling = false;
    if (line.starts_with(".fi")) filling = true;
    if (IsKeptWhole(line)) {
      page << line << '\n';
      continue;
    }
    // The line after .TP or .TQ is a tag: its own line of output.
    const bool isTag = k > 0 && (lines[k - 1].starts_with(".TP") || lines[k - 1].starts_with(".TQ"));
    const char32_t next = filling && !isTag && k + 1 < lines.size() ? TextStart(lines[k + 1]) : 0;
    page << AddBreakPoints(line, next) << '\n';
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << page.str();
  out.close();
  if (!out) {
    std::fprintf(stderr, "vestro_man_line_breaks: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
