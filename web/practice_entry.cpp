// The practice page's composition root: the engine built with emscripten
// into the page, and the few functions its script calls. Each returns JSON
// text (web/practice_view.h) that stays valid until the next call; the
// script reads it at once. One pupil's session lives here, made from the
// page's request block.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "web/practice_request.h"
#include "web/practice_session.h"
#include "web/practice_view.h"

namespace vestro {
namespace {

std::string g_result;
std::optional<PracticeRequest> g_request;
std::unique_ptr<PracticeSession> g_session;

const char* Hand(std::string text) {
  g_result = std::move(text);
  return g_result.c_str();
}

}  // namespace
}  // namespace vestro

using namespace vestro;

extern "C" {

// Every text of the page, by key.
EMSCRIPTEN_KEEPALIVE const char* vestro_texts() { return Hand(PracticeTextsJson()); }

// Reads the page's request block and makes its problems; the opening
// (OpeningJson).
EMSCRIPTEN_KEEPALIVE const char* vestro_open(const char* requestJson) {
  PracticeRequest request;
  g_session.reset();
  g_request.reset();
  if (!ParsePracticeRequest(requestJson, &request)) return Hand(OpeningJson(nullptr, 0));
  g_request = std::move(request);
  g_session = std::make_unique<PracticeSession>(PracticeProblems(*g_request));
  return Hand(OpeningJson(&*g_request, g_session->ProblemCount()));
}

// The same problems from the start again, nothing answered.
EMSCRIPTEN_KEEPALIVE void vestro_restart() {
  if (g_request) g_session = std::make_unique<PracticeSession>(PracticeProblems(*g_request));
}

// The screen now (ScreenJson).
EMSCRIPTEN_KEEPALIVE const char* vestro_screen() {
  if (!g_session) return Hand("{}");
  return Hand(ScreenJson(*g_session));
}

// Checks the boxes' digits for the problem on screen, shown elapsedMs ago
// (VerdictJson).
EMSCRIPTEN_KEEPALIVE const char* vestro_check(const char* whole, const char* numerator,
                                              const char* denominator, double elapsedMs) {
  if (!g_session) return Hand("{}");
  const Verdict verdict =
      g_session->Check({whole, numerator, denominator}, static_cast<int64_t>(elapsedMs));
  return Hand(VerdictJson(*g_session, verdict));
}

// Moves on once the problem on screen is answered.
EMSCRIPTEN_KEEPALIVE void vestro_next() {
  if (g_session) g_session->Next();
}

// The results as CSV (PracticeSession::ResultCsv), whose size
// vestro_result_size() then gives: the script saves these bytes as they are,
// since reading them as text would drop the byte order mark.
EMSCRIPTEN_KEEPALIVE const char* vestro_result_csv() {
  if (!g_session) return Hand("");
  return Hand(g_session->ResultCsv());
}

EMSCRIPTEN_KEEPALIVE size_t vestro_result_size() { return g_result.size(); }

// 「かかった時間 …」 for a run of elapsedMs.
EMSCRIPTEN_KEEPALIVE const char* vestro_time_taken(double elapsedMs) {
  return Hand(TimeTakenText(static_cast<int64_t>(elapsedMs)));
}

}  // extern "C"
