// The pieces of a problem line, in the order they stand, with their bytes:
// the one description of both line forms. The reference writer
// (problem_line.cpp) puts exactly these pieces, the generator composes its
// lines from runs of them prepared ahead, and the count and the size bounds
// take a line's length from them.
//
// Compact line: "T,R,c,g,o,j,i" and the line end.
// Full line: "type label,class label,c,/,g,o,j,/,i,=,Lc/g,/,L,o,Lj/i,/,L,=,d,/,L,",
// then by class 'C' "=,d/L", 'B' "=,d/G,/,L/G", 'A' nothing, then the line
// end (problem_line.h has the numbers' meaning).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/decimal.h"
#include "engine/generator.h"
#include "engine/japanese_texts.h"
#include "engine/problem_line.h"

namespace vestro {

// What a piece of a line holds.
enum class LineField : uint8_t {
  kText,         // its own bytes: a separator or the line end
  kTypeLetter,   // 'a' .. 'd'
  kClassLetter,  // 'A' .. 'C'
  kOp,           // '+' or '-'
  kTypeLabel,    // TypeLabel(type), Shift_JIS
  kClassLabel,   // ClassLabel(cls, type), Shift_JIS
  // The numbers, as "%d" prints them.
  kC,              // first numerator as written (c + g when raised)
  kG,              // first denominator
  kJ,              // second numerator
  kI,              // second denominator
  kFirstScaled,    // L/g * c
  kSecondScaled,   // L/i * j
  kCommon,         // L
  kResult,         // d
  kWhole,          // d / L, class 'C'
  kReducedResult,  // d / G with G = Gcd(d, L), class 'B'
  kReducedCommon,  // L / G, class 'B'
};

struct LinePiece {
  LineField field;
  std::string_view text = {};  // for kText
};

constexpr bool IsNumber(LineField field) { return field >= LineField::kC; }
constexpr bool IsLabel(LineField field) {
  return field == LineField::kTypeLabel || field == LineField::kClassLabel;
}

// The compact line up to its line end.
inline constexpr auto kCompactLine = [] {
  using enum LineField;
  return std::to_array<LinePiece>({{kTypeLetter}, {kText, ","}, {kClassLetter}, {kText, ","},
                                    {kC}, {kText, ","}, {kG}, {kText, ","}, {kOp}, {kText, ","},
                                    {kJ}, {kText, ","}, {kI}});
}();

// The full line up to the comma after the result's L.
inline constexpr auto kFullLine = [] {
  using enum LineField;
  return std::to_array<LinePiece>({
      {kTypeLabel}, {kText, ","}, {kClassLabel}, {kText, ","},
      {kC}, {kText, ",/,"}, {kG}, {kText, ","}, {kOp}, {kText, ","}, {kJ}, {kText, ",/,"}, {kI},
      {kText, ",=,"},
      {kFirstScaled}, {kText, ",/,"}, {kCommon}, {kText, ","}, {kOp}, {kText, ","},
      {kSecondScaled}, {kText, ",/,"}, {kCommon},
      {kText, ",=,"},
      {kResult}, {kText, ",/,"}, {kCommon}, {kText, ","},
  });
}();

// What follows in a full line of class 'C' and of class 'B'.
inline constexpr auto kWholeTail = [] {
  using enum LineField;
  return std::to_array<LinePiece>({{kText, "=,"}, {kWhole}});
}();
inline constexpr auto kReducedTail = [] {
  using enum LineField;
  return std::to_array<LinePiece>(
      {{kText, "=,"}, {kReducedResult}, {kText, ",/,"}, {kReducedCommon}});
}();

// The end of every line.
inline constexpr auto kLineEnd = std::to_array<LinePiece>({{LineField::kText, "\r\n"}});

// The values a line's pieces take; a writer fills in those its pieces hold.
struct LineValues {
  char type = 'a';
  char cls = 'A';
  char op = '+';
  int c = 0, g = 0, j = 0, i = 0;
  int first_scaled = 0, second_scaled = 0, common = 0, result = 0;
  int whole = 0, reduced_result = 0, reduced_common = 0;
};

// The number a field holds.
constexpr int NumberOf(const LineValues& v, LineField field) {
  switch (field) {
    case LineField::kC: return v.c;
    case LineField::kG: return v.g;
    case LineField::kJ: return v.j;
    case LineField::kI: return v.i;
    case LineField::kFirstScaled: return v.first_scaled;
    case LineField::kSecondScaled: return v.second_scaled;
    case LineField::kCommon: return v.common;
    case LineField::kResult: return v.result;
    case LineField::kWhole: return v.whole;
    case LineField::kReducedResult: return v.reduced_result;
    default: return v.reduced_common;
  }
}

// Puts the piece kPieces[kAt] with these values to out, which has
// Append(std::string_view), Append(char) and AppendDecimal(int): a
// TextPiece, a LineCursor or a ByteTally.
template <const auto& kPieces, size_t kAt, class Out>
[[gnu::always_inline]] inline void PutPiece(Out& out, const LineValues& v) {
  constexpr LinePiece piece = kPieces[kAt];
  if constexpr (piece.field == LineField::kText) {
    out.Append(piece.text);
  } else if constexpr (piece.field == LineField::kTypeLetter) {
    out.Append(v.type);
  } else if constexpr (piece.field == LineField::kClassLetter) {
    out.Append(v.cls);
  } else if constexpr (piece.field == LineField::kOp) {
    out.Append(v.op);
  } else if constexpr (piece.field == LineField::kTypeLabel) {
    out.Append(Sjis(TypeLabel(v.type)));
  } else if constexpr (piece.field == LineField::kClassLabel) {
    out.Append(Sjis(ClassLabel(v.cls, v.type)));
  } else {
    out.AppendDecimal(NumberOf(v, piece.field));
  }
}

template <const auto& kPieces, size_t kFrom, class Out, size_t... kK>
[[gnu::always_inline]] inline void PutPieceRun(Out& out, const LineValues& v,
                                               std::index_sequence<kK...>) {
  (PutPiece<kPieces, kFrom + kK>(out, v), ...);
}

// Puts the pieces kPieces[kFrom .. kTo) with these values to out (see
// PutPiece). The run is unrolled at compile time, each piece becoming the
// store or the call it needs, so a writer following the description costs
// what the same writer spelt out by hand costs: the generator's lines are
// composed this way.
template <const auto& kPieces, size_t kFrom = 0, size_t kTo = std::size(kPieces), class Out>
[[gnu::always_inline]] inline void PutPieces(Out& out, const LineValues& v) {
  static_assert(kFrom <= kTo && kTo <= std::size(kPieces));
  PutPieceRun<kPieces, kFrom>(out, v, std::make_index_sequence<kTo - kFrom>());
}

// A compact line and its line end.
template <class Out>
[[gnu::always_inline]] inline void PutCompactLine(Out& out, const LineValues& v) {
  PutPieces<kCompactLine>(out, v);
  PutPieces<kLineEnd>(out, v);
}

// What ends a full line of class v.cls: its tail (from v.whole, or
// v.reduced_result and v.reduced_common) and the line end.
template <class Out>
[[gnu::always_inline]] inline void PutFullLineEnd(Out& out, const LineValues& v) {
  if (v.cls == 'C') {
    PutPieces<kWholeTail>(out, v);
  } else if (v.cls == 'B') {
    PutPieces<kReducedTail>(out, v);
  }
  PutPieces<kLineEnd>(out, v);
}

// A full line of class v.cls and its line end.
template <class Out>
[[gnu::always_inline]] inline void PutFullLine(Out& out, const LineValues& v) {
  PutPieces<kFullLine>(out, v);
  PutFullLineEnd(out, v);
}

// A line composed in place at p, which has room for what is put there (see
// StoreRoom).
struct LineCursor {
  char* p;

  void Append(std::string_view bytes) {
    std::memcpy(p, bytes.data(), bytes.size());
    p += bytes.size();
  }
  void Append(char c) { *p++ = c; }
  void AppendDecimal(int value) { p = FormatDecimal(p, value); }
};

// Counts the bytes of what is put to it, as a LineCursor would write them.
struct ByteTally {
  uint64_t bytes = 0;

  void Append(std::string_view text) { bytes += text.size(); }
  void Append(char) { ++bytes; }
  void AppendDecimal(int value) { bytes += static_cast<uint64_t>(DecimalBytes(value)); }
};

// The bytes of a compact and of a full line with these values, line end
// included.
[[nodiscard]] inline uint64_t CompactLineBytes(const LineValues& v) {
  ByteTally tally;
  PutCompactLine(tally, v);
  return tally.bytes;
}
[[nodiscard]] inline uint64_t FullLineBytes(const LineValues& v) {
  ByteTally tally;
  PutFullLine(tally, v);
  return tally.bytes;
}

// Where the one piece holding `field` stands in pieces.
template <size_t N>
constexpr size_t IndexOf(const std::array<LinePiece, N>& pieces, LineField field) {
  size_t at = N;
  for (size_t k = 0; k < N; ++k) {
    if (pieces[k].field != field) continue;
    if (at != N) throw "the field stands more than once";
    at = k;
  }
  if (at == N) throw "the field is not in the pieces";
  return at;
}

// The bytes of pieces[from .. to) that do not depend on the values: the
// separators, the letters and the operator.
template <size_t N>
constexpr int FixedBytes(const std::array<LinePiece, N>& pieces, size_t from = 0, size_t to = N) {
  int bytes = 0;
  for (size_t k = from; k < to; ++k) {
    const LineField field = pieces[k].field;
    if (field == LineField::kText) {
      bytes += static_cast<int>(pieces[k].text.size());
    } else if (!IsNumber(field) && !IsLabel(field)) {
      ++bytes;
    }
  }
  return bytes;
}

// How many times `field` stands in pieces.
template <size_t N>
constexpr int Occurrences(const std::array<LinePiece, N>& pieces, LineField field) {
  return static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                        [field](const LinePiece& p) { return p.field == field; }));
}

// True when the numbers of pieces are those listed, each as often as listed:
// for a sum of digits that names the numbers one by one.
template <size_t N>
constexpr bool NumbersAre(const std::array<LinePiece, N>& pieces,
                          std::initializer_list<LineField> numbers) {
  int listed = 0;
  for (const LineField field : numbers) {
    if (!IsNumber(field)) return false;
    listed += std::count(numbers.begin(), numbers.end(), field) == Occurrences(pieces, field);
  }
  int held = 0;
  for (const LinePiece& piece : pieces) held += IsNumber(piece.field);
  return listed == static_cast<int>(numbers.size()) && held == listed;
}

// The longest labels in Shift_JIS bytes: type 'd''s, and class 'A''s for
// types 'b' and 'd'.
inline constexpr int kMostTypeLabelBytes = 45;
inline constexpr int kMostClassLabelBytes = 83;

// The most bytes pieces[from .. to) take, each number taking numberBytes
// and each label its longest.
template <size_t N>
constexpr int MostBytes(const std::array<LinePiece, N>& pieces, size_t from, size_t to,
                        const int (&numberBytes)[N]) {
  int bytes = FixedBytes(pieces, from, to);
  for (size_t k = from; k < to; ++k) {
    const LineField field = pieces[k].field;
    if (IsNumber(field)) bytes += numberBytes[k];
    if (field == LineField::kTypeLabel) bytes += kMostTypeLabelBytes;
    if (field == LineField::kClassLabel) bytes += kMostClassLabelBytes;
  }
  return bytes;
}

// The most digits a number of a generated line has: every limit is at most
// kLimitHigh, so a denominator, L, L/i * j (below L) and L/G have four; a
// first numerator raised to c + g (below 2g), L/g * c, d and d/G (below 2L)
// five; a whole result is 0 or 1.
constexpr int MostGeneratedDigits(LineField field) {
  switch (field) {
    case LineField::kC:
    case LineField::kFirstScaled:
    case LineField::kResult:
    case LineField::kReducedResult: return 5;
    case LineField::kWhole: return 1;
    default: return 4;
  }
}
static_assert(kLimitHigh < 10000 && 2 * kLimitHigh < 100000);

// The most bytes pieces[from .. to) take in a generated line.
template <size_t N>
constexpr size_t MostGeneratedBytes(const std::array<LinePiece, N>& pieces, size_t from = 0,
                                    size_t to = N) {
  int digits[N] = {};
  for (size_t k = 0; k < N; ++k) digits[k] = MostGeneratedDigits(pieces[k].field);
  return static_cast<size_t>(MostBytes(pieces, from, to, digits));
}

// The most bytes putting pieces[from .. to) to a LineCursor may store, for
// any values: a number takes FormatDecimal's room, kMaxDecimalBytes.
template <size_t N>
constexpr size_t StoreRoom(const std::array<LinePiece, N>& pieces, size_t from = 0,
                           size_t to = N) {
  int room[N] = {};
  for (size_t k = 0; k < N; ++k) room[k] = kMaxDecimalBytes;
  return static_cast<size_t>(MostBytes(pieces, from, to, room));
}

// The room PutFullLineEnd may store in, whatever the class.
inline constexpr size_t kFullLineEndRoom =
    std::max(StoreRoom(kWholeTail), StoreRoom(kReducedTail)) + StoreRoom(kLineEnd);

}  // namespace vestro
