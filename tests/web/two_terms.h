// Test helper: a problem of two terms made by hand, as a step would make it.
#pragma once

#include "engine/problem.h"

namespace vestro::testing {

// a op b; reduce as in grades 5 and 6 (true) or as in grades 3 and 4.
inline Problem TwoTerms(const Term& a, char op, const Term& b, bool reduce) {
  Problem problem;
  problem.termCount = 2;
  problem.terms[0] = a;
  problem.terms[1] = b;
  problem.ops[0] = op;
  problem.reduce = reduce;
  return problem;
}

}  // namespace vestro::testing
