#include "engine/problem_working.h"

namespace vestro {

WorkItem WorkTerm(const Term& term) {
  WorkItem item;
  switch (term.kind) {
    case TermKind::kWhole:
      item.whole = std::to_string(term.whole);
      break;
    case TermKind::kFraction:
      item.kind = WorkItem::kFraction;
      item.top = std::to_string(term.numerator);
      item.bottom = std::to_string(term.denominator);
      break;
    case TermKind::kMixed:
      item.kind = WorkItem::kMixed;
      item.whole = std::to_string(term.whole);
      item.top = std::to_string(term.numerator);
      item.bottom = std::to_string(term.denominator);
      break;
  }
  return item;
}

WorkItem WorkSign(char sign) {
  WorkItem item;
  item.kind = WorkItem::kSign;
  item.sign = sign;
  return item;
}

// Placeholder until the working is written: the answer alone.
Working WorkingOf(const Problem& problem, bool) {
  const AnswerForms answer = AnswerOf(problem);
  return {{WorkTerm(answer.forms[0])}};
}

}  // namespace vestro
