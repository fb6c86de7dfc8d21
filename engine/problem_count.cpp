#include "engine/problem_count.h"

#include <algorithm>
#include <array>

#include "engine/decimal.h"
#include "engine/denominator_pairs.h"
#include "engine/integer_helpers.h"
#include "engine/japanese_texts.h"
#include "engine/line_pieces.h"
#include "engine/problem_line.h"
#include "engine/problem_runs.h"

namespace vestro {
namespace {

// Decimal digits of a number, as "%d" prints it.
int Digits(uint32_t x) {
  return x < kSmallDecimalLimit ? kSmallDecimals[x].length : CountDigits(x);
}

// Bytes of a full line's two labels, by type and class.
static_assert(Occurrences(kFullLine, LineField::kTypeLabel) == 1 &&
              Occurrences(kFullLine, LineField::kClassLabel) == 1);
struct LabelSizes {
  int bytes[4][3];
  LabelSizes() {
    for (char type = 'a'; type <= 'd'; ++type) {
      for (char cls = 'A'; cls <= 'C'; ++cls) {
        bytes[type - 'a'][cls - 'A'] =
            static_cast<int>(Sjis(TypeLabel(type)).size() + Sjis(ClassLabel(cls, type)).size());
      }
    }
  }
};

int LabelBytes(char type, char cls) {
  static const LabelSizes sizes;
  return sizes.bytes[type - 'a'][cls - 'A'];
}

bool ClassWanted(GenOptions options, char cls) {
  return options & (cls == 'A' ? GEN_REDUCE_NOT_NEEDED : GEN_REDUCE_NEEDED);
}

// The operations of the options, addition first.
int WantedOps(GenOptions options, char (&ops)[2]) {
  int count = 0;
  if (options & GEN_ADD) ops[count++] = '+';
  if (options & GEN_SUB) ops[count++] = '-';
  return count;
}

// Bytes of a compact and of a full line, line end included, without the
// parts that vary from line to line: the separators, letters and operators,
// the labels not included. The sums below add the digits of each number the
// lines hold, L as often as a full line has it.
constexpr int kCompactPunctuation = FixedBytes(kCompactLine) + FixedBytes(kLineEnd);
constexpr int kFullPunctuation = FixedBytes(kFullLine) + FixedBytes(kLineEnd);
constexpr int kCommonsPerFullLine = Occurrences(kFullLine, LineField::kCommon);
static_assert([] {
  using enum LineField;
  return NumbersAre(kCompactLine, {kC, kG, kJ, kI}) &&
         NumbersAre(kFullLine, {kC, kG, kJ, kI, kFirstScaled, kSecondScaled, kCommon, kCommon,
                                kCommon, kResult}) &&
         NumbersAre(kWholeTail, {kWhole}) &&
         NumbersAre(kReducedTail, {kReducedResult, kReducedCommon});
}());

// Sums the byte sizes of a setting's lines, pair by pair and, inside a pair,
// run by run: the lines of one first numerator (as written, or raised)
// against the ascending second numerators.
class ByteCounter {
 public:
  ByteCounter(const DenominatorPairs& pairs, bool compact)
      : options_(pairs.limits().options),
        compact_(compact),
        seconds_limit_(std::max(pairs.limits().second_max, 1)),
        pairs_(pairs),
        seconds_(seconds_limit_, pairs_.spf()) {}

  uint64_t bytes() const { return bytes_; }

  // Adds the bytes of the lines of one pair of the setting.
  void CountPair(int g, int i, const PairData& pair) {
    const bool want_a = options_ & GEN_REDUCE_NOT_NEEDED;
    const bool want_reduced = options_ & GEN_REDUCE_NEEDED;
    const bool may_reduce = !pair.primes.Empty();
    if (!may_reduce && !want_a) return;
    if (g != firsts_for_) PrepareFirsts(g);
    const auto [js, n] = seconds_.For(i);
    // Lines are looked at one by one only where their class decides whether
    // they are written or how long they are.
    const bool walk = may_reduce && (!compact_ || !(want_a && want_reduced));
    PairRuns run{g, i, pair, js, n};
    if (!walk) run.FindDigitSteps(JSteps(i, js, n), compact_);
    char ops[2];
    const int op_count = WantedOps(options_, ops);
    if (compact_ && !walk) return CountCompactPair(run, ops, op_count);
    for (int k = 0; k < op_count; ++k) {
      const char op = ops[k];
      size_t split = 0;
      for (const uint16_t c : firsts_) {
        // The runs RunsOf gives, by place: c as written against js before
        // the split, raised against the rest.
        split = FirstRaised(op, c, g, i, js, n, split);
        for (int raised = 0; raised < 2; ++raised) {
          const size_t from = raised ? split : 0, to = raised ? n : split;
          if (from == to) continue;
          const int first = raised ? c + g : c;
          bytes_ += walk ? run.Walk(op, first, from, to, options_, compact_)
                         : run.Sum(op, first, from, to, compact_);
        }
      }
    }
  }

 private:
  // Where the numerators js[0 .. n) coprime to i reach 10, 100, 1000 and
  // 10000: found once for each i, which pairs with many g.
  const std::array<uint16_t, 4>& JSteps(int i, const uint16_t* js, size_t n) {
    if (j_steps_.empty()) j_steps_.resize(seconds_limit_ + 1, {0, 0, 0, 0});
    std::array<uint16_t, 4>& steps = j_steps_[i];
    if (steps[3] == 0) {  // not yet found: every i has numerators below 10000
      for (int k = 0, power = 10; k < 4; ++k, power *= 10) {
        steps[k] = static_cast<uint16_t>(std::lower_bound(js, js + n, power) - js);
      }
    }
    return steps;
  }

  // The first numerators of g and their digit sums, as written and raised.
  void PrepareFirsts(int g) {
    firsts_.clear();
    AppendCoprimeNumerators(g, pairs_.spf(), marks_, firsts_);
    firsts_for_ = g;
    first_digits_ = 0;
    raised_digits_ = 0;
    longer_raised_.clear();
    for (const uint16_t c : firsts_) {
      const int digits = Digits(c), raised = Digits(static_cast<uint32_t>(c + g));
      first_digits_ += static_cast<uint64_t>(digits);
      raised_digits_ += static_cast<uint64_t>(raised);
      if (raised > digits) longer_raised_.push_back({c, static_cast<uint16_t>(raised - digits)});
    }
  }

  struct PairRuns;

  // The compact lines of a pair whose lines are all written, in closed form:
  // a line's length depends on its class through nothing, so only the
  // digits of its numbers count, and in a subtraction only where a first
  // numerator and its raised form differ in length does the split between
  // them matter.
  void CountCompactPair(const PairRuns& run, const char (&ops)[2], int op_count) {
    const uint64_t firsts = firsts_.size(), n = run.n;
    const uint64_t fixed = kCompactPunctuation + Digits(static_cast<uint32_t>(run.g)) +
                           Digits(static_cast<uint32_t>(run.i));
    const uint64_t j_digits = PairRuns::DigitSum(run.j_steps, 0, run.n);
    for (int k = 0; k < op_count; ++k) {
      bytes_ += firsts * (n * fixed + j_digits);
      if (ops[k] == '+') {
        bytes_ += n * first_digits_;
        continue;
      }
      // Each j before the raised ones has c as written, which may be
      // shorter.
      bytes_ += n * raised_digits_;
      size_t split = 0;
      uint64_t shorter_bytes = 0;
      for (const auto& [c, shorter] : longer_raised_) {
        split = FirstRaised('-', c, run.g, run.i, run.js, run.n, split);
        shorter_bytes += split * shorter;
      }
      bytes_ -= shorter_bytes;
    }
  }

  // One pair's second numerators js[0 .. n) and what the sums need of them.
  struct PairRuns {
    int g, i;
    const PairData& pair;
    const uint16_t* js;
    size_t n;
    // Where js reaches 10, 100, 1000 and 10000, and where L/i * j does.
    size_t j_steps[4] = {};
    size_t scaled_steps[4] = {};

    // j_steps as JSteps gives them; scaled_steps only for full lines.
    void FindDigitSteps(const std::array<uint16_t, 4>& steps, bool compact) {
      for (int k = 0, power = 10; k < 4; ++k, power *= 10) {
        j_steps[k] = steps[k];
        if (compact) continue;
        const int least = (power + pair.second_scale - 1) / pair.second_scale;
        scaled_steps[k] = static_cast<size_t>(std::lower_bound(js, js + n, least) - js);
      }
    }

    // Sum of the digit counts of the numbers of a run that grow with the
    // index, from where they reach each power of ten.
    static uint64_t DigitSum(const size_t (&steps)[4], size_t from, size_t to) {
      uint64_t sum = to - from;
      for (const size_t step : steps) sum += to - std::clamp(step, from, to);
      return sum;
    }

    // Sum of the digit counts of the result numerators d = first * L/g +-
    // L/i * j of js[from .. to): d grows with j in an addition and falls in
    // a subtraction, so each power of ten is passed at one place.
    uint64_t ResultDigitSum(char op, int scaled_first, size_t from, size_t to) const {
      const int s = pair.second_scale;
      const uint16_t* begin = js + from;
      const uint16_t* end = js + to;
      uint64_t sum = to - from;
      for (int power = 10; power <= 100000; power *= 10) {
        if (op == '+') {
          if (scaled_first + s * end[-1] < power) break;
          const int least = power <= scaled_first ? 0 : (power - scaled_first + s - 1) / s;
          sum += static_cast<uint64_t>(end - std::lower_bound(begin, end, least));
        } else {
          if (scaled_first - s * begin[0] < power) break;
          const int most = (scaled_first - power) / s;
          sum += static_cast<uint64_t>(std::upper_bound(begin, end, most) - begin);
        }
      }
      return sum;
    }

    // The bytes of a run whose lines are all written and all alike but for
    // their digits: every line of the pair's class 'A' (full lines), or
    // compact lines of any class.
    uint64_t Sum(char op, int first, size_t from, size_t to, bool compact) const {
      const uint64_t lines = to - from;
      const int fixed = Digits(static_cast<uint32_t>(first)) + Digits(static_cast<uint32_t>(g)) +
                        Digits(static_cast<uint32_t>(i));
      const uint64_t j_digits = DigitSum(j_steps, from, to);
      if (compact) return lines * (kCompactPunctuation + fixed) + j_digits;
      const int scaled_first = pair.first_scale * first;
      const int per_line = kFullPunctuation + LabelBytes(pair.type, 'A') + fixed +
                           Digits(static_cast<uint32_t>(scaled_first)) +
                           kCommonsPerFullLine * Digits(static_cast<uint32_t>(pair.common));
      return lines * per_line + j_digits + DigitSum(scaled_steps, from, to) +
             ResultDigitSum(op, scaled_first, from, to);
    }

    // The bytes of a run line by line, each line's class deciding whether
    // it is written and what its full form ends in.
    uint64_t Walk(char op, int first, size_t from, size_t to, GenOptions options,
                  bool compact) const {
      const int fixed = Digits(static_cast<uint32_t>(first)) + Digits(static_cast<uint32_t>(g)) +
                        Digits(static_cast<uint32_t>(i));
      const int scaled_first = pair.first_scale * first;
      const uint32_t common = static_cast<uint32_t>(pair.common);
      const int base = compact ? kCompactPunctuation + fixed
                               : kFullPunctuation + fixed +
                                     Digits(static_cast<uint32_t>(scaled_first)) +
                                     kCommonsPerFullLine * Digits(common);
      int label[3];
      for (char cls = 'A'; cls <= 'C'; ++cls) label[cls - 'A'] = LabelBytes(pair.type, cls);
      uint64_t sum = 0;
      const NumeratorRun run{js + from, js + to, first};
      ForEachProblem<true>(op, pair, run, options, [&](int j, int second, int result, char cls) {
        const uint32_t d = static_cast<uint32_t>(result);
        sum += base + Digits(static_cast<uint32_t>(j));
        if (compact) return;
        sum += label[cls - 'A'] + Digits(static_cast<uint32_t>(second)) + Digits(d);
        if (cls == 'C') {
          sum += FixedBytes(kWholeTail) + Digits(d / common);
        } else if (cls == 'B') {
          const uint32_t gcd = BinaryGcd(d, common);
          sum += FixedBytes(kReducedTail) + Digits(d / gcd) + Digits(common / gcd);
        }
      });
      return sum;
    }
  };

  const GenOptions options_;
  const bool compact_;
  const int seconds_limit_;
  std::vector<std::array<uint16_t, 4>> j_steps_;  // by i, see JSteps
  const DenominatorPairs& pairs_;
  SecondNumerators seconds_;
  std::vector<uint16_t> firsts_;
  int firsts_for_ = 0;
  uint64_t first_digits_ = 0;          // sum of the digits of the first numerators
  uint64_t raised_digits_ = 0;         // of c + g for each of them
  // The c whose c + g has more digits, and how many more.
  std::vector<std::pair<uint16_t, uint16_t>> longer_raised_;
  std::vector<uint8_t> marks_;
  uint64_t bytes_ = 0;
};

}  // namespace

uint64_t ProblemCounts::Total() const {
  uint64_t total = 0;
  for (const auto& by_type : n) {
    for (const auto& by_class : by_type) {
      for (const uint64_t count : by_class) total += count;
    }
  }
  return total;
}

PairCounts CountPairProblems(int g, int i, const PairData& pair,
                             const DenominatorPairs& denominators) {
  const uint64_t seconds = static_cast<uint64_t>(denominators.Totient(i));
  uint64_t irreducible = seconds;
  // Each prime divides i, so phi(i) holds every factor p - 1 taken out.
  for (int k = 0; k < pair.prime_count; ++k) {
    const uint64_t p = pair.prime_list[k];
    irreducible = irreducible / (p - 1) * (p - 2);
  }
  return {static_cast<uint64_t>(denominators.Totient(g)), irreducible, seconds - irreducible,
          g == i ? 1u : 0u};
}

namespace {

// Adds the counts of one pair of the setting, for each operation wanted,
// and its lines' largest sizes to the bounds.
void AddPairCounts(int g, int i, const PairData& pair, const DenominatorPairs& pairs,
                   CountOutcome& outcome) {
  const GenOptions options = pairs.limits().options;
  char ops[2];
  const int op_count = WantedOps(options, ops);
  const PairCounts counts = CountPairProblems(g, i, pair, pairs);
  const auto digits = [](int x) { return Digits(static_cast<uint32_t>(x)); };
  // The largest numbers a line of the pair can hold: a raised first
  // numerator below 2g, j below i, results below 2L.
  const int common = pair.common;
  const int numbers = digits(2 * g - 1) + digits(g) + digits(i - 1) + digits(i);
  const int full_numbers = numbers + digits(pair.first_scale * (2 * g - 1)) +
                           kCommonsPerFullLine * digits(common) +
                           digits(pair.second_scale * (i - 1)) + digits(2 * common);
  for (char cls = 'A'; cls <= 'C'; ++cls) {
    if (!ClassWanted(options, cls)) continue;
    const uint64_t count = counts.Of(cls);
    // A reduced result d/G below 2L over L/G.
    const int tail = cls == 'A'   ? 0
                     : cls == 'C' ? FixedBytes(kWholeTail) + MostGeneratedDigits(LineField::kWhole)
                                  : FixedBytes(kReducedTail) + digits(2 * common) + digits(common);
    for (int k = 0; k < op_count; ++k) {
      outcome.counts.Of(ops[k], pair.type, cls) += count;
      outcome.compact_bytes_bound += count * (kCompactPunctuation + numbers);
      outcome.full_bytes_bound +=
          count * (kFullPunctuation + LabelBytes(pair.type, cls) + full_numbers + tail);
    }
  }
}

// The counts of a setting and, with withBytes, its file's size, in one
// pass over the pairs.
CountOutcome CountSetting(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                          int commonDenomMax, bool withBytes, int compact,
                          const std::atomic<bool>* stop) {
  CountOutcome outcome;
  const LimitCheck check = CheckLimits(denom1Max, denom2Max, options, primeLimit, commonDenomMax);
  if (!check.accepted) {
    outcome.refused = check.refused;
    outcome.bytes = kBytesRefused;
    return outcome;
  }
  outcome.accepted = true;
  const ProblemLimits& limits = check.limits;
  if (limits.first_max < 2 || limits.second_max < 2) return outcome;
  if (!(options & (GEN_ADD | GEN_SUB))) return outcome;
  if (!(options & (GEN_REDUCE_NEEDED | GEN_REDUCE_NOT_NEEDED))) return outcome;

  const DenominatorPairs pairs(limits);
  if (!withBytes) {
    ForEachPair(pairs, [&](int g, int i, const PairData& pair) {
      AddPairCounts(g, i, pair, pairs, outcome);
    });
    return outcome;
  }
  ByteCounter bytes(pairs, compact != 0);
  bool stopped = false;
  ForEachPair(pairs, [&](int g, int i, const PairData& pair) {
    if (stopped || (stop && stop->load(std::memory_order_relaxed))) {
      stopped = true;
      return;
    }
    AddPairCounts(g, i, pair, pairs, outcome);
    bytes.CountPair(g, i, pair);
  });
  outcome.bytes = stopped ? kBytesStopped : static_cast<int64_t>(bytes.bytes());
  return outcome;
}

}  // namespace

CountOutcome CountProblems(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                           int commonDenomMax) {
  return CountSetting(denom1Max, denom2Max, options, primeLimit, commonDenomMax, false, 0,
                      nullptr);
}

CountOutcome CountProblemsAndBytes(int denom1Max, int denom2Max, GenOptions options,
                                   int primeLimit, int commonDenomMax, int compact,
                                   const std::atomic<bool>* stop) {
  return CountSetting(denom1Max, denom2Max, options, primeLimit, commonDenomMax, true, compact,
                      stop);
}

int64_t CountProblemBytes(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                          int commonDenomMax, int compact, const std::atomic<bool>* stop) {
  return CountProblemsAndBytes(denom1Max, denom2Max, options, primeLimit, commonDenomMax, compact,
                               stop)
      .bytes;
}

}  // namespace vestro
