// The makers of each kind of step, for the table in engine/step.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/step.h"

namespace vestro {

// The numerators of d in lowest terms, ascending.
[[nodiscard]] std::vector<int> ReducedNumerators(int d);

// Grades 3 and 4: one denominator for every term (engine/steps_same_denominator.cpp).
[[nodiscard]] std::unique_ptr<Step> MakeSameDenominatorStep(const StepInfo& info,
                                                            const StepLimits& limits);
// 5-1 to 5-6: two terms with different denominators (engine/steps_unlike_denominators.cpp).
[[nodiscard]] std::unique_ptr<Step> MakeUnlikeDenominatorStep(const StepInfo& info,
                                                              const StepLimits& limits);
// 5-7: three fractions (engine/steps_three_terms.cpp).
[[nodiscard]] std::unique_ptr<Step> MakeThreeTermStep(const StepInfo& info,
                                                      const StepLimits& limits);

// Grade 6: products and quotients (engine/steps_products.cpp).
[[nodiscard]] std::unique_ptr<Step> MakeProductStep(const StepInfo& info, const StepLimits& limits);

}  // namespace vestro
