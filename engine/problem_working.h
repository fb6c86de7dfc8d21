// The working of a problem as the key writes it, as items the sheet sets
// in a row: words (通分, 約分), signs, numbers, fractions and mixed numbers.
// A fraction's numerator or denominator may itself be a short expression
// ("1*3", "4+3"), written with ASCII operators that the sheet shows as its
// signs: '*' ×, ':' ÷, '+' ＋, '-' －.
#pragma once

#include <string>
#include <vector>

#include "engine/problem.h"

namespace vestro {

enum class WorkWord { kCommon, kReduce };

// A factor of a product over one bar (grade 6). A factor cancelled before
// the product is taken (途中約分) is struck through with what is left of
// it written beside it; left is empty for a factor not cancelled.
struct WorkFactor {
  std::string value;
  std::string left;

  friend bool operator==(const WorkFactor&, const WorkFactor&) = default;
};

struct WorkItem {
  enum Kind { kWord, kSign, kNumber, kFraction, kMixed, kProduct } kind = kNumber;
  WorkWord word = WorkWord::kCommon;  // kWord
  char sign = '=';                    // kSign: '+', '-', '*' (×), ':' (÷) or '='
  std::string whole;                  // kNumber, and kMixed's whole part
  std::string top, bottom;            // kFraction and kMixed
  std::vector<WorkFactor> over, under;  // kProduct: the factors above and below the bar

  friend bool operator==(const WorkItem&, const WorkItem&) = default;
};

// One run of items, kept on one line where it fits; a line may break
// before a sign when it does not.
using WorkGroup = std::vector<WorkItem>;
using Working = std::vector<WorkGroup>;

// The working of a problem ending in its answer:
// - a described problem as its full problem line works it: to the common
//   denominator with the multipliers (for different denominators), the sum
//   or difference over L, the reduction by G; mixedNumbers adds the mixed
//   number after an improper answer;
// - くり上がり: 1 3/5 + 2 4/5 = 3 7/5 = 4 2/5;
// - くり下がり: 3 1/5 - 1 3/5 = 2 6/5 - 1 3/5 = 1 3/5, and 3 - 1 2/5 =
//   2 5/5 - 1 2/5 = 1 3/5;
// - different denominators: 通分 of the terms (mixed numbers keep their
//   whole parts), then the result, then 約分;
// - three terms: 通分 to the lcm of all three, then left to right.
[[nodiscard]] Working WorkingOf(const Problem& problem, bool mixedNumbers);

// Item helpers.
[[nodiscard]] WorkItem WorkTerm(const Term& term);
[[nodiscard]] WorkItem WorkSign(char sign);

}  // namespace vestro
