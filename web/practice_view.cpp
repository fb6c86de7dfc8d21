/*
 * Turns the engine's problems, answers and working, and a PracticeSession's state, into the JSON
 * and reading strings the practice page draws. Private writers map each WorkItem kind to one JSON
 * object shape through a JsonWriter. ProblemItems and AnswerItems build the item lists those
 * writers consume. Every word comes from practice_texts by id. Each public function makes its own
 * writer and returns its finished text, so they share no state and can be called in any order.
 */
#include "web/practice_view.h"

#include <vector>

#include "engine/japanese_texts.h"
#include "web/json_text.h"
#include "web/practice_texts.h"

namespace vestro {
namespace {

// A mixed 3 1/5 reads "3", kReadAnd, "5", kReadOver, "1", with the denominator before the
// numerator. A fraction skips the whole part, and a whole number stops after it.
void AppendTermReading(std::string& out, const Term& term) {
  if (term.kind != TermKind::kFraction) out += std::to_string(term.whole);
  if (term.kind == TermKind::kWhole) return;
  if (term.kind == TermKind::kMixed) out += Utf8(PracticeText::kReadAnd);
  out += std::to_string(term.denominator);
  out += Utf8(PracticeText::kReadOver);
  out += std::to_string(term.numerator);
}

// The reading of an operator: '+', '-', '*' or ':'.
std::string_view SignReading(char op) {
  // Any other character, ':' included, falls through to the division reading, so no operator is
  // left without a reading.
  switch (op) {
    case '+': return Utf8(PracticeText::kReadPlus);
    case '-': return Utf8(PracticeText::kReadMinus);
    case '*': return Utf8(PracticeText::kReadTimes);
  }
  return Utf8(PracticeText::kReadDivide);
}

// A product's factors: [{"value":"4","left":"1"},...], left empty for a
// factor not cancelled.
void WriteFactors(JsonWriter& out, const std::vector<WorkFactor>& factors) {
  out.BeginArray();
  for (const WorkFactor& factor : factors) {
    // Each factor becomes one object; an empty "left" means the page draws the factor without
    // striking it.
    out.BeginObject().Key("value").String(factor.value).Key("left").String(factor.left).EndObject();
  }
  out.EndArray();
}

// Writes "kind" first and then that kind's fields; a kind outside the switch gives an object with
// no keys.
void WriteItem(JsonWriter& out, const WorkItem& item) {
  out.BeginObject();
  switch (item.kind) {
    case WorkItem::kWord:
      out.Key("kind").String("word").Key("text").String(Utf8(
          item.word == WorkWord::kCommon ? PracticeText::kCommonWord : PracticeText::kReduceWord));
      break;
    case WorkItem::kSign:
      // The view spans the single char inside item, which stays alive while String writes it.
      out.Key("kind").String("sign").Key("sign").String(std::string_view(&item.sign, 1));
      break;
    case WorkItem::kNumber:
      out.Key("kind").String("number").Key("whole").String(item.whole);
      break;
    case WorkItem::kFraction:
      out.Key("kind").String("fraction").Key("top").String(item.top).Key("bottom").String(item.bottom);
      break;
    case WorkItem::kMixed:
      // A mixed item carries the whole part and the fraction's top and bottom, split over two
      // statements.
      out.Key("kind").String("mixed").Key("whole").String(item.whole);
      out.Key("top").String(item.top).Key("bottom").String(item.bottom);
      break;
    case WorkItem::kProduct:
      out.Key("kind").String("product");
      // The key is written before WriteFactors opens its array, so the writer places that array as
      // this key's value.
      out.Key("over");
      WriteFactors(out, item.over);
      out.Key("under");
      WriteFactors(out, item.under);
      break;
  }
  out.EndObject();
}

void WriteItems(JsonWriter& out, const std::vector<WorkItem>& items) {
  out.BeginArray();
  for (const WorkItem& item : items) WriteItem(out, item);
  out.EndArray();
}

// The problem's terms and operators as items.
std::vector<WorkItem> ProblemItems(const Problem& problem) {
  // ops[k - 1] sits between terms[k - 1] and terms[k], so three terms give term, sign, term, sign,
  // term. A termCount of 0 gives an empty list.
  std::vector<WorkItem> items;
  for (int k = 0; k < problem.termCount; ++k) {
    if (k > 0) items.push_back(WorkSign(problem.ops[k - 1]));
    items.push_back(WorkTerm(problem.terms[k]));
  }
  return items;
}

// The answer's forms joined by "=".
std::vector<WorkItem> AnswerItems(const Problem& problem) {
  // Forms are joined with '=' items: two forms give form0 '=' form1, and one form gives just
  // itself.
  const AnswerForms answer = AnswerOf(problem);
  std::vector<WorkItem> items;
  for (int f = 0; f < answer.count; ++f) {
    if (f > 0) items.push_back(WorkSign('='));
    items.push_back(WorkTerm(answer.forms[f]));
  }
  return items;
}

// These keys match the practice_texts keys for the same verdicts. kIncomplete and any value
// outside the enum share the final return.
std::string_view VerdictKey(Verdict verdict) {
  switch (verdict) {
    case Verdict::kRight: return "right";
    case Verdict::kWrong: return "wrong";
    case Verdict::kReduce: return "reduce";
    case Verdict::kCarry: return "carry";
    case Verdict::kIncomplete: break;
  }
  return "incomplete";
}

// The same mapping as VerdictKey, but to text ids, so the verdict's key and its text cannot
// disagree.
PracticeText VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::kRight: return PracticeText::kRight;
    case Verdict::kWrong: return PracticeText::kWrong;
    case Verdict::kReduce: return PracticeText::kReduce;
    case Verdict::kCarry: return PracticeText::kCarry;
    case Verdict::kIncomplete: break;
  }
  return PracticeText::kIncomplete;
}

}  // namespace

// Writes the items through the same writers the screen JSON uses, so a standalone array has the
// identical shape.
std::string ItemsJson(const std::vector<WorkItem>& items) {
  JsonWriter out;
  WriteItems(out, items);
  return out.Text();
}

std::string ProblemReading(const Problem& problem) {
  std::string out;
  // Spaces go only around sign readings, never inside a term, giving "A ひく B".
  for (int k = 0; k < problem.termCount; ++k) {
    if (k > 0) {
      out += ' ';
      out += SignReading(problem.ops[k - 1]);
      out += ' ';
    }
    AppendTermReading(out, problem.terms[k]);
  }
  return out;
}

std::string PracticeTextsJson() {
  JsonWriter out;
  out.BeginObject();
  const PracticeTextEntry* table = PracticeTextTable();
  // Reads kCount rows, which the table's static_assert guarantees exist, so every text's key
  // appears in enum order.
  for (int k = 0; k < static_cast<int>(PracticeText::kCount); ++k) {
    out.Key(table[k].key).String(table[k].utf8);
  }
  // The sign glyphs come from the engine's texts and OperatorText, not from this table.
  out.Key("signs").BeginObject();
  out.Key("+").String(Utf8(JpText::kSignPlus)).Key("-").String(Utf8(JpText::kSignMinus));
  out.Key("*").String(OperatorText('*')).Key(":").String(OperatorText(':'));
  out.Key("=").String(Utf8(JpText::kSignEquals));
  out.EndObject();
  out.EndObject();
  return out.Text();
}

std::string OpeningJson(const PracticeRequest* request, size_t problemCount) {
  JsonWriter out;
  out.BeginObject();
  // A null request takes priority, so a null request with a count of zero still gives kCannotOpen.
  if (request == nullptr || problemCount == 0) {
    out.Key("ok").Bool(false).Key("message").String(
        Utf8(request == nullptr ? PracticeText::kCannotOpen : PracticeText::kNoProblems));
  } else {
    out.Key("ok").Bool(true).Key("title").String(PracticeTitle(*request));
    out.Key("count").Int(static_cast<int64_t>(problemCount));
    // A step of "4-6" gives "practice-4-6.csv".
    out.Key("csvName").String("practice-" + request->step + ".csv");
  }
  out.EndObject();
  return out.Text();
}

std::string ScreenJson(const PracticeSession& session) {
  JsonWriter out;
  out.BeginObject();
  if (session.Done()) {
    // With 10 problems and 8 right, this gives "10" + kScoreOf + "8" + kScoreRight.
    const std::string score = std::to_string(session.ProblemCount()) +
                              std::string(Utf8(PracticeText::kScoreOf)) +
                              std::to_string(session.RightCount()) +
                              std::string(Utf8(PracticeText::kScoreRight));
    out.Key("screen").String("done").Key("score").String(score).Key("missed").BeginArray();
    // Each missed problem is shown as its terms, then '=' and only the first form of its answer.
    for (const size_t index : session.Missed()) {
      const Problem& problem = session.ProblemAt(index);
      std::vector<WorkItem> items = ProblemItems(problem);
      items.push_back(WorkSign('='));
      items.push_back(WorkTerm(AnswerOf(problem).forms[0]));
      WriteItems(out, items);
    }
    out.EndArray();
  } else {
    const Problem& problem = session.ProblemAt(session.Current());
    out.Key("screen").String("problem");
    // The count a pupil sees: of the problems, then of the missed ones
    // come back (a miss adds a visit, not a problem).
    const size_t first = session.Returning() ? session.ProblemCount() : 0;
    // Not returning with Position 0 gives number 1 of 10 problems. Returning with ProblemCount 10,
    // Visits 13 and Position 11 gives number 2 of 3.
    const size_t last = session.Returning() ? session.Visits() : session.ProblemCount();
    out.Key("number").Int(static_cast<int64_t>(session.Position() - first + 1));
    out.Key("of").Int(static_cast<int64_t>(last - first));
    out.Key("returning").Bool(session.Returning());
    out.Key("text").String(ProblemText(problem));
    out.Key("reading").String(ProblemReading(problem));
    out.Key("items");
    WriteItems(out, ProblemItems(problem));
  }
  out.EndObject();
  return out.Text();
}

std::string VerdictJson(const PracticeSession& session, Verdict verdict) {
  JsonWriter out;
  out.BeginObject();
  out.Key("verdict").String(VerdictKey(verdict)).Key("text").String(Utf8(VerdictText(verdict)));
  // The answer and working appear only for a wrong verdict while the session is not done. They are
  // taken from the problem at Current when this is called.
  if (verdict == Verdict::kWrong && !session.Done()) {
    const Problem& problem = session.ProblemAt(session.Current());
    out.Key("answer");
    WriteItems(out, AnswerItems(problem));
    out.Key("working").BeginArray();
    // Each working group becomes its own array of items inside "working".
    for (const WorkGroup& group : WorkingOf(problem, true)) WriteItems(out, group);
    out.EndArray();
  }
  out.EndObject();
  return out.Text();
}

std::string TimeTakenText(int64_t milliseconds) {
  // Rounds to the nearest second: 134500 ms gives 135 s, which is "2" minutes and "15" seconds. A
  // zero or negative count gives 0 seconds, and under 60 s no minutes part is written.
  const int64_t seconds = milliseconds > 0 ? (milliseconds + 500) / 1000 : 0;
  std::string text(Utf8(PracticeText::kTimeTaken));
  text += ' ';
  if (seconds >= 60) {
    text += std::to_string(seconds / 60);
    text += Utf8(PracticeText::kMinutes);
  }
  text += std::to_string(seconds % 60);
  text += Utf8(PracticeText::kSeconds);
  return text;
}

}  // namespace vestro
