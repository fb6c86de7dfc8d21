// The problems of one first fraction and one second denominator, in the
// order they are enumerated, and the raise rule that orders them. The
// generator writes them, the count sizes them and the pick takes them from
// here, so the three cannot disagree on which subtractions are raised or on
// where a problem stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/denominator_pairs.h"
#include "engine/generator.h"

namespace vestro {

// Whether the first numerator of the subtraction c/g - j/i is raised to
// c + g: when the first fraction is the smaller, c * i < j * g, so that no
// result is negative (equal fractions are not raised: their result is 0).
constexpr bool Raised(int c, int g, int j, int i) { return c * i < j * g; }

// Problems of a first fraction against a run of ascending second
// numerators, the first numerator the same for all: c as written, or raised
// to c + g.
struct NumeratorRun {
  const uint16_t* begin;
  const uint16_t* end;
  int first;  // c or c + g

  bool Empty() const { return begin == end; }
};

// Where, among the ascending second numerators js[0 .. n) of i, the
// problems of c/g with the first numerator raised begin: in a subtraction
// at the first j with Raised(c, g, j, i), in an addition at n (none is
// raised). The search starts at `from`: 0, or the place found for a smaller
// c of the same g and i, since the place only moves up as c grows; so the
// places of ascending c take one pass over js in all.
[[nodiscard]] inline size_t FirstRaised(char op, int c, int g, int i, const uint16_t* js,
                                        size_t n, size_t from) {
  if (op != '-') return n;
  while (from < n && !Raised(c, g, js[from], i)) ++from;
  return from;
}

// The problems of c/g (c in 1 .. g - 1) against the second numerators
// js[0 .. n) of i, ascending, in the order they are enumerated: j ascending,
// which puts a subtraction's raised problems last. So they are two runs,
// either may be empty: c as written, then c raised from `raised` on (as
// FirstRaised gives it).
struct NumeratorRuns {
  NumeratorRun run[2];  // [0] c as written, [1] c raised

  const NumeratorRun* begin() const { return run; }
  const NumeratorRun* end() const { return run + 2; }
};

[[nodiscard]] inline NumeratorRuns RunsOf(int c, int g, const uint16_t* js, size_t n,
                                          size_t raised) {
  return {{{js, js + raised, c}, {js + raised, js + n, c + g}}};
}

// Calls emit(j, second, d, cls) for each problem of a run of the pair whose
// class the options want, in order: second = L/i * j, d the result
// numerator over L, cls its class letter (ResultClass). An emit that
// returns a bool stops the run by returning false; the result is false
// then, else true. Without kMayReduce (the pair has no prime that can
// divide a result) every problem is of class 'A' and no class is decided.
// The numbers are copied into locals first: the bytes a writer's emit
// stores could alias any memory as far as the compiler knows, so values
// read through references would be loaded again for every problem. The
// prime set is not: copying it for each run cost the generator more than
// reading it costs the lines that decide a class.
template <bool kMayReduce, class Emit>
[[gnu::always_inline]] inline bool ForEachProblem(char op, const PairData& pair,
                                                  const NumeratorRun& run, GenOptions options,
                                                  Emit&& emit) {
  const bool want_reduced = options & GEN_REDUCE_NEEDED;
  const bool want_irreducible = options & GEN_REDUCE_NOT_NEEDED;
  if (!kMayReduce && !want_irreducible) return true;
  const PrimeSet& primes = pair.primes;
  const Divisor common_divisor = pair.common_divisor;
  const int second_scale = pair.second_scale;
  const int signed_scale = op == '+' ? second_scale : -second_scale;
  const int first = pair.first_scale * run.first;
  for (const uint16_t* next = run.begin; next != run.end; ++next) {
    const int j = *next;
    const int d = first + signed_scale * j;
    char cls = 'A';
    if constexpr (kMayReduce) {
      cls = ResultClass(primes, common_divisor, static_cast<uint32_t>(d));
      if (cls == 'A' ? !want_irreducible : !want_reduced) continue;
    }
    if constexpr (std::is_void_v<std::invoke_result_t<Emit&, int, int, int, char>>) {
      emit(j, second_scale * j, d, cls);
    } else if (!emit(j, second_scale * j, d, cls)) {
      return false;
    }
  }
  return true;
}

}  // namespace vestro
