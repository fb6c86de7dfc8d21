// What the fuzz targets share: a reader for the fuzzer's bytes, a loud check,
// and a reference classification in 64-bit arithmetic to hold the
// converter's decisions against.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace vestro::fuzz {

// Stops the run with a message and the offending input, so libFuzzer keeps
// the case as a crash.
[[noreturn]] inline void Fail(const char* what, std::string_view context) {
  std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n  context: \"", what);
  for (const unsigned char ch : context) {
    if (ch >= 0x20 && ch < 0x7F && ch != '"' && ch != '\\') {
      std::fputc(ch, stderr);
    } else {
      std::fprintf(stderr, "\\x%02X", ch);
    }
  }
  std::fputs("\"\n", stderr);
  std::abort();
}

inline void Check(bool ok, const char* what, std::string_view context) {
  if (!ok) Fail(what, context);
}

// The lines of a generated file, without their line ends; every line must
// end in CR LF.
inline std::vector<std::string_view> SplitLines(std::string_view bytes, const std::string& context) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find("\r\n");
    Check(end != std::string_view::npos, "the file does not end in a line end", context);
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

// Takes bytes off the front of the fuzzer's input; past the end every byte
// reads as 0, so a short input is still a valid one.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A value in lo .. hi from two bytes.
  int Range(int lo, int hi) {
    const unsigned raw = Byte() | (unsigned{Byte()} << 8);
    return lo + static_cast<int>(raw % static_cast<unsigned>(hi - lo + 1));
  }
  // Whatever is left.
  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(data_) + pos_, size_ - pos_};
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The line ends ("\r\n") in a text.
inline size_t CountLineEnds(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

// The decision the converter must reach on a compact line whose
// denominators are positive, worked out in 64 bits: accepted exactly when
// every 32-bit step (g*i, L*c, L*j, d) fits and both letters agree with the
// numbers. Returns false when the line must be rejected.
inline bool ReferenceAccepts(char type, char cls, int64_t c, int64_t g, char op, int64_t j,
                             int64_t i) {
  const auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (op != '+' && op != '-') return false;
  if (g <= 0 || i <= 0) return false;  // the caller only asks about these
  if (!fits(g * i)) return false;
  const int64_t L = g * i / std::gcd(g, i);
  char want_type = 'd';
  if (g == i) {
    want_type = 'a';
  } else if (std::max(g, i) % std::min(g, i) == 0) {
    want_type = 'b';
  } else if (L == g * i) {
    want_type = 'c';
  }
  if (type != want_type) return false;
  if (!fits(L * c) || !fits(L * j)) return false;
  const int64_t d = op == '+' ? L * c / g + L * j / i : L * c / g - L * j / i;
  if (!fits(d)) return false;
  // A negative d has the common denominator itself as its Gcd with L.
  const int64_t common_factor = d < 0 ? L : std::gcd(d, L);
  char want_class = 'A';
  if (d % L == 0) {
    want_class = 'C';
  } else if (common_factor > 1) {
    want_class = 'B';
  }
  return cls == want_class;
}

}  // namespace vestro::fuzz
