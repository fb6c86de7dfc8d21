// A pupil's run through the practice page's problems: which problem is on
// screen, the answers given and their verdicts, the problems missed (each
// comes back once, after the last), and the results as the teacher's CSV.
// The page's script only shows what this says; it passes in the boxes'
// digits and the time on its clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/problem.h"

namespace vestro {

// An answer as typed into the page's three boxes: the digits of each, or
// empty.
struct TypedAnswer {
  std::string whole;
  std::string numerator;
  std::string denominator;
};

enum class Verdict {
  kIncomplete,  // nothing typed, or half a fraction: not a try
  kRight,
  kWrong,
  kReduce,      // the right value, not in lowest terms where the grade reduces
  kCarry,       // the right value as a whole part and a fraction of 1 or more
};

// The verdict on typed for problem. Any form of the answer's value is right
// (a 仮分数 and a mixed number alike), except: a whole part beside a
// fraction part of 1 or more gets kCarry; where problem.reduce (grades 5
// and 6), a fraction part not in lowest terms (or over 1, as 4/1) gets
// kReduce. Where the problem is not reduced (grades 3 and 4) any fraction of
// the value is right. A box holding anything but digits, a denominator of 0 or a
// number above a million is wrong.
[[nodiscard]] Verdict CheckAnswer(const Problem& problem, const TypedAnswer& typed);

// "1 3/5", "7/5" or "3": a typed answer (not kIncomplete) written as a
// problem line writes a term, the digits as typed.
[[nodiscard]] std::string TypedText(const TypedAnswer& typed);

class PracticeSession {
 public:
  explicit PracticeSession(std::vector<Problem> problems);

  [[nodiscard]] size_t ProblemCount() const { return problems_.size(); }
  [[nodiscard]] const Problem& ProblemAt(size_t index) const { return problems_[index]; }

  // True once every problem and every return of a missed one is done.
  [[nodiscard]] bool Done() const { return position_ >= queue_.size(); }
  // The index of the problem on screen (not Done).
  [[nodiscard]] size_t Current() const { return queue_[position_]; }
  // Where the problem on screen stands: 0-based, of Visits() so far (the
  // problems, and the missed ones that come back).
  [[nodiscard]] size_t Position() const { return position_; }
  [[nodiscard]] size_t Visits() const { return queue_.size(); }
  // True when the problem on screen is a missed one come back.
  [[nodiscard]] bool Returning() const { return position_ >= problems_.size(); }
  // True once the problem on screen has its right or wrong verdict.
  [[nodiscard]] bool Answered() const { return answered_; }

  // Checks typed for the problem on screen, shown elapsedMs ago. kRight and
  // kWrong end its visit (a problem wrong at its first visit comes back
  // after the last); the others leave it on screen. Every verdict but
  // kIncomplete is a try and keeps the answer given. Once the visit has
  // ended, or when Done, returns the last verdict and records nothing.
  Verdict Check(const TypedAnswer& typed, int64_t elapsedMs);
  // Moves on to the next problem once the one on screen is Answered.
  void Next();

  // The problems right at their first visit.
  [[nodiscard]] size_t RightCount() const;
  // The problems wrong at their first visit, in order.
  [[nodiscard]] std::vector<size_t> Missed() const;

  // The results for a spreadsheet: UTF-8 with a byte order mark (Excel reads
  // UTF-8 only with one), CR LF line ends, a heading line, then one line a
  // problem in order: number, problem, the answer's forms, the answers given,
  // tries, seconds (rounded), ○ when right at the first visit, × when
  // wrong, nothing for a problem not answered yet. Each
  // answer cell is written as a formula of a string, ="7/5", since Excel
  // would read 7/5 as a date and 1 2/5 as a number.
  [[nodiscard]] std::string ResultCsv() const;

 private:
  struct Record {
    std::vector<std::string> given;
    int tries = 0;
    int64_t milliseconds = 0;
    bool answered = false;  // its first visit has ended
    bool missed = false;
  };

  std::vector<Problem> problems_;
  std::vector<Record> records_;
  std::vector<size_t> queue_;  // the problems in order, then the missed ones
  size_t position_ = 0;
  bool answered_ = false;
  Verdict last_ = Verdict::kIncomplete;
};

}  // namespace vestro
