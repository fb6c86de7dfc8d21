// The working of a product or quotient (grade 6), as it is taught: a
// quotient becomes a product by the 逆数 (2/5 ÷ 3/4 = 2/5 × 4/3), mixed
// numbers become 仮分数 first, then every factor goes over one bar with
// the factors that cancel struck through (途中約分), then the product, and
// the answer in its forms.
#pragma once

#include "engine/problem_working.h"

namespace vestro {

// Expects a problem whose operators are all '*' or ':'.
[[nodiscard]] Working ProductWorkingOf(const Problem& problem);

// Whether every operator of the problem is '*' or ':'.
[[nodiscard]] bool IsProduct(const Problem& problem);

}  // namespace vestro
