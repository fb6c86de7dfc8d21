// What the practice page's script draws, as JSON made from the engine: the
// texts, the problem on screen, a verdict with the answer and its working,
// and the last screen. Terms, signs and the working's words are all items
// of one shape, the working's (engine/problem_working.h):
//   {"kind":"mixed","whole":"3","top":"1","bottom":"5"}, {"kind":"fraction",
//   "top":"1*3","bottom":"5"}, {"kind":"number","whole":"3"},
//   {"kind":"sign","sign":"-"}, {"kind":"word","text":"通分"},
//   {"kind":"product","over":[{"value":"4","left":"1"},...],"under":[...]}
// (a sign is '+', '-', '*' for ×, ':' for ÷ or '='; a product's factors
// above and below its bar, each struck through when left, what is left of
// it, is not empty).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/problem.h"
#include "engine/problem_working.h"
#include "web/practice_request.h"
#include "web/practice_session.h"

namespace vestro {

// Items as a JSON array, each as above.
[[nodiscard]] std::string ItemsJson(const std::vector<WorkItem>& items);

// "3と5ぶんの1 ひく 1と5ぶんの3": the problem read aloud, for screen readers.
[[nodiscard]] std::string ProblemReading(const Problem& problem);

// Every text of web/practice_texts.h as {"KEY":"TEXT",...}, and "signs":
// how each item's sign, and each operator inside a fraction's text, is
// shown ({"+":"＋","-":"－","*":"×",":":"÷","=":"＝"}, the engine's).
[[nodiscard]] std::string PracticeTextsJson();

// The page's opening: {"ok":true,"title":TITLE,"count":N,"csvName":
// "practice-4-6.csv"} for a request with problems, else {"ok":false,"message":TEXT}, the page's words for an
// unreadable request (null) or one that admits no problem.
[[nodiscard]] std::string OpeningJson(const PracticeRequest* request, size_t problemCount);

// The screen now: while problems are left,
//   {"screen":"problem","number":K,"of":N,"returning":B,
//    "text":PROBLEM,"reading":READING,"items":[...]}
// (the K-th of the N problems, or of the N missed ones when they come back;
// text the PROBLEM field, "3 1/5 - 1 3/5"); once Done,
//   {"screen":"done","score":"10問中8問せいかい","missed":[[...],...]}
// each missed problem as its items, "=" and the answer's first form.
[[nodiscard]] std::string ScreenJson(const PracticeSession& session);

// A verdict on the problem on screen: {"verdict":"right","text":TEXT},
// and for a wrong one also "answer" (the first form, "=", the second where
// there is one) and "working" (its groups, each an array of items).
[[nodiscard]] std::string VerdictJson(const PracticeSession& session, Verdict verdict);

// 「かかった時間 2分15びょう」 (no minutes under one): the time a run took.
[[nodiscard]] std::string TimeTakenText(int64_t milliseconds);

}  // namespace vestro
