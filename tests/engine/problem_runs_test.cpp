#include "engine/problem_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/denominator_pairs.h"
#include "engine/integer_helpers.h"

namespace vestro {
namespace {

// The runs of every first fraction c/g and second denominator i up to 30,
// in both operations: a subtraction raises c to c + g exactly where its
// result would be negative as written (0 is not raised), an addition never
// does; the runs keep the numerators' ascending order, as written first;
// and the place of the raised run, sought from where it stood for the
// previous c, is the place sought from the start.
TEST(ProblemRuns, RaisedExactlyWhereTheResultWouldBeNegative) {
  constexpr int kMax = 30;
  const std::vector<uint16_t> spf = SmallestPrimeFactors(kMax);
  std::vector<uint8_t> marks;
  for (int g = 2; g <= kMax; ++g) {
    std::vector<uint16_t> firsts;
    AppendCoprimeNumerators(g, spf, marks, firsts);
    for (int i = 2; i <= kMax; ++i) {
      std::vector<uint16_t> js;
      AppendCoprimeNumerators(i, spf, marks, js);
      const int L = Lcm(g, i);
      for (const char op : {'+', '-'}) {
        size_t from_previous = 0;
        for (const int c : firsts) {
          const std::string what = std::to_string(c) + "/" + std::to_string(g) + " " + op + " j/" +
                                   std::to_string(i);
          const size_t split = FirstRaised(op, c, g, i, js.data(), js.size(), 0);
          from_previous = FirstRaised(op, c, g, i, js.data(), js.size(), from_previous);
          EXPECT_EQ(from_previous, split) << what;
          std::vector<uint16_t> enumerated;
          int run_index = 0;
          for (const NumeratorRun& run : RunsOf(c, g, js.data(), js.size(), split)) {
            EXPECT_EQ(run.first, run_index == 0 ? c : c + g) << what;
            for (const uint16_t* j = run.begin; j != run.end; ++j) {
              enumerated.push_back(*j);
              const int as_written = L / g * c - L / i * *j;
              const bool raised = run_index == 1;
              EXPECT_EQ(raised, op == '-' && as_written < 0) << what << " j=" << *j;
            }
            ++run_index;
          }
          EXPECT_EQ(enumerated, js) << what;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vestro
