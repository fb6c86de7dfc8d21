#include "engine/converter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/decimal.h"
#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/memory_stream.h"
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

// Distinct primes, listed: at most nine below 2^31 (2 * 3 * ... * 29 > 2^31).
struct PrimeList {
  uint32_t primes[9];
  int count = 0;

  // Adds the prime p; adding one that is already there changes nothing.
  void Add(uint32_t p) {
    for (int k = 0; k < count; ++k) {
      if (primes[k] == p) return;
    }
    assert(count < 9);
    primes[count++] = p;
  }
};

// Adds the distinct primes of n (1 <= n <= 46340) by trial division.
void AddPrimesOf(uint32_t n, PrimeList* list) {
  if (n % 2 == 0) {
    list->Add(2);
    n >>= std::countr_zero(n);
  }
  for (uint32_t p = 3; p * p <= n; p += 2) {
    if (n % p != 0) continue;
    list->Add(p);
    do n /= p; while (n % p == 0);
  }
  if (n > 1) list->Add(n);
}

// g * i < 2^31 for both denominators up to here.
constexpr int kShortDenomMax = 46340;

// What a line's two denominators g and i decide: the type letter, the
// common denominator L and the two scales L / g and L / i, the primes of L
// and divisibility by L.
struct PairFacts {
  char type = 0;
  int common = 0;
  int first_scale = 0;
  int second_scale = 0;
  PrimeSet primes;         // of L: those of g and of i
  Divisor common_divisor;  // divisibility by L
  // The primes of L split by whether they divide L / i. Such a prime p
  // divides d = (L / g) c +- (L / i) j exactly when it divides c (it does
  // not divide L / g, which is coprime to L / i): whatever j is, so the
  // lines of a first fraction need not test it.
  PrimeSet with_second_scale;
  PrimeSet others;
};

// The facts of g and i (1 <= g, i <= kShortDenomMax), given the primes of g.
PairFacts DescribePair(int g, int i, const PrimeList& primes_of_g) {
  PairFacts pair;
  PrimeList primes = primes_of_g;
  AddPrimesOf(static_cast<uint32_t>(i), &primes);
  const int gcd = static_cast<int>(BinaryGcd(static_cast<uint32_t>(g), static_cast<uint32_t>(i)));
  pair.common = g / gcd * i;
  pair.first_scale = i / gcd;   // L / g
  pair.second_scale = g / gcd;  // L / i
  pair.type = g == i ? 'a' : gcd == (g < i ? g : i) ? 'b' : gcd == 1 ? 'c' : 'd';
  pair.common_divisor = MakeDivisor(static_cast<uint32_t>(pair.common));
  for (int k = 0; k < primes.count; ++k) {
    const uint32_t p = primes.primes[k];
    pair.primes.Add(p);
    (static_cast<uint32_t>(pair.second_scale) % p == 0 ? pair.with_second_scale : pair.others).Add(p);
  }
  return pair;
}

// The class letter of a result numerator, without a branch on the class,
// from whether L divides it and whether it shares a prime with L: 'C', 'B',
// else 'A'. L divides it only when it shares L's primes, or L is 1.
inline char ClassLetter(bool whole, bool shares) {
  return static_cast<char>('A' + (whole | shares) + whole);
}

// Debug, sanitizer and fuzzing builds hold every quick decision and every
// quick drawing against the fully checked arithmetic and the plain drawing.
#if !defined(NDEBUG) || defined(VESTRO_CROSS_CHECKS)
constexpr bool kCrossCheck = true;
#else
constexpr bool kCrossCheck = false;
#endif

// What a drawing needs besides the fields: the reduced answer.
struct Answer {
  int numerator;
  int denominator;
};

// The answer d / L reduced, for a result d >= 0 of class cls.
// For d >= 0 and L > 0 the gcd is the usual one (L when L divides d).
inline Answer ReducedAnswer(char cls, uint32_t d, uint32_t common) {
  const uint32_t gcd = cls == 'A' ? 1 : cls == 'C' ? common : BinaryGcd(d, common);
  return {static_cast<int>(d / gcd), static_cast<int>(common / gcd)};
}

// Checks parsed lines against their letters. Lines in the range the
// generator writes (positive denominators whose product fits, non-negative
// numerators, no product or sum beyond 32 bits, a result that is not
// negative) take a short road: the denominator pair's type and common
// denominator are kept from the line before (a generated file repeats the
// pair for a run of lines), with the primes of L, so that most lines learn
// whether L divides d and whether d shares a prime with L from a few
// multiplications; the reduced answer, when it is drawn and d shares a
// prime with L, takes one division-free gcd. Every other line goes through
// the fully checked arithmetic.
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
  // Check itself: the short road where it applies, else the checked path.
  bool CheckQuickly(const CompactFields& f, bool answers, Answer* answer) {
    if (f.op != '+' && f.op != '-') return false;
    if (f.type < 'a' || f.type > 'd') return false;
    if (f.cls < 'A' || f.cls > 'C') return false;
    if (f.g < 1 || f.g > kShortDenomMax || f.i < 1 || f.i > kShortDenomMax || f.c < 0 || f.j < 0) {
      return CheckedPath(f, answer);
    }
    if (f.g != pair_g_ || f.i != pair_i_) SetPair(f.g, f.i);
    if (pair_.type != f.type) return false;
    // L * c and L * j must fit, as the checked path demands of them; the
    // quotients L * c / g = (L / g) * c are then exact and smaller.
    const uint64_t common = static_cast<uint32_t>(pair_.common);
    if (common * static_cast<uint32_t>(f.c) > INT_MAX || common * static_cast<uint32_t>(f.j) > INT_MAX) {
      return false;
    }
    const int64_t first = int64_t{pair_.first_scale} * f.c;
    const int64_t second = int64_t{pair_.second_scale} * f.j;
    const int64_t d = f.op == '+' ? first + second : first - second;
    if (d < 0 || d > INT_MAX) return CheckedPath(f, answer);

    const uint32_t ud = static_cast<uint32_t>(d);
    const char cls = ClassLetter(pair_.common_divisor.Divides(ud), pair_.primes.SharesFactorWith(ud));
    if (cls != f.cls) return false;
    if (answers) *answer = ReducedAnswer(cls, ud, static_cast<uint32_t>(pair_.common));
    return true;
  }

 public:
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

 private:
  void SetPair(int g, int i) {
    if (g != pair_g_) {
      first_primes_ = PrimeList();
      AddPrimesOf(static_cast<uint32_t>(g), &first_primes_);
    }
    pair_ = DescribePair(g, i, first_primes_);
    pair_g_ = g;
    pair_i_ = i;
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
  PrimeList first_primes_;  // of g
  PairFacts pair_;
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

  using BarPiece = TextPiece<32>;  // at most 29 bytes

  // The end of a row with an answer: "      ", the answer's part right-aligned
  // in w3 columns, " " and CR LF. Stores up to 16 bytes from p.
  static char* AnswerColumn(char* p, const SmallDecimal& answer, int w3) {
    std::memcpy(p, kSpaces, 16);  // the column "      " + w3
    std::memcpy(p + 6 + w3 - answer.length, answer.text, 4);
    p += 6 + w3;
    std::memcpy(p, " \r\n", 3);
    return p + 3;
  }

  const BarPiece& Bars(int w1, int w2, bool plus, int w3) const {
    return bars_[w1 - 1][w2 - 1][plus][w3];
  }

 private:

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
    if (answer != nullptr) return AnswerColumn(p, *answer, w3);
    std::memcpy(p, "\r\n", 2);
    return p + 2;
  }

  static void MakeBars(BarPiece& bars, const Signs& signs, int w1, int w2, bool plus, int w3) {
    char row[BarPiece::kCapacity + 8];  // the row and BarRow's stores past it
    const char* const end = BarRow(row, signs, w1, w2, plus, w3);
    bars.Append(std::string_view(row, static_cast<size_t>(end - row)));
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

  const SmallDrawing& small() const { return small_; }

 private:
  LineChecker checker_;
  Signs signs_;
  SmallDrawing small_{signs_};
};

inline uint64_t Load64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

inline uint32_t Load32(const char* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// A table of words made as bytes in memory, so that comparing or masking
// words with them means the same on either byte order: entry n holds the
// bytes byte_of(n, k) for k = 0, 1, ...
template <class Word, size_t kEntries, class ByteOf>
constexpr std::array<Word, kEntries> WordTable(ByteOf byte_of) {
  std::array<Word, kEntries> table{};
  for (size_t n = 0; n < kEntries; ++n) {
    unsigned char bytes[sizeof(Word)] = {};
    for (size_t k = 0; k < sizeof(Word); ++k) bytes[k] = byte_of(n, k);
    table[n] = std::bit_cast<Word>(bytes);
  }
  return table;
}

// Sixteen bytes as two words.
struct Mask {
  uint64_t words[2];
};

// A number of 1 to 4 digits at s (no sign, no white space) and the byte
// `after` right after it: returns the position after that byte, or nullptr.
// Reads at most 5 bytes from s.
const char* PlainNumber(const char* s, char after, int* value) {
  unsigned v = DigitValue(s[0]);
  if (v > 9) return nullptr;
  int n = 1;
  for (unsigned digit; n < 5 && (digit = DigitValue(s[n])) <= 9; ++n) v = v * 10 + digit;
  if (n > 4 || s[n] != after) return nullptr;
  *value = static_cast<int>(v);
  return s + n + 1;
}

// The lines of a generated file, taken straight from the reader's buffer.
// Such a file holds runs of lines that differ only in the class letter and
// the second numerator j: "T,R,c,g,o,j,i" with the same T, c, g, o and i
// (a first fraction against one second denominator). The first line of a
// run is read as a whole and makes the run's pattern: its bytes before j
// and after it, the pair's facts, and the drawing with everything but j
// (and the answer) in place. Each further line of the run is then two word
// comparisons, j's digits, a few multiplications for the class, and the
// drawing copied with j's four bytes stored over it.
//
// It takes only lines written as the generator writes them: the letters,
// numbers of 1 to 4 digits (j without a leading zero, as its digits are
// drawn as they stand), CR LF. Such a line is a piece as
// TextReader::ReadPiece gives it, and ParseCompactFields reads from it the
// numbers the pattern holds, so what it draws is what LineConverter draws
// for the same piece. Every other line, and every line it does not accept
// (LineConverter may still reject it, or accept it on the checked path), is
// left to LineConverter.
class LineRuns {
 public:
  explicit LineRuns(const SmallDrawing& small) : small_(small), pairs_(new CachedPair[kPairSlots]) {}

  // Draws the lines at the start of [s, end) that it takes (end plus
  // TextReader::kReadableAfter bytes may be read), marking each drawing a
  // whole unit, until a line it does not take, a line that ends past end,
  // or a stop of out. Returns where it stopped; *drawn counts the lines.
  template <bool kAnswers>
  const char* Convert(TextWriter& out, const char* s, const char* end, uint64_t* drawn) {
    char* p = out.Reserve(kMaxDrawingBytes);
    char* room = out.RoomEnd();
    const char* made = nullptr;  // the line the pattern was last made from
    while (s < end && !out.Stopped()) {
      const char* const stopped = run_ != nullptr ? TakeRun<kAnswers>(out, s, end, &p, &room, drawn) : s;
      if (stopped != s) {
        s = stopped;
        continue;
      }
      // The line at s is not the run's: it starts the next run, unless the
      // pattern made from it does not take it either. A line that starts
      // none leaves the run as it was, for the lines after it.
      if (made == s) break;
      made = s;
      Run* const next = run_ == &runs_[0] ? &runs_[1] : &runs_[0];
      if (!Start<kAnswers>(s, end, next)) break;
      run_ = next;
    }
    out.Commit(p);
    out.MarkWhole();
    return s;
  }

 private:
  using BarPiece = SmallDrawing::BarPiece;

  // The run's pattern, made by Start.
  struct Run {
    // The bytes before j, the class letter's masked out: two words and their
    // masks. The line ends with `tail` (',', i, CR LF) of tail_bytes after j.
    uint64_t head[2];
    uint64_t head_mask[2];
    uint64_t tail;
    uint64_t tail_mask;
    int j_at;
    int tail_bytes;
    // The digits j may have: within them the columns are those drawn.
    int fewest_digits;
    int most_digits;
    // d = first + second * j, for j up to most_j (L * j fits in an int).
    int64_t first;
    int64_t second;
    uint32_t most_j;
    uint32_t common;
    Divisor common_divisor;
    // Whether a prime that divides L / i divides every d of the run (it
    // divides c); the other primes of L, which the lines test.
    bool shares_always;
    PrimeSet others;
    // Without answers: the whole drawing; with them: row 1 and row 3 up to
    // their answer columns, 16 bytes each. j's four bytes end at j_end.
    char drawing[80];
    int drawing_bytes;
    int j_end;
    const BarPiece* bars[4];  // by the answer column's width
  };

  struct CachedPair {
    int g = 0;  // 0: empty
    int i = 0;
    PairFacts facts;
  };
  static constexpr size_t kPairSlots = 256;  // by i, whose pairs a file repeats

  // Makes *made from the line at s when it is written as the generator writes
  // lines and its numbers can be drawn by the pattern; false when not.
  template <bool kAnswers>
  bool Start(const char* s, const char* end, Run* made) {
    if (s[0] < 'a' || s[0] > 'd' || s[1] != ',' || s[3] != ',') return false;
    int c, g, j, i;
    const char* q = PlainNumber(s + 4, ',', &c);
    if (q == nullptr || (q = PlainNumber(q, ',', &g)) == nullptr) return false;
    const char op = q[0];
    if ((op != '+' && op != '-') || q[1] != ',') return false;
    const char* const js = q + 2;
    const char* const tail = PlainNumber(js, ',', &j);
    if (tail == nullptr || (q = PlainNumber(tail, '\r', &i)) == nullptr || *q != '\n') return false;
    const char* const next = q + 1;
    if (next > end || g < 1 || i < 1) return false;

    Run& run = *made;
    const PairFacts& pair = Pair(g, i);
    const uint32_t common = static_cast<uint32_t>(pair.common);
    if (pair.type != s[0] || uint64_t{common} * static_cast<uint32_t>(c) > INT_MAX) return false;
    if (kAnswers && common >= kSmallDecimalLimit) return false;
    run.common = common;
    run.common_divisor = pair.common_divisor;
    run.shares_always = common == 1 || pair.with_second_scale.SharesFactorWith(static_cast<uint32_t>(c));
    run.others = pair.others;
    run.most_j = INT_MAX / common;
    run.first = int64_t{pair.first_scale} * c;
    run.second = op == '+' ? pair.second_scale : -pair.second_scale;

    run.j_at = static_cast<int>(js - s);
    // The bytes before j, and the tail, each as words under the mask of its
    // length (a line has 16 bytes to read past its start, and 8 past the
    // comma after j).
    const Mask& head_mask = kHeadMasks[run.j_at];
    run.head[0] = Load64(s) & head_mask.words[0];
    run.head[1] = Load64(s + 8) & head_mask.words[1];
    run.head_mask[0] = head_mask.words[0];
    run.head_mask[1] = head_mask.words[1];
    const char* const tail_start = tail - 1;  // the comma after j
    run.tail_bytes = static_cast<int>(next - tail_start);
    run.tail_mask = kTailMasks[run.tail_bytes];
    run.tail = Load64(tail_start) & run.tail_mask;

    const int wc = kSmallDecimals[c].length, wg = kSmallDecimals[g].length;
    const int wj = kSmallDecimals[j].length, wi = kSmallDecimals[i].length;
    const int w1 = Max(wc, wg), w2 = Max(wj, wi);
    // With j no wider than i the columns are i's for every such j; a wider
    // j sets them itself, for its width only.
    run.fewest_digits = wj <= wi ? 1 : wj;
    run.most_digits = wj <= wi ? wi : wj;
    run.j_end = 2 + w1 + 6 + w2;

    const CompactFields f{s[0], 'A', c, g, op, j, i};
    char drawing[kMaxDrawingBytes];
    const int length = static_cast<int>(small_.Draw(drawing, f, false, Answer{0, 0}) - drawing);
    if constexpr (kAnswers) {
      // Row 1 up to its answer column, then row 3's, behind the bars.
      const int row3 = run.j_end + 2 + static_cast<int>(small_.Bars(w1, w2, op == '+', 0).size());
      std::memcpy(run.drawing, drawing, 16);
      std::memcpy(run.drawing + 16, drawing + row3, 16);
      run.drawing_bytes = run.j_end;
      for (int w3 = 1; w3 <= 4; ++w3) run.bars[w3 - 1] = &small_.Bars(w1, w2, op == '+', w3);
    } else {
      std::memcpy(run.drawing, drawing, sizeof run.drawing);
      run.drawing_bytes = length;
    }
    static_assert(sizeof Run::drawing >= 2 + 4 + 6 + 4 + 2 + 29 + 2 + 4 + 6 + 4 + 2 + 10);
    return true;
  }

  // Draws the lines of *run_ from s on; returns the first it does not take.
  // The run's numbers are held in locals: the drawing's stores could alias
  // anything as far as the compiler knows, and would have every member read
  // again for every line.
  template <bool kAnswers>
  const char* TakeRun(TextWriter& out, const char* s, const char* end, char** pos, char** room,
                      uint64_t* drawn) {
    const Run& run = *run_;
    const uint64_t head0 = run.head[0], head1 = run.head[1];
    const uint64_t mask0 = run.head_mask[0], mask1 = run.head_mask[1];
    const uint64_t tail = run.tail, tail_mask = run.tail_mask;
    const int j_at = run.j_at, tail_bytes = run.tail_bytes, j_end = run.j_end;
    const unsigned fewest = static_cast<unsigned>(run.fewest_digits);
    const unsigned spread = static_cast<unsigned>(run.most_digits - run.fewest_digits);
    const int64_t first = run.first, second = run.second;
    const uint32_t most_j = run.most_j, common = run.common;
    const Divisor common_divisor = run.common_divisor;
    const bool shares_always = run.shares_always;
    const PrimeSet& others = run.others;
    const int drawing_bytes = run.drawing_bytes;
    char* p = *pos;
    char* room_end = *room;
    uint64_t lines = 0;
    for (;;) {
      if (((Load64(s) ^ head0) & mask0) | ((Load64(s + 8) ^ head1) & mask1)) break;
      const char* const js = s + j_at;
      unsigned j = DigitValue(js[0]);
      if (j > 9) break;
      unsigned n = 1;
      for (unsigned digit; n < 4 && (digit = DigitValue(js[n])) <= 9; ++n) j = j * 10 + digit;
      if (n - fewest > spread || (js[0] == '0' && n > 1)) break;
      if ((Load64(js + n) ^ tail) & tail_mask) break;
      const char* const next = js + n + tail_bytes;
      if (next > end || j > most_j) break;
      const int64_t d = first + second * j;
      if (static_cast<uint64_t>(d) > INT_MAX) break;
      const uint32_t ud = static_cast<uint32_t>(d);
      // L divides d only when d shares its primes (L of 1 has none: then
      // shares_always is set), and most results share none: L's divisor is
      // asked only then.
      const bool shares = shares_always || others.SharesFactorWith(ud);
      const char cls = ClassLetter(shares && common_divisor.Divides(ud), shares);
      if (cls != s[2]) break;
      if (kAnswers && ud >= kSmallDecimalLimit) break;

      if (room_end - p < static_cast<ptrdiff_t>(kMaxDrawingBytes)) {
        out.Commit(p);
        out.MarkWhole();
        p = out.Reserve(kMaxDrawingBytes);
        room_end = out.RoomEnd();
        if (out.Stopped()) break;
      }
      // j's four bytes: its digits as the line has them, spaces before.
      const uint32_t j_bytes = (Load32(js + n - 4) & kKeepLast[n]) | kSpacesFirst[n];
      char* const start = p;
      if constexpr (kAnswers) {
        const Answer a = ReducedAnswer(cls, ud, common);
        const SmallDecimal& rn = kSmallDecimals[a.numerator];
        const SmallDecimal& rd = kSmallDecimals[a.denominator];
        const int w3 = Max(rn.length, rd.length);
        std::memcpy(p, run.drawing, 16);
        std::memcpy(p + j_end - 4, &j_bytes, 4);
        p = SmallDrawing::AnswerColumn(p + drawing_bytes, rn, w3);
        p = run.bars[w3 - 1]->CopyTo(p);
        std::memcpy(p, run.drawing + 16, 16);
        p = SmallDrawing::AnswerColumn(p + drawing_bytes, rd, w3);
        std::memcpy(p, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", 16);
        p += 10;
      } else {
        std::memcpy(p, run.drawing, sizeof run.drawing);
        std::memcpy(p + j_end - 4, &j_bytes, 4);
        p += drawing_bytes;
      }
      if constexpr (kCrossCheck) CrossCheck(s, start, p, kAnswers);
      ++lines;
      s = next;
      if (s >= end) break;
    }
    *pos = p;
    *room = room_end;
    *drawn += lines;
    return s;
  }

  // Ends the process when the drawing at [start, end) of the line at s is
  // not what LineConverter draws for it.
  void CrossCheck(const char* s, const char* start, const char* end, bool answers) const {
    const char* const line_end = static_cast<const char*>(std::memchr(s, '\r', 32));
    const std::string line(s, static_cast<size_t>(line_end - s));
    StringSink sink;
    {
      TextWriter plain(sink);
      (void)LineConverter().Convert(plain, answers, line.c_str());
    }
    if (sink.bytes != std::string_view(start, static_cast<size_t>(end - start))) {
      std::fprintf(stderr, "converter: the run's drawing differs from the plain one for %s\n", line.c_str());
      std::abort();
    }
  }

  // The facts of g and i, from the cache when the pair was seen before.
  const PairFacts& Pair(int g, int i) {
    CachedPair& slot = pairs_[static_cast<size_t>(i) % kPairSlots];
    if (slot.g != g || slot.i != i) {
      if (g != primes_g_) {
        primes_of_g_ = PrimeList();
        AddPrimesOf(static_cast<uint32_t>(g), &primes_of_g_);
        primes_g_ = g;
      }
      slot.facts = DescribePair(g, i, primes_of_g_);
      slot.g = g;
      slot.i = i;
    }
    return slot.facts;
  }

  // Keeping the first n of 16 bytes but the class letter's, and the first n
  // of 8.
  static constexpr auto kHeadMasks = WordTable<Mask, 17>(
      [](size_t n, size_t k) -> unsigned char { return k < n && k != 2 ? 0xFF : 0; });
  static constexpr auto kTailMasks =
      WordTable<uint64_t, 9>([](size_t n, size_t k) -> unsigned char { return k < n ? 0xFF : 0; });
  // For j of n digits: keeping the last n of four bytes, and the spaces
  // before them.
  static constexpr auto kKeepLast = WordTable<uint32_t, 5>(
      [](size_t n, size_t k) -> unsigned char { return k + n >= 4 ? 0xFF : 0; });
  static constexpr auto kSpacesFirst = WordTable<uint32_t, 5>(
      [](size_t n, size_t k) -> unsigned char { return k + n < 4 ? ' ' : 0; });

  const SmallDrawing& small_;
  std::unique_ptr<CachedPair[]> pairs_;
  int primes_g_ = 0;
  PrimeList primes_of_g_;
  // The run's pattern, and room for the next one's, which a line that starts
  // no run leaves unused.
  Run runs_[2];
  const Run* run_ = nullptr;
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
  LineRuns runs(converter.small());
  char piece[100];
  uint64_t drawn = 0;
  uint64_t pieces = 0;
  in.SkipByteOrderMark();
  while (!out.Stopped()) {
    // The buffered lines the runs take, then one piece the ordinary way: a
    // line they leave, or the first of the next buffer.
    const std::string_view buffered = in.Buffered();
    uint64_t taken = 0;
    const char* const begin = buffered.data();
    const char* const end = begin + buffered.size();
    const char* const stopped = showAnswers != 0 ? runs.Convert<true>(out, begin, end, &taken)
                                                 : runs.Convert<false>(out, begin, end, &taken);
    in.Skip(static_cast<size_t>(stopped - begin));
    drawn += taken;
    pieces += taken;
    if (out.Stopped() || in.ReadPiece(piece, sizeof piece) == 0) break;
    if (piece[0] == '#') continue;
    drawn += static_cast<uint64_t>(converter.Convert(out, showAnswers, piece));
    ++pieces;
  }
  if (rejected != nullptr) *rejected = pieces - drawn;
}

}  // namespace vestro
