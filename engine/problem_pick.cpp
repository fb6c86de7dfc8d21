#include "engine/problem_pick.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <unordered_set>

#include "engine/denominator_pairs.h"
#include "engine/problem_count.h"
#include "engine/problem_line.h"
#include "engine/problem_runs.h"
#include "engine/random.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

// A pair of the setting and its blocks: each first numerator has the same
// number of partners of each reduction group.
struct PickPair {
  uint16_t g;
  uint16_t i;
  char type;
  uint32_t firsts;             // phi(g)
  uint32_t per_first[2];       // [0] reduction needed ('B', 'C'), [1] not ('A')
};

// A drawn problem, by position: its operation, the pair, the first
// numerator's place among those of g, its reduction group (as in PickPair)
// and its rank among the first numerator's partners of that group,
// ascending j.
struct Position {
  char op;
  uint32_t pair;
  uint32_t first;
  int group;
  uint32_t rank;
};

class Picker {
 public:
  explicit Picker(const ProblemLimits& limits)
      : limits_(limits),
        denominators_(limits),
        seconds_(std::max(limits.second_max, 1), denominators_.spf()) {
    ForEachPair(denominators_, [this](int g, int i, const PairData& pair) {
      const PairCounts counts = CountPairProblems(g, i, pair, denominators_);
      pairs_.push_back({static_cast<uint16_t>(g), static_cast<uint16_t>(i), pair.type,
                        static_cast<uint32_t>(counts.first_numerators),
                        {static_cast<uint32_t>(counts.reducible_per_first),
                         static_cast<uint32_t>(counts.irreducible_per_first)}});
    });
  }

  // The problems of each stratum the options admit.
  std::array<uint64_t, kStrata> Sizes() const {
    std::array<uint64_t, kStrata> sizes{};
    for (const char op : {'+', '-'}) {
      if (!(limits_.options & (op == '+' ? GEN_ADD : GEN_SUB))) continue;
      for (const int group : {0, 1}) {
        if (!(limits_.options & (group ? GEN_REDUCE_NOT_NEEDED : GEN_REDUCE_NEEDED))) continue;
        for (const PickPair& pair : pairs_) {
          sizes[StratumOf(op, pair.type, group ? 'A' : 'B')] +=
              uint64_t{pair.firsts} * pair.per_first[group];
        }
      }
    }
    return sizes;
  }

  // Adds the positions of the problems at the ascending indices of one
  // stratum. The pairs and indices are held in locals: the positions added
  // could alias them as far as the compiler knows.
  void Locate(char op, char type, int group, const std::vector<uint64_t>& indices,
              std::vector<Position>& positions) const {
    const PickPair* const pairs = pairs_.data();
    const size_t pair_count = pairs_.size(), index_count = indices.size();
    uint64_t base = 0;
    size_t k = 0;
    for (size_t p = 0; p < pair_count && k < index_count; ++p) {
      const PickPair& pair = pairs[p];
      if (pair.type != type) continue;
      const uint64_t per = pair.per_first[group];
      const uint64_t end = base + uint64_t{pair.firsts} * per;
      for (; k < index_count && indices[k] < end; ++k) {
        const uint64_t offset = indices[k] - base;
        positions.push_back({op, static_cast<uint32_t>(p), static_cast<uint32_t>(offset / per),
                             group, static_cast<uint32_t>(offset % per)});
      }
      base = end;
    }
  }

  // The problems at the positions, in the order GenerateProblems writes
  // them: the positions are put in the order of their first fractions and
  // second denominators (operation, g, c, i), and the problems of each come
  // from the enumeration of its runs (RunsOf), ascending j.
  void Take(std::vector<Position>& positions, std::vector<PickedProblem>& out) {
    const auto order = [this](const Position& p) {
      const PickPair& pair = pairs_[p.pair];
      return std::tuple(p.op == '-', pair.g, p.first, pair.i, p.group, p.rank);
    };
    std::sort(positions.begin(), positions.end(),
              [&](const Position& x, const Position& y) { return order(x) < order(y); });
    for (size_t a = 0; a < positions.size();) {
      size_t b = a;
      while (b < positions.size() && positions[b].op == positions[a].op &&
             positions[b].pair == positions[a].pair && positions[b].first == positions[a].first) {
        ++b;
      }
      TakeFromFirst(&positions[a], &positions[b], out);
      a = b;
    }
  }

 private:
  // The problems at [begin, end): positions of one operation, pair and first
  // numerator, each group's ranks ascending, group 0's first.
  void TakeFromFirst(const Position* begin, const Position* end, std::vector<PickedProblem>& out) {
    const char op = begin->op;
    const PickPair& pick = pairs_[begin->pair];
    const int g = pick.g, i = pick.i;
    if (g != firsts_for_) {
      firsts_.clear();
      AppendCoprimeNumerators(g, denominators_.spf(), marks_, firsts_);
      firsts_for_ = g;
    }
    const int c = firsts_[begin->first];
    PairData pair;
    const bool described = denominators_.Describe(g, i, &pair);
    (void)described;
    const Position* next[2] = {begin, std::find_if(begin, end, [](const Position& p) {
                                 return p.group == 1;
                               })};
    const Position* const last[2] = {next[1], end};
    uint32_t rank[2] = {0, 0};
    const auto [js, n] = seconds_.For(i);
    // Takes a problem whose rank in its group is the next drawn; true while
    // a drawn one is still to come.
    const auto take = [&](const NumeratorRun& run, int j, int d, char cls) {
      const int group = cls == 'A';
      if (next[group] != last[group] && rank[group]++ == next[group]->rank) {
        out.push_back({op, pair.type, cls, run.first, g, j, i, pair.common, d});
        ++next[group];
      }
      return next[0] != last[0] || next[1] != last[1];
    };
    for (const NumeratorRun& run : RunsOf(c, g, js, n, FirstRaised(op, c, g, i, js, n, 0))) {
      const bool more = ForEachProblem<true>(
          op, pair, run, limits_.options,
          [&](int j, int, int d, char cls) { return take(run, j, d, cls); });
      if (!more) return;
    }
  }

  const ProblemLimits limits_;
  const DenominatorPairs denominators_;
  std::vector<PickPair> pairs_;
  SecondNumerators seconds_;  // kept as the generator keeps them, when they fit
  std::vector<uint16_t> firsts_;
  int firsts_for_ = 0;
  std::vector<uint8_t> marks_;
};

}  // namespace

std::vector<uint64_t> DrawSubset(SplitMix64& random, uint64_t k, uint64_t n) {
  std::vector<uint64_t> chosen;
  chosen.reserve(k);
  if (k == n) {
    for (uint64_t t = 0; t < n; ++t) chosen.push_back(t);
    return chosen;
  }
  std::unordered_set<uint64_t> taken;
  taken.reserve(k);
  for (uint64_t t = n - k; t < n; ++t) {
    const uint64_t r = UniformBelow(random, t + 1);
    const uint64_t add = taken.count(r) ? t : r;
    taken.insert(add);
    chosen.push_back(add);
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

std::array<uint64_t, kStrata> PickShares(const std::array<uint64_t, kStrata>& sizes,
                                         uint64_t count) {
  std::array<uint64_t, kStrata> shares{};
  std::array<bool, kStrata> taking{};
  uint64_t left = count, active = 0;
  for (int s = 0; s < kStrata; ++s) {
    taking[s] = sizes[s] > 0;
    active += taking[s];
  }
  while (active > 0 && left > 0) {
    const uint64_t share = left / active;
    bool gave_all = false;
    for (int s = 0; s < kStrata; ++s) {
      if (!taking[s] || sizes[s] > share) continue;
      shares[s] = sizes[s];
      left -= sizes[s];
      taking[s] = false;
      --active;
      gave_all = true;
    }
    if (gave_all) continue;
    // Every stratum still taking holds more than the share, so each can
    // give one more.
    uint64_t extra = left % active;
    for (int s = 0; s < kStrata; ++s) {
      if (!taking[s]) continue;
      shares[s] = share + (extra > 0);
      extra -= extra > 0;
    }
    break;
  }
  return shares;
}

PickOutcome PickProblems(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                         int commonDenomMax, uint64_t count, uint64_t seed) {
  PickOutcome outcome;
  const LimitCheck check = CheckLimits(denom1Max, denom2Max, options, primeLimit, commonDenomMax);
  if (!check.accepted) {
    outcome.refused = check.refused;
    return outcome;
  }
  outcome.accepted = true;
  if (check.limits.first_max < 2 || check.limits.second_max < 2) return outcome;

  Picker picker(check.limits);
  const std::array<uint64_t, kStrata> sizes = picker.Sizes();
  for (const uint64_t size : sizes) outcome.admitted += size;
  const std::array<uint64_t, kStrata> shares = PickShares(sizes, count);
  SplitMix64 random(seed);
  std::vector<Position> positions;
  positions.reserve(std::min(count, outcome.admitted));
  for (int s = 0; s < kStrata; ++s) {
    if (shares[s] == 0) continue;
    const char op = s < 8 ? '+' : '-';
    const char type = static_cast<char>('a' + (s % 8) / 2);
    const int group = s % 2;
    picker.Locate(op, type, group, DrawSubset(random, shares[s], sizes[s]), positions);
  }
  outcome.problems.reserve(positions.size());
  picker.Take(positions, outcome.problems);
  return outcome;
}

void WritePickHeader(TextWriter& out, uint64_t picked, uint64_t admitted, uint64_t seed) {
  char line[96];
  const int size = std::snprintf(line, sizeof line, "# pick %llu of %llu, seed %llu\r\n",
                                 static_cast<unsigned long long>(picked),
                                 static_cast<unsigned long long>(admitted),
                                 static_cast<unsigned long long>(seed));
  out.WriteRaw(line, static_cast<size_t>(size));
  out.MarkWhole();
}

void WritePickedProblems(TextWriter& out, const std::vector<PickedProblem>& problems,
                         int compact) {
  for (const PickedProblem& p : problems) {
    if (compact) {
      WriteCompactLine(out, p.type, p.cls, p.c, p.g, p.op, p.j, p.i);
    } else {
      WriteFullLine(out, p.type, p.cls, p.c, p.g, p.op, p.j, p.i, p.common, p.result);
    }
    out.MarkWhole();
  }
}

}  // namespace vestro
