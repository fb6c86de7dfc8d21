// What the engine's own tests set about the generator and its callers never
// do.
#pragma once

#include <cstddef>

#include "engine/generator.h"

namespace vestro {

// GenerateProblems with the most second numerators kept for reuse
// (SecondNumerators::kCacheBudget there). Past the budget they are rebuilt
// for each pair, as at second limits above about 2630; a budget of 0 takes
// that road at any limit, so its output can be compared byte for byte.
int GenerateProblemsWithCacheBudget(TextWriter& stream, int denom1Max, int denom2Max,
                                    GenOptions options, int primeLimit, int commonDenomMax,
                                    int compact, size_t cacheBudget);

}  // namespace vestro
