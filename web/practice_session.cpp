/*
 * Grades typed answers and keeps a pupil's progress. The constructor queues each problem index
 * once, and Check grades the problem at queue_[position_] through CheckAnswer. Check also records
 * the try and appends a first-visit miss to the queue's end. Next advances only after a right or
 * wrong verdict, and records_ holds one entry per problem for RightCount, Missed and ResultCsv.
 */
#include "web/practice_session.h"

#include <numeric>
#include <utility>

#include "web/json_text.h"
#include "web/practice_texts.h"

namespace vestro {
namespace {

// Above this a typed number cannot be an answer, and the cross products
// below stay far inside 64 bits.
constexpr uint64_t kTypedMax = 1000000;

// The typed box's number; false when it is not digits or above kTypedMax.
bool TypedNumber(const std::string& digits, uint64_t* value) {
  return ParseDigits(digits, value) && *value <= kTypedMax;
}

// Appends a CSV cell holding a formula of the string text: "=""text""".
void AppendFormulaCell(std::string& out, std::string_view text) {
  out += "\"=\"\"";
  out += text;
  out += "\"\"\"";
}

}  // namespace

Verdict CheckAnswer(const Problem& problem, const TypedAnswer& typed) {
  const bool hasWhole = !typed.whole.empty();
  const bool hasTop = !typed.numerator.empty(), hasBottom = !typed.denominator.empty();
  if (hasTop != hasBottom || (!hasWhole && !hasTop)) return Verdict::kIncomplete;
  uint64_t whole = 0, top = 0, bottom = 1;
  if (hasWhole && !TypedNumber(typed.whole, &whole)) return Verdict::kWrong;
  if (hasTop && (!TypedNumber(typed.numerator, &top) || !TypedNumber(typed.denominator, &bottom) ||
                 bottom == 0)) {
    return Verdict::kWrong;
  }
  const Rational answer = ValueOf(problem);
  // Turns the typed mixed number into one fraction over bottom and compares by cross products. For
  // an answer of 13/5, typing 1 8/5 gives 13, and 13 * 5 == 13 * 5, so the value matches.
  const auto given = static_cast<int64_t>(whole * bottom + top);
  // A negative answer can never be typed in digit-only boxes, so it is always wrong.
  if (answer.num < 0 || given * answer.den != answer.num * static_cast<int64_t>(bottom)) {
    return Verdict::kWrong;
  }
  if (!hasTop) return Verdict::kRight;
  // Continuing that example, whole 1 with top 8 >= bottom 5 gives kCarry, while 2 3/5 would be
  // kRight.
  if (whole > 0 && top >= bottom) return Verdict::kCarry;
  // With reduce set, 2/4 for 1/2 has gcd 2 and 4/1 for 4 has bottom 1; both give kReduce.
  if (problem.reduce && (std::gcd(top, bottom) > 1 || bottom == 1)) return Verdict::kReduce;
  return Verdict::kRight;
}

std::string TypedText(const TypedAnswer& typed) {
  std::string text = typed.whole;
  if (!typed.numerator.empty()) {
    if (!text.empty()) text += ' ';
    text += typed.numerator;
    text += '/';
    text += typed.denominator;
  }
  return text;
}

PracticeSession::PracticeSession(std::vector<Problem> problems)
    : problems_(std::move(problems)), records_(problems_.size()) {
  queue_.reserve(problems_.size());
  for (size_t k = 0; k < problems_.size(); ++k) queue_.push_back(k);
}

Verdict PracticeSession::Check(const TypedAnswer& typed, int64_t elapsedMs) {
  // Further checks after the visit has ended return the stored verdict instead of counting another
  // try.
  if (Done() || answered_) return last_;
  const size_t index = Current();
  const Verdict verdict = CheckAnswer(problems_[index], typed);
  if (verdict == Verdict::kIncomplete) return verdict;
  Record& record = records_[index];
  ++record.tries;
  record.given.push_back(TypedText(typed));
  last_ = verdict;
  if (verdict == Verdict::kRight || verdict == Verdict::kWrong) {
    answered_ = true;
    record.answered = true;
    // Negative elapsed times count as zero. Time is added only when a visit ends, so a missed
    // problem's seconds include both its first and its return visit.
    record.milliseconds += elapsedMs > 0 ? elapsedMs : 0;
    // A problem wrong on its return visit is not queued again, so each comes back at most once.
    if (verdict == Verdict::kWrong && !Returning()) {
      record.missed = true;
      queue_.push_back(index);
    }
  }
  return verdict;
}

void PracticeSession::Next() {
  if (Done() || !answered_) return;
  ++position_;
  answered_ = false;
  // Resetting last_ lets the next problem's Check start fresh.
  last_ = Verdict::kIncomplete;
}

size_t PracticeSession::RightCount() const {
  size_t right = 0;
  for (size_t k = 0; k < problems_.size(); ++k) {
    // missed is set only at a first visit, so a problem right on its return still does not count.
    if (records_[k].answered && !records_[k].missed) ++right;
  }
  return right;
}

std::vector<size_t> PracticeSession::Missed() const {
  std::vector<size_t> missed;
  for (size_t k = 0; k < problems_.size(); ++k) {
    if (records_[k].missed) missed.push_back(k);
  }
  return missed;
}

std::string PracticeSession::ResultCsv() const {
  const std::string_view separator = Utf8(PracticeText::kCsvListSeparator);
  std::string out = "\xEF\xBB\xBF";
  const PracticeText headings[] = {PracticeText::kCsvNumber, PracticeText::kCsvProblem,
                                   PracticeText::kCsvAnswer, PracticeText::kCsvGiven,
                                   PracticeText::kCsvTries,  PracticeText::kCsvSeconds,
                                   PracticeText::kCsvResult};
  for (const PracticeText heading : headings) {
    if (heading != headings[0]) out += ',';
    out += Utf8(heading);
  }
  out += "\r\n";
  for (size_t k = 0; k < problems_.size(); ++k) {
    const Record& record = records_[k];
    out += std::to_string(k + 1);
    out += ',';
    out += ProblemText(problems_[k]);
    out += ',';
    const AnswerForms answer = AnswerOf(problems_[k]);
    std::string forms;
    for (int f = 0; f < answer.count; ++f) {
      if (f > 0) forms += separator;
      AppendTerm(forms, answer.forms[f]);
    }
    AppendFormulaCell(out, forms);
    out += ',';
    std::string given;
    for (const std::string& text : record.given) {
      if (!given.empty()) given += separator;
      given += text;
    }
    // A problem with no tries gets an empty cell rather than an empty formula.
    if (!given.empty()) AppendFormulaCell(out, given);
    out += ',';
    out += std::to_string(record.tries);
    out += ',';
    // Rounds to the nearest second, halves up: 1499 ms gives 1, 1500 ms gives 2.
    out += std::to_string((record.milliseconds + 500) / 1000);
    out += ',';
    // Left blank until the first visit has ended.
    if (record.answered) out += Utf8(record.missed ? PracticeText::kCsvMissed : PracticeText::kCsvRight);
    out += "\r\n";
  }
  return out;
}

}  // namespace vestro
