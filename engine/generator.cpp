#include "engine/generator.h"
#include "engine/generator_internals.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/denominator_pairs.h"
#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/line_pieces.h"
#include "engine/prime_set.h"
#include "engine/problem_line.h"
#include "engine/problem_runs.h"
#include "engine/text_piece.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

// Where the numbers written for each line (j, L/i * j, d) or each first
// fraction stand in the lines; the runs of pieces between them are prepared
// ahead, per pair or per first fraction.
constexpr size_t kCompactC = IndexOf(kCompactLine, LineField::kC);
constexpr size_t kCompactJ = IndexOf(kCompactLine, LineField::kJ);
constexpr size_t kFullJ = IndexOf(kFullLine, LineField::kJ);
constexpr size_t kFullFirst = IndexOf(kFullLine, LineField::kFirstScaled);
constexpr size_t kFullSecond = IndexOf(kFullLine, LineField::kSecondScaled);
constexpr size_t kFullResult = IndexOf(kFullLine, LineField::kResult);

// The pieces of a pair: a comma, a slash or "=" and a denominator or L.
using PairPiece = TextPiece<16>;
static_assert(MostGeneratedBytes(kCompactLine, kCompactJ + 1) + MostGeneratedBytes(kLineEnd) <=
              PairPiece::kCapacity);
static_assert(MostGeneratedBytes(kFullLine, kFullJ + 1, kFullFirst) <= PairPiece::kCapacity);
static_assert(MostGeneratedBytes(kFullLine, kFullFirst + 1, kFullSecond) <= PairPiece::kCapacity);
static_assert(MostGeneratedBytes(kFullLine, kFullSecond + 1, kFullResult) <= PairPiece::kCapacity);
static_assert(MostGeneratedBytes(kFullLine, kFullResult + 1) <= PairPiece::kCapacity);

// A denominator pair's data and the text pieces made from it, computed once
// per g.
struct PairInfo : PairData {
  bool wanted = false;  // a pair of the setting (DenominatorPairs::Describe)
  size_t raised_from = 0;  // FirstRaised for the last first fraction run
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
  using Piece = TextPiece<160>;

  // Out of line, as PreparePairs is: made once for a first fraction, the
  // heads would only crowd the line loops they are inlined into (2% more
  // instructions for the full lines).
  [[gnu::noinline]] void Make(char type, int c, int g, char op) {
    for (char cls = 'A'; cls <= 'C'; ++cls) {
      for (int raised = 0; raised < 2; ++raised) {
        Piece& head = piece[cls - 'A'][raised];
        head.Clear();
        PutPieces<kFullLine, 0, kFullJ>(
            head, {.type = type, .cls = cls, .op = op, .c = raised ? c + g : c, .g = g});
      }
    }
  }

  Piece piece[3][2];
  long made_for = -1;  // the first fraction they were made for
};
static_assert(MostGeneratedBytes(kFullLine, 0, kFullJ) <= FullLineHeads::Piece::kCapacity);

using MiddlePiece = TextPiece<32>;  // ",/,i,=,Lc/g,/,L,o,"
static_assert(MostGeneratedBytes(kFullLine, kFullJ + 1, kFullSecond) <= MiddlePiece::kCapacity);
// The start of a compact line up to the second numerator, "T,A,c,g,o,", for
// c as written and raised: the class letter is put over the 'A' line by
// line, at a place no number comes before. Made for one first fraction and
// pair type, when that type first occurs for it.
struct CompactLineHeads {
  using Piece = TextPiece<32>;

  [[gnu::noinline]] void Make(char type, int c, int g, char op) {
    for (int raised = 0; raised < 2; ++raised) {
      piece[raised].Clear();
      PutPieces<kCompactLine, 0, kCompactJ>(
          piece[raised], {.type = type, .cls = 'A', .op = op, .c = raised ? c + g : c, .g = g});
    }
  }

  Piece piece[2];
  long made_for = -1;  // the first fraction they were made for
};
static_assert(MostGeneratedBytes(kCompactLine, 0, kCompactJ) <= CompactLineHeads::Piece::kCapacity);
constexpr size_t kCompactClass = IndexOf(kCompactLine, LineField::kClassLetter);
constexpr size_t kCompactClassByte = FixedBytes(kCompactLine, 0, kCompactClass);
static_assert(MostGeneratedBytes(kCompactLine, 0, kCompactClass) == kCompactClassByte,
              "no number comes before the class letter");

// Room for one compact line, in the order the line loop stores it: the head,
// j and the tail, each piece copied whole and j given its four bytes; and for
// n of them one after another, each at most kCompactLineBytes long. The
// lines of a run are written kCompactLinesAtOnce at a time in one room.
constexpr size_t kCompactLineRoom =
    CompactLineHeads::Piece::kCapacity + 4 + PairPiece::kCapacity;
constexpr size_t kCompactLineBytes =
    MostGeneratedBytes(kCompactLine) + MostGeneratedBytes(kLineEnd);
constexpr size_t CompactLinesRoom(size_t n) { return (n - 1) * kCompactLineBytes + kCompactLineRoom; }
constexpr ptrdiff_t kCompactLinesAtOnce = 32;
static_assert(CompactLinesRoom(kCompactLinesAtOnce) <= TextWriter::kMinCapacity);

// Room for one full line composed from pieces, in the order WriteFullLine
// places them: head, j, middle, L*j/i, ",/,L,=,", d, ",/,L," and the end.
constexpr size_t kFullLineRoom =
    FullLineHeads::Piece::kCapacity + StoreRoom(kFullLine, kFullJ, kFullJ + 1) +
    MiddlePiece::kCapacity + StoreRoom(kFullLine, kFullSecond, kFullSecond + 1) +
    PairPiece::kCapacity + StoreRoom(kFullLine, kFullResult, kFullResult + 1) +
    PairPiece::kCapacity + kFullLineEndRoom;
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
  [[gnu::noinline]] bool PreparePairs(char op, int g) {
    bool any = false;
    for (int i = 2; i <= limits_.second_max; ++i) {
      PairInfo& pair = pairs_[i];
      pair.wanted = denominators_.Describe(g, i, &pair);
      if (!pair.wanted) continue;
      pair.raised_from = 0;
      any = true;
      const LineValues values{.op = op, .i = i, .common = pair.common};
      pair.tail.Clear();
      PutPieces<kCompactLine, kCompactJ + 1>(pair.tail, values);
      PutPieces<kLineEnd>(pair.tail, values);
      pair.then_first.Clear();
      PutPieces<kFullLine, kFullJ + 1, kFullFirst>(pair.then_first, values);
      pair.then_op.Clear();
      PutPieces<kFullLine, kFullFirst + 1, kFullSecond>(pair.then_op, values);
      pair.then_common.Clear();
      PutPieces<kFullLine, kFullSecond + 1, kFullResult>(pair.then_common, values);
      pair.over_common.Clear();
      PutPieces<kFullLine, kFullResult + 1>(pair.over_common, values);
    }
    return any;
  }

  // One loop for each line form, so that the form costs no test per line.
  template <bool kCompact>
  void RunFirstFraction(char op, int c, int g) {
    // Full lines: per second denominator ",/,i,=,Lc/g,/,L,o," (also for c
    // raised). The heads of both forms are made as pair types occur.
    MiddlePiece middle[2];
    ++first_fraction_;

    for (int i = 2; i <= limits_.second_max; ++i) {
      PairInfo& pair = pairs_[i];
      if (!pair.wanted) continue;
      if (out_.Stopped()) return;
      const auto [numerators, count] = second_numerators_.For(i);
      const int first_scaled = pair.first_scale * c;
      const int raised_scaled = pair.first_scale * (c + g);
      FullLineHeads& heads = heads_[pair.type - 'a'];
      CompactLineHeads& compact_heads = compact_heads_[pair.type - 'a'];
      if constexpr (kCompact) {
        if (compact_heads.made_for != first_fraction_) {
          compact_heads.Make(pair.type, c, g, op);
          compact_heads.made_for = first_fraction_;
        }
      } else {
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

      pair.raised_from = FirstRaised(op, c, g, i, numerators, count, pair.raised_from);
      const NumeratorRuns runs = RunsOf(c, g, numerators, count, pair.raised_from);
      if (pair.primes.Empty()) {
        RunSecondFractions<kCompact, false>(op, pair, runs, compact_heads, heads, middle);
      } else {
        RunSecondFractions<kCompact, true>(op, pair, runs, compact_heads, heads, middle);
      }
    }
  }

  // The pieces of the lines of one first fraction, one second denominator
  // and one form of the first numerator (as written, or raised to c + g).
  struct RunPieces {
    const CompactLineHeads::Piece* compact_head;  // "T,A,c,g,o," for compact lines
    const FullLineHeads::Piece* head[3];  // by class, for full lines
    const MiddlePiece* middle;            // ",/,i,=,first,/,L,o," for full lines
  };

  // The lines of one first fraction and one second denominator, one for each
  // numerator j, in its two runs (RunsOf), each with its pieces fixed.
  template <bool kCompact, bool kMayReduce>
  void RunSecondFractions(char op, const PairInfo& pair, const NumeratorRuns& runs,
                          const CompactLineHeads& compact_heads, const FullLineHeads& heads,
                          const MiddlePiece (&middle)[2]) {
    WriteLines<kCompact, kMayReduce>(
        op, pair, runs.run[0],
        {&compact_heads.piece[0], {&heads.piece[0][0], &heads.piece[1][0], &heads.piece[2][0]},
         &middle[0]});
    if (runs.run[1].Empty()) return;
    WriteLines<kCompact, kMayReduce>(
        op, pair, runs.run[1],
        {&compact_heads.piece[1], {&heads.piece[0][1], &heads.piece[1][1], &heads.piece[2][1]},
         &middle[1]});
  }

  // The lines of one run, inlined into the loop over the runs: a call for
  // each run cost the full lines 2% more instructions. What the loop reads
  // is copied into locals first (see ForEachProblem). Without kMayReduce (no
  // prime can divide a result numerator, as for coprime denominators) every
  // line is of class 'A', and the loop has no class to decide.
  template <bool kCompact, bool kMayReduce>
  [[gnu::always_inline]] void WriteLines(char op, const PairInfo& pair, const NumeratorRun& run,
                                         const RunPieces& pieces) {
    if constexpr (kCompact) {
      WriteCompactLines<kMayReduce>(op, pair, run, *pieces.compact_head);
    } else {
      const MiddlePiece& middle = *pieces.middle;
      LineComposer lines(out_, kFullLineRoom);
      ForEachProblem<kMayReduce>(op, pair, run, limits_.options, [&](int j, int second, int d,
                                                                      char cls) {
        LineCursor line{lines.Begin()};
        WriteFullLine(line, pair, cls, *pieces.head[cls - 'A'], j, middle, second, d);
        lines.End(line.p);
      });
    }
  }

  // The compact lines of one run, a stretch of kCompactLinesAtOnce
  // numerators at a time in room made for all of its lines at once, so that
  // a line costs no test of the room. Each line is the head with the class
  // letter put over its 'A', then j (every second numerator is below i, so
  // of at most four digits, and its text is one fixed store from the table),
  // then the tail.
  template <bool kMayReduce>
  [[gnu::always_inline]] void WriteCompactLines(char op, const PairInfo& pair,
                                                const NumeratorRun& run,
                                                const CompactLineHeads::Piece& head_piece) {
    static_assert(kLimitHigh < kSmallDecimalLimit);
    const PairPiece tail = pair.tail;
    const CompactLineHeads::Piece head = head_piece;
    LineComposer lines(out_, kCompactLineRoom);
    for (const uint16_t* from = run.begin; from < run.end; from += kCompactLinesAtOnce) {
      const NumeratorRun stretch{from, run.end - from > kCompactLinesAtOnce ? from + kCompactLinesAtOnce : run.end,
                                 run.first};
      char* p = lines.BeginLines(CompactLinesRoom(static_cast<size_t>(stretch.end - stretch.begin)));
      ForEachProblem<kMayReduce>(op, pair, stretch, limits_.options, [&](int j, int, int, char cls) {
        const SmallDecimal& j_text = kSmallDecimals[static_cast<unsigned>(j)];
        char* const start = p;
        p = head.CopyTo(start);
        start[kCompactClassByte] = cls;
        std::memcpy(p, j_text.text, 4);
        p = tail.CopyTo(p + j_text.length);
      });
      lines.End(p);
    }
  }

  // The full line of a problem, composed in place from its pieces:
  // head, j, middle, L*j/i, ",/,L,=,", d, ",/,L," and the end of its class.
  static void WriteFullLine(LineCursor& line, const PairInfo& pair, char cls,
                            const FullLineHeads::Piece& head, int j, const MiddlePiece& middle,
                            int second, int d) {
    line.p = head.CopyTo(line.p);
    line.AppendDecimal(j);
    line.p = middle.CopyTo(line.p);
    line.AppendDecimal(second);
    line.p = pair.then_common.CopyTo(line.p);
    line.AppendDecimal(d);
    line.p = pair.over_common.CopyTo(line.p);
    LineValues end{.cls = cls};
    const uint32_t ud = static_cast<uint32_t>(d), ul = static_cast<uint32_t>(pair.common);
    if (cls == 'C') {
      end.whole = static_cast<int>(ud / ul);
    } else if (cls == 'B') {
      const uint32_t gcd = BinaryGcd(ud, ul);
      end.reduced_result = static_cast<int>(ud / gcd);
      end.reduced_common = static_cast<int>(ul / gcd);
    }
    PutFullLineEnd(line, end);
  }

  TextWriter& out_;
  const ProblemLimits limits_;
  const bool compact_;
  FullLineHeads heads_[4];  // by pair type
  CompactLineHeads compact_heads_[4];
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
