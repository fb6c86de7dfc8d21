#include "engine/generator.h"
#include "engine/generator_internals.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/decimal.h"
#include "engine/denominator_pairs.h"
#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/prime_set.h"
#include "engine/problem_line.h"
#include "engine/text_piece.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

// The widest numbers of a generated line: a denominator or L has at most
// four digits (every limit is at most kLimitHigh); a raised first numerator
// c + g, the numerators over L and d stay below 2 * kLimitHigh: five.
constexpr size_t kDenominatorDigits = 4;
constexpr size_t kNumeratorDigits = 5;
static_assert(kLimitHigh < 10000 && 2 * kLimitHigh < 100000);

// The pieces of a pair: a comma, a slash or "=" and a denominator or L.
using PairPiece = TextPiece<16>;
static_assert(1 + kDenominatorDigits + 2 <= PairPiece::kCapacity);  // ",i\r\n"
static_assert(3 + kDenominatorDigits + 3 <= PairPiece::kCapacity);  // ",/,L,o,"

// A denominator pair's data and the text pieces made from it, computed once
// per g.
struct PairInfo : PairData {
  bool wanted = false;  // a pair of the setting (DenominatorPairs::Describe)
  PairPiece tail;       // ",i\r\n" of a compact line
  // For full lines: ",/,i,=," and ",/,L,o," around the first numerator
  // over L, ",/,L,=," after the second numerator and ",/,L," after the
  // result numerator.
  PairPiece then_first;
  PairPiece then_op;
  PairPiece then_common;
  PairPiece over_common;
};

// The start of a full line up to the second numerator, "Type label,Class
// label,c,/,g,o,", for each class and for c as written or raised. Made for
// one first fraction and pair type, when that type first occurs for it.
struct FullLineHeads {
  using Piece = TextPiece<160>;  // longest label pair (129 bytes) and the fraction

  void Make(char type, int c, int g, char op) {
    for (char cls = 'A'; cls <= 'C'; ++cls) {
      for (int raised = 0; raised < 2; ++raised) {
        Piece& head = piece[cls - 'A'][raised];
        head.Clear();
        head.Append(Sjis(TypeLabel(type))).Append(',').Append(Sjis(ClassLabel(cls, type))).Append(',');
        head.AppendDecimal(raised ? c + g : c).Append(",/,").AppendDecimal(g).Append(',').Append(op).Append(',');
      }
    }
  }

  Piece piece[3][2];
  long made_for = -1;  // the first fraction they were made for
};

using MiddlePiece = TextPiece<32>;  // ",/,i,=,Lc/g,/,L,o,"
static_assert(2 * (3 + kDenominatorDigits + 3) + kNumeratorDigits <= MiddlePiece::kCapacity);
using CompactPrefix = TextPiece<32>;  // "c,g,o,"
static_assert(kNumeratorDigits + 1 + kDenominatorDigits + 3 <= CompactPrefix::kCapacity);

// Room for one compact line: "T,R,", the prefix, j and the tail piece, each
// piece copied whole and each number given its widest store.
constexpr size_t kCompactLineRoom =
    4 + CompactPrefix::kCapacity + kMaxDecimalBytes + PairPiece::kCapacity;

// The end of a full line after ",/,L,": for class B, the longest,
// "=,d/G,/,L/G" and the line end.
constexpr size_t kFullLineTailRoom = 2 + kMaxDecimalBytes + 3 + kMaxDecimalBytes + 2;

// Room for one full line composed from pieces, in the order WriteFullLine
// places them: head, j, middle, L*j/i, ",/,L,=,", d, ",/,L," and the tail.
constexpr size_t kFullLineRoom = FullLineHeads::Piece::kCapacity + kMaxDecimalBytes +
                                 MiddlePiece::kCapacity + kMaxDecimalBytes +
                                 PairPiece::kCapacity + kMaxDecimalBytes +
                                 PairPiece::kCapacity + kFullLineTailRoom;
static_assert(kFullLineRoom <= TextWriter::kMinCapacity, "a line must fit one reservation");
static_assert(kCompactLineRoom <= TextWriter::kMinCapacity, "a line must fit one reservation");

class Enumerator {
 public:
  Enumerator(TextWriter& out, const ProblemLimits& limits, bool compact, size_t cacheBudget)
      : out_(out),
        limits_(limits),
        compact_(compact),
        denominators_(limits),
        second_numerators_(std::max(limits.second_max, 1), denominators_.spf(), cacheBudget),
        pairs_(static_cast<size_t>(std::max(limits.second_max, 1)) + 1) {}

  void Run() {
    const GenOptions reduce = limits_.options & (GEN_REDUCE_NEEDED | GEN_REDUCE_NOT_NEEDED);
    if (reduce == 0) return;
    if (limits_.options & GEN_ADD) RunOperation('+');
    if ((limits_.options & GEN_SUB) && !out_.Stopped()) RunOperation('-');
  }

 private:
  void RunOperation(char op) {
    for (int g = 2; g <= limits_.first_max; ++g) {
      if (!denominators_.Admissible(g)) continue;
      if (!PreparePairs(op, g)) continue;
      first_numerators_.clear();
      AppendCoprimeNumerators(g, denominators_.spf(), marks_, first_numerators_);
      for (const uint16_t c : first_numerators_) {
        if (out_.Stopped()) return;
        if (compact_) {
          RunFirstFraction<true>(op, c, g);
        } else {
          RunFirstFraction<false>(op, c, g);
        }
      }
    }
  }

  // Fills pairs_ for this g; false when no i pairs with it at all.
  bool PreparePairs(char op, int g) {
    bool any = false;
    for (int i = 2; i <= limits_.second_max; ++i) {
      PairInfo& pair = pairs_[i];
      pair.wanted = denominators_.Describe(g, i, &pair);
      if (!pair.wanted) continue;
      any = true;
      const int common = pair.common;
      pair.tail.Clear();
      pair.tail.Append(',').AppendDecimal(i).Append("\r\n");
      pair.then_first.Clear();
      pair.then_first.Append(",/,").AppendDecimal(i).Append(",=,");
      pair.then_op.Clear();
      pair.then_op.Append(",/,").AppendDecimal(common).Append(',').Append(op).Append(',');
      pair.then_common.Clear();
      pair.then_common.Append(",/,").AppendDecimal(common).Append(",=,");
      pair.over_common.Clear();
      pair.over_common.Append(",/,").AppendDecimal(common).Append(',');
    }
    return any;
  }

  // One loop for each line form, so that the form costs no test per line.
  template <bool kCompact>
  void RunFirstFraction(char op, int c, int g) {
    // Compact lines: "c,g,o," of the first fraction as written and raised.
    CompactPrefix prefix[2];
    if constexpr (kCompact) {
      for (int raised = 0; raised < 2; ++raised) {
        prefix[raised].AppendDecimal(raised ? c + g : c).Append(',').AppendDecimal(g).Append(',');
        prefix[raised].Append(op).Append(',');
      }
    }
    // Full lines: per second denominator ",/,i,=,Lc/g,/,L,o," (also for c
    // raised); the heads are made as pair types occur.
    MiddlePiece middle[2];
    ++first_fraction_;

    for (int i = 2; i <= limits_.second_max; ++i) {
      const PairInfo& pair = pairs_[i];
      if (!pair.wanted) continue;
      if (out_.Stopped()) return;
      const auto [numerators, count] = second_numerators_.For(i);
      // Raised: the j with c * i < j * g, i.e. j > c * i / g.
      const int raise_above = c * i / g;
      const int first_scaled = pair.first_scale * c;
      const int raised_scaled = pair.first_scale * (c + g);
      FullLineHeads& heads = heads_[pair.type - 'a'];
      if constexpr (!kCompact) {
        if (heads.made_for != first_fraction_) {
          heads.Make(pair.type, c, g, op);
          heads.made_for = first_fraction_;
        }
        for (int raised = 0; raised < (op == '-' ? 2 : 1); ++raised) {
          middle[raised].Clear();
          middle[raised].Append(pair.then_first).AppendDecimal(raised ? raised_scaled : first_scaled);
          middle[raised].Append(pair.then_op);
        }
      }

      if (pair.primes.Empty()) {
        RunSecondFractions<kCompact, false>(op, pair, numerators, count, raise_above, first_scaled,
                                            raised_scaled, prefix, heads, middle);
      } else {
        RunSecondFractions<kCompact, true>(op, pair, numerators, count, raise_above, first_scaled,
                                           raised_scaled, prefix, heads, middle);
      }
    }
  }

  // What the lines of one first fraction, one second denominator and one
  // form of the first numerator (as written, or raised to c + g) share.
  struct LineRun {
    const uint16_t* begin;  // the second numerators j of these lines
    const uint16_t* end;
    int first;              // (L/g) * c, c as written or raised
    const CompactPrefix* prefix;          // "c,g,o," for compact lines
    const FullLineHeads::Piece* head[3];  // by class, for full lines
    const MiddlePiece* middle;            // ",/,i,=,first,/,L,o," for full lines
  };

  // The lines of one first fraction and one second denominator, one for each
  // numerator j, in two runs: in a subtraction the first numerator is
  // raised to c + g for every j with c * i < j * g (the numerators ascend, so
  // these come last), and each run then has its pieces fixed.
  template <bool kCompact, bool kMayReduce>
  void RunSecondFractions(char op, const PairInfo& pair, const uint16_t* numerators, size_t count,
                          int raise_above, int first_scaled, int raised_scaled,
                          const CompactPrefix (&prefix)[2], const FullLineHeads& heads,
                          const MiddlePiece (&middle)[2]) {
    const uint16_t* const end = numerators + count;
    const uint16_t* const split = op == '-' ? std::upper_bound(numerators, end, raise_above) : end;
    WriteLines<kCompact, kMayReduce>(
        op, pair,
        {numerators, split, first_scaled, &prefix[0],
         {&heads.piece[0][0], &heads.piece[1][0], &heads.piece[2][0]}, &middle[0]});
    if (split == end) return;
    WriteLines<kCompact, kMayReduce>(
        op, pair,
        {split, end, raised_scaled, &prefix[1],
         {&heads.piece[0][1], &heads.piece[1][1], &heads.piece[2][1]}, &middle[1]});
  }

  // The lines of one run. What the loop reads is copied into locals first:
  // the bytes it stores could alias any memory as far as the compiler
  // knows, so values read through references would be loaded again for
  // every line. Without kMayReduce (no prime can divide a result numerator,
  // as for coprime denominators) every line is of class 'A', and the loop
  // has no class to decide.
  template <bool kCompact, bool kMayReduce>
  void WriteLines(char op, const PairInfo& pair, const LineRun& run) {
    const bool want_reduced = limits_.options & GEN_REDUCE_NEEDED;
    const bool want_irreducible = limits_.options & GEN_REDUCE_NOT_NEEDED;
    if (!kMayReduce && !want_irreducible) return;
    const PrimeSet primes = pair.primes;
    const Divisor common_divisor = pair.common_divisor;
    const int second_scale = pair.second_scale;
    const int signed_scale = op == '+' ? second_scale : -second_scale;
    const int first = run.first;
    const char type = pair.type;
    const PairPiece tail = pair.tail;
    const CompactPrefix& prefix = *run.prefix;
    const MiddlePiece& middle = *run.middle;
    LineComposer lines(out_, kCompact ? kCompactLineRoom : kFullLineRoom);

    for (const uint16_t* next = run.begin; next != run.end; ++next) {
      const int j = *next;
      const int second = second_scale * j;
      const int d = first + signed_scale * j;
      const uint32_t ud = static_cast<uint32_t>(d);
      // 'A' coprime to L, 'B' sharing a prime with it, 'C' a multiple of it.
      char cls = 'A';
      if constexpr (kMayReduce) {
        cls = ResultClass(primes, common_divisor, ud);
        if (cls == 'A' ? !want_irreducible : !want_reduced) continue;
      }

      char* p = lines.Begin();
      if constexpr (kCompact) {
        p[0] = type;
        p[1] = ',';
        p[2] = cls;
        p[3] = ',';
        p = tail.CopyTo(FormatDecimal(prefix.CopyTo(p + 4), j));
      } else {
        p = WriteFullLine(p, pair, cls, *run.head[cls - 'A'], j, middle, second, d);
      }
      lines.End(p);
    }
  }

  // The full line of a problem, composed in place from its pieces:
  // head, j, middle, L*j/i, ",/,L,=,", d, ",/,L," and the tail of its class
  // ("=,d/L", "=,d/G,/,L/G" or nothing).
  static char* WriteFullLine(char* p, const PairInfo& pair, char cls,
                             const FullLineHeads::Piece& head, int j, const MiddlePiece& middle,
                             int second, int d) {
    p = FormatDecimal(head.CopyTo(p), j);
    p = FormatDecimal(middle.CopyTo(p), second);
    p = FormatDecimal(pair.then_common.CopyTo(p), d);
    p = pair.over_common.CopyTo(p);
    if (cls != 'A') {
      *p++ = '=';
      *p++ = ',';
      const uint32_t ud = static_cast<uint32_t>(d), ul = static_cast<uint32_t>(pair.common);
      if (cls == 'C') {
        p = FormatDecimal(p, static_cast<int>(ud / ul));
      } else {
        const uint32_t gcd = BinaryGcd(ud, ul);
        p = FormatDecimal(p, static_cast<int>(ud / gcd));
        std::memcpy(p, ",/,", 3);
        p = FormatDecimal(p + 3, static_cast<int>(ul / gcd));
      }
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
  }

  TextWriter& out_;
  const ProblemLimits limits_;
  const bool compact_;
  FullLineHeads heads_[4];  // by pair type
  long first_fraction_ = 0;  // counts the first fractions run
  const DenominatorPairs denominators_;
  SecondNumerators second_numerators_;
  std::vector<PairInfo> pairs_;
  std::vector<uint16_t> first_numerators_;
  std::vector<uint8_t> marks_;
};

std::string FormatRangeMessage(JpText text) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, std::string(Utf8(text)).c_str(), kLimitLow, kLimitHigh);
  return buffer;
}

}  // namespace

std::string_view RangeMessage(RefusedLimit which) {
  static const std::string prime = FormatRangeMessage(JpText::kPrimeLimitRange);
  static const std::string common = FormatRangeMessage(JpText::kCommonDenomRange);
  return which == RefusedLimit::kPrimeLimit ? prime : common;
}

namespace {

void WriteToStdout(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

StandardOutputWriter g_pfnStandardOutput = WriteToStdout;

}  // namespace

void PrintRangeMessage(RefusedLimit which) { g_pfnStandardOutput(RangeMessage(which)); }

StandardOutputWriter SetStandardOutputWriter(StandardOutputWriter writer) {
  const StandardOutputWriter previous = g_pfnStandardOutput;
  g_pfnStandardOutput = writer != nullptr ? writer : WriteToStdout;
  return previous;
}

int GenerateProblems(TextWriter& stream, int denom1Max, int denom2Max, GenOptions options,
                     int primeLimit, int commonDenomMax, int compact) {
  return GenerateProblemsWithCacheBudget(stream, denom1Max, denom2Max, options, primeLimit,
                                         commonDenomMax, compact, SecondNumerators::kCacheBudget);
}

int GenerateProblemsWithCacheBudget(TextWriter& stream, int denom1Max, int denom2Max,
                                    GenOptions options, int primeLimit, int commonDenomMax,
                                    int compact, size_t cacheBudget) {
  const auto refuse = [](RefusedLimit which) {
    PrintRangeMessage(which);
    return 0;
  };
  const LimitCheck check = CheckLimits(denom1Max, denom2Max, options, primeLimit, commonDenomMax);
  if (!check.accepted) return refuse(check.refused);
  assert(denom1Max <= kLimitHigh && denom2Max <= kLimitHigh);
  if (check.limits.first_max < 2 || check.limits.second_max < 2) return 1;
  Enumerator(stream, check.limits, compact != 0, cacheBudget).Run();
  return 1;
}

}  // namespace vestro
