#include "engine/converter.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/decimal.h"
#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/prime_set.h"
#include "engine/problem_line.h"
#include "engine/text_piece.h"
#include "engine/text_stream.h"
#include "engine/worked_problem.h"

namespace vestro {
namespace {

bool IsScanfSpace(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= 4; }

unsigned DigitValue(char c) { return static_cast<unsigned char>(c - '0'); }

// The digits of a "%d" beyond the ninth: read on in 64 bits, saturated, so
// that every digit is consumed. Returns the end, or nullptr when the value
// does not fit in an int.
const char* ParseLongDigits(const char* s, uint32_t nine_digits, bool negative, int* value) {
  int64_t magnitude = nine_digits;
  bool overflow = false;
  for (; DigitValue(*s) <= 9; ++s) {
    magnitude = magnitude * 10 + DigitValue(*s);
    if (magnitude > int64_t{INT_MAX} + 1) {
      overflow = true;
      magnitude = int64_t{INT_MAX} + 1;  // keep reading the digits, saturated
    }
  }
  const int64_t signed_value = negative ? -magnitude : magnitude;
  if (overflow || signed_value > INT_MAX) return nullptr;
  *value = static_cast<int>(signed_value);
  return s;
}

// One "%d" at s: optional white space, an optional sign, at least one
// digit. Returns the position after it, or nullptr on no digits or a value
// outside int.
inline const char* ParseInt(const char* s, int* value) {
  unsigned digit = DigitValue(*s);
  bool negative = false;
  if (digit > 9) {
    while (IsScanfSpace(*s)) ++s;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    digit = DigitValue(*s);
    if (digit > 9) return nullptr;
  }
  // Nine digits always fit in 32 bits, so the usual short number needs no
  // overflow check.
  uint32_t magnitude = digit;
  int count = 1;
  for (++s; (digit = DigitValue(*s)) <= 9; ++s, ++count) {
    if (count == 9) return ParseLongDigits(s, magnitude, negative, value);
    magnitude = magnitude * 10 + digit;
  }
  *value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
  return s;
}

// "%c" then ",": any byte but the terminating NUL, and a comma right after.
inline const char* ParseCharComma(const char* s, char* value) {
  if (s[0] == '\0' || s[1] != ',') return nullptr;
  *value = s[0];
  return s + 2;
}

inline const char* ParseIntComma(const char* s, int* value) {
  s = ParseInt(s, value);
  return s != nullptr && *s == ',' ? s + 1 : nullptr;
}

// Adds the distinct primes of n (1 <= n <= 46340) by trial division.
void AddPrimesOf(uint32_t n, PrimeSet* set) {
  if (n % 2 == 0) {
    set->Add(2);
    n >>= std::countr_zero(n);
  }
  for (uint32_t p = 3; p * p <= n; p += 2) {
    if (n % p != 0) continue;
    set->Add(p);
    do n /= p; while (n % p == 0);
  }
  if (n > 1) set->Add(n);
}

// What a drawing needs besides the fields: the reduced answer.
struct Answer {
  int numerator;
  int denominator;
};

// Checks parsed lines against their letters. Lines in the range the
// generator writes (positive denominators whose product fits, non-negative
// numerators, no product or sum beyond 32 bits, a result that is not
// negative) take a short road: the denominator pair's type and common
// denominator are kept from the line before (a generated file repeats the
// pair for a run of lines), with the primes of L, so that most lines learn
// whether L divides d and whether d shares a prime with L from a few
// multiplications; the reduced answer, when it is drawn and d shares a
// prime with L, takes one division-free gcd. For d >= 0 and L > 0 Gcd is
// the usual gcd (L when L divides d). Every other line goes through the
// fully checked arithmetic.
class LineChecker {
 public:
  // True when the letters agree with the numbers and every step is possible;
  // *answer then holds the reduced answer (on the short road only when
  // answers are drawn: there it cannot fail). Debug, sanitizer and fuzzing
  // builds hold every decision against the fully checked arithmetic.
  bool Check(const CompactFields& f, bool answers, Answer* answer) {
    const bool accepted = CheckQuickly(f, answers, answer);
    if constexpr (kCrossCheck) CrossCheck(f, answers, accepted, *answer);
    return accepted;
  }

 private:
#if !defined(NDEBUG) || defined(VESTRO_CROSS_CHECKS)
  static constexpr bool kCrossCheck = true;
#else
  static constexpr bool kCrossCheck = false;
#endif

  // Check itself: the short road where it applies, else the checked path.
  bool CheckQuickly(const CompactFields& f, bool answers, Answer* answer) {
    if (f.op != '+' && f.op != '-') return false;
    if (f.type < 'a' || f.type > 'd') return false;
    if (f.cls < 'A' || f.cls > 'C') return false;
    if (f.g < 1 || f.g > kShortDenomMax || f.i < 1 || f.i > kShortDenomMax || f.c < 0 || f.j < 0) {
      return CheckedPath(f, answer);
    }
    if (f.g != pair_g_ || f.i != pair_i_) SetPair(f.g, f.i);
    if (type_ != f.type) return false;
    // L * c and L * j must fit, as the checked path demands of them; the
    // quotients L * c / g = (L / g) * c are then exact and smaller.
    const uint64_t common = static_cast<uint32_t>(common_);
    if (common * static_cast<uint32_t>(f.c) > INT_MAX || common * static_cast<uint32_t>(f.j) > INT_MAX) {
      return false;
    }
    const int64_t first = int64_t{first_scale_} * f.c;
    const int64_t second = int64_t{second_scale_} * f.j;
    const int64_t d = f.op == '+' ? first + second : first - second;
    if (d < 0 || d > INT_MAX) return CheckedPath(f, answer);

    const uint32_t ud = static_cast<uint32_t>(d), ul = static_cast<uint32_t>(common_);
    const char cls = common_divisor_.Divides(ud) ? 'C' : primes_.SharesFactorWith(ud) ? 'B' : 'A';
    if (cls != f.cls) return false;
    if (answers) {
      const uint32_t gcd = cls == 'A' ? 1 : cls == 'C' ? ul : BinaryGcd(ud, ul);
      answer->numerator = static_cast<int>(ud / gcd);
      answer->denominator = static_cast<int>(ul / gcd);
    }
    return true;
  }

  // Ends the process when the decision, or a drawn answer, differs from the
  // one the fully checked arithmetic makes: the short road is a faster way
  // to the same result, never another rule.
  static void CrossCheck(const CompactFields& f, bool answers, bool accepted, const Answer& answer) {
    const bool letters = (f.op == '+' || f.op == '-') && f.type >= 'a' && f.type <= 'd' &&
                         f.cls >= 'A' && f.cls <= 'C';
    Answer full{0, 0};
    const bool fullAccepted = letters && CheckedPath(f, &full);
    const bool same = accepted == fullAccepted &&
                      (!accepted || !answers || (answer.numerator == full.numerator &&
                                                 answer.denominator == full.denominator));
    if (!same) {
      std::fprintf(stderr, "converter: the quick check differs from the full one on %c,%c,%d,%d,%c,%d,%d\n",
                   f.type, f.cls, f.c, f.g, f.op, f.j, f.i);
      std::abort();
    }
  }

  // g * i < 2^31 for both denominators up to here.
  static constexpr int kShortDenomMax = 46340;

  void SetPair(int g, int i) {
    if (g != pair_g_) {
      first_primes_ = PrimeSet();
      AddPrimesOf(static_cast<uint32_t>(g), &first_primes_);
    }
    primes_ = first_primes_;
    AddPrimesOf(static_cast<uint32_t>(i), &primes_);
    pair_g_ = g;
    pair_i_ = i;
    const int gcd = static_cast<int>(BinaryGcd(static_cast<uint32_t>(g), static_cast<uint32_t>(i)));
    common_ = g / gcd * i;
    first_scale_ = i / gcd;   // L / g
    second_scale_ = g / gcd;  // L / i
    type_ = g == i ? 'a' : gcd == (g < i ? g : i) ? 'b' : gcd == 1 ? 'c' : 'd';
    common_divisor_ = MakeDivisor(static_cast<uint32_t>(common_));
  }

  // The answer is worked out even when it is not drawn, so that a worksheet
  // and its answer sheet made from one file show the same problems.
  static bool CheckedPath(const CompactFields& f, Answer* answer) {
    WorkedProblem w;
    if (!WorkProblem(f, &w) || w.type != f.type || w.cls != f.cls) return false;
    answer->numerator = w.answerNumerator;
    answer->denominator = w.answerDenominator;
    return true;
  }

  int pair_g_ = 0;  // no line has denominator 0 on the short road
  int pair_i_ = 0;
  char type_ = 0;
  int common_ = 0;
  int first_scale_ = 0;
  int second_scale_ = 0;
  PrimeSet first_primes_;  // of g
  PrimeSet primes_;        // of L: those of g and of i
  Divisor common_divisor_; // divisibility by L
};

// The most bytes one drawing takes: three lines of at most 74 bytes with
// 11-character numbers and 8-column padding, the five line ends, and room
// for the 8-byte stores of the padding.
constexpr size_t kMaxDrawingBytes = 256;

// count copies of ch (nothing for count <= 0). Counts come from widths of at
// most 8 (PrintedWidth), so one 8-byte store always covers them; the bytes
// stored past the count are overwritten by what follows.
char* Pad(char* p, int count, char ch) {
  std::memset(p, ch, 8);
  return count > 0 ? p + count : p;
}

// The full-width signs of the drawing, two Shift_JIS bytes each, looked up
// once per conversion and copied with fixed-size copies.
struct Signs {
  Signs() {
    Take(JpText::kSignPlus, plus);
    Take(JpText::kSignMinus, minus);
    Take(JpText::kSignEquals, equals);
  }
  static void Take(JpText id, char* bytes) {
    assert(Sjis(id).size() == 2);
    std::memcpy(bytes, Sjis(id).data(), 2);
  }
  char plus[2];
  char minus[2];
  char equals[2];
};

// A sign's two bytes.
char* PutSign(char* p, const char* sign) {
  std::memcpy(p, sign, 2);
  return p + 2;
}

char* PutBytes(char* p, std::string_view bytes) {
  std::memcpy(p, bytes.data(), bytes.size());
  return p + bytes.size();
}

int Max(int a, int b) { return a > b ? a : b; }

// The bar row of a drawing whose columns are w1 and w2 wide (and w3, the
// answer's, when w3 > 0): each bar two dashes longer than its column, the
// operator's full-width sign after the first, the equals sign after the
// second, then CR LF. Both drawings make their bars here. Stores up to 8
// bytes past the returned end (Pad).
char* BarRow(char* p, const Signs& signs, int w1, int w2, bool plus, int w3) {
  p = PutBytes(p, " -");
  p = Pad(p, w1, '-');
  p = PutBytes(p, "- ");
  p = PutSign(p, plus ? signs.plus : signs.minus);
  p = PutBytes(p, " -");
  p = Pad(p, w2, '-');
  p = PutBytes(p, "- ");
  p = PutSign(p, signs.equals);
  if (w3 > 0) {
    p = PutBytes(p, " -");
    p = Pad(p, w3, '-');
    *p++ = '-';
  }
  return PutBytes(p, "\r\n");
}

// One row of numbers, each right-aligned in its column by the padding
// before it, then the answer's part when drawn.
char* NumberRow(char* p, int first, int first_pad, int second, int second_pad, bool answers,
                int answer, int answer_pad) {
  p = FormatDecimal(Pad(PutBytes(p, "  "), first_pad, ' '), first);
  p = FormatDecimal(Pad(PutBytes(p, "      "), second_pad, ' '), second);
  if (answers) {
    p = FormatDecimal(Pad(PutBytes(p, "      "), answer_pad, ' '), answer);
    *p++ = ' ';
  }
  return PutBytes(p, "\r\n");
}

// Draws one accepted problem: numerators, bars with the full-width signs,
// denominators, then five empty lines, composed in place in the stream's
// buffer.
void Draw(TextWriter& out, const Signs& signs, const CompactFields& f, bool answers,
          const Answer& a) {
  const int wc = PrintedWidth(f.c), wg = PrintedWidth(f.g);
  const int wj = PrintedWidth(f.j), wi = PrintedWidth(f.i);
  const int wrn = PrintedWidth(a.numerator), wrd = PrintedWidth(a.denominator);
  static_assert(kMaxDrawingBytes <= TextWriter::kMinCapacity);
  char* const start = out.Reserve(kMaxDrawingBytes);
  char* p = NumberRow(start, f.c, wg - wc, f.j, wi - wj, answers, a.numerator, wrd - wrn);

  // A drawn answer's column is at least one wide, so w3 > 0 means answers.
  p = BarRow(p, signs, Max(wc, wg), Max(wj, wi), f.op == '+', answers ? Max(wrn, wrd) : 0);

  p = NumberRow(p, f.g, wc - wg, f.i, wj - wi, answers, a.denominator, wrn - wrd);
  p = PutBytes(p, "\r\n\r\n\r\n\r\n\r\n");
  out.Commit(p);
}

// The drawing of a problem whose numbers are all below 10000, the case of
// every generated line: each row is runs of spaces stored 16 bytes at a
// time with each number's four-byte text stored over them at its column,
// and the bar rows, which depend only on the column widths and the sign,
// are made once per conversion. The bytes are those Draw writes.
class SmallDrawing {
 public:
  static bool Fits(const CompactFields& f, bool answers, const Answer& a) {
    uint32_t largest = std::max({static_cast<uint32_t>(f.c), static_cast<uint32_t>(f.g),
                                 static_cast<uint32_t>(f.j), static_cast<uint32_t>(f.i)});
    if (answers) {
      largest = std::max({largest, static_cast<uint32_t>(a.numerator),
                          static_cast<uint32_t>(a.denominator)});
    }
    return largest < kSmallDecimalLimit;
  }

  explicit SmallDrawing(const Signs& signs) {
    for (int w1 = 1; w1 <= 4; ++w1) {
      for (int w2 = 1; w2 <= 4; ++w2) {
        for (int plus = 0; plus < 2; ++plus) {
          for (int w3 = 0; w3 <= 4; ++w3) {  // 0: no answer column
            MakeBars(bars_[w1 - 1][w2 - 1][plus][w3], signs, w1, w2, plus != 0, w3);
          }
        }
      }
    }
  }

  // Writes the drawing at p (kMaxDrawingBytes of room) and returns its end.
  char* Draw(char* p, const CompactFields& f, bool answers, const Answer& a) const {
    const SmallDecimal& c = kSmallDecimals[f.c];
    const SmallDecimal& g = kSmallDecimals[f.g];
    const SmallDecimal& j = kSmallDecimals[f.j];
    const SmallDecimal& i = kSmallDecimals[f.i];
    const int w1 = std::max(c.length, g.length), w2 = std::max(j.length, i.length);
    int w3 = 0;
    const SmallDecimal* rn = nullptr;
    const SmallDecimal* rd = nullptr;
    if (answers) {
      rn = &kSmallDecimals[a.numerator];
      rd = &kSmallDecimals[a.denominator];
      w3 = std::max(rn->length, rd->length);
    }
    p = Row(p, c, w1, j, w2, rn, w3);
    p = Bars(w1, w2, f.op == '+', w3).CopyTo(p);
    p = Row(p, g, w1, i, w2, rd, w3);
    // The five empty lines are 10 bytes; one 16-byte store covers them, its
    // last 6 bytes lie in the room past the drawing.
    std::memcpy(p, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", 16);
    return p + 10;
  }

 private:
  using BarPiece = TextPiece<32>;  // at most 29 bytes

  // "  " then the first number right-aligned in w1 columns, "      " and the
  // second in w2, and when answers are drawn "      ", the answer's part in
  // w3 and " "; then CR LF. A number's text is stored after the spaces of
  // its column, and whatever its store leaves past the column is covered by
  // what follows.
  //
  // Each column is at most 6 + 4 bytes: the 16 spaces cover it, and a
  // number's 4-byte text (its digits, then spaces) ends at most 4 - 1 bytes
  // past its column, inside those spaces, which the next column's spaces,
  // the " " or the line end cover in turn.
  static char* Row(char* p, const SmallDecimal& first, int w1, const SmallDecimal& second, int w2,
                   const SmallDecimal* answer, int w3) {
    std::memcpy(p, kSpaces, 16);  // the column "  " + w1
    std::memcpy(p + 2 + w1 - first.length, first.text, 4);
    p += 2 + w1;
    std::memcpy(p, kSpaces, 16);  // the column "      " + w2
    std::memcpy(p + 6 + w2 - second.length, second.text, 4);
    p += 6 + w2;
    if (answer != nullptr) {
      std::memcpy(p, kSpaces, 16);  // the column "      " + w3
      std::memcpy(p + 6 + w3 - answer->length, answer->text, 4);
      p += 6 + w3;
      *p++ = ' ';
    }
    std::memcpy(p, "\r\n", 2);
    return p + 2;
  }

  static void MakeBars(BarPiece& bars, const Signs& signs, int w1, int w2, bool plus, int w3) {
    char row[BarPiece::kCapacity + 8];  // the row and BarRow's stores past it
    const char* const end = BarRow(row, signs, w1, w2, plus, w3);
    bars.Append(std::string_view(row, static_cast<size_t>(end - row)));
  }

  const BarPiece& Bars(int w1, int w2, bool plus, int w3) const {
    return bars_[w1 - 1][w2 - 1][plus][w3];
  }

  static constexpr char kSpaces[17] = "                ";
  BarPiece bars_[4][4][2][5];
};

// Converts lines one by one, keeping what one line may pass to the next.
class LineConverter {
 public:
  int Convert(TextWriter& out, int showAnswers, const char* line) {
    CompactFields f;
    Answer answer{0, 0};  // filled in when answers are drawn
    const bool answers = showAnswers != 0;
    if (!ParseCompactFields(line, &f) || !checker_.Check(f, answers, &answer)) return 0;
    if (SmallDrawing::Fits(f, answers, answer)) {
      char* const start = out.Reserve(kMaxDrawingBytes);
      out.Commit(small_.Draw(start, f, answers, answer));
    } else {
      Draw(out, signs_, f, answers, answer);
    }
    out.MarkWhole();
    return 1;
  }

 private:
  LineChecker checker_;
  Signs signs_;
  SmallDrawing small_{signs_};
};

}  // namespace

bool ParseCompactFields(const char* line, CompactFields* f) {
  const char* s = line;
  return (s = ParseCharComma(s, &f->type)) && (s = ParseCharComma(s, &f->cls)) &&
         (s = ParseIntComma(s, &f->c)) && (s = ParseIntComma(s, &f->g)) &&
         (s = ParseCharComma(s, &f->op)) && (s = ParseIntComma(s, &f->j)) &&
         ParseInt(s, &f->i) != nullptr;
}

int ConvertProblemLine(TextWriter& out, int showAnswers, const char* line) {
  return LineConverter().Convert(out, showAnswers, line);
}

void ConvertProblemFile(TextReader& in, TextWriter& out, int showAnswers, uint64_t* rejected) {
  LineConverter converter;
  char piece[100];
  uint64_t drawn = 0;
  uint64_t pieces = 0;
  in.SkipByteOrderMark();
  while (!out.Stopped() && in.ReadPiece(piece, sizeof piece) > 0) {
    if (piece[0] == '#') continue;
    drawn += static_cast<uint64_t>(converter.Convert(out, showAnswers, piece));
    ++pieces;
  }
  if (rejected != nullptr) *rejected = pieces - drawn;
}

}  // namespace vestro
