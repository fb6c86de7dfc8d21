/*
 * Stands in for the message box and progress display calls. Each text goes into a process-wide
 * list that TakeShownMessages empties. A question's answer comes once from AnswerNextQuestion and
 * then returns to IDOK, and progress displays come from a factory that can be set.
 */
#include "tests/app/recording_message_box.h"

#include <utility>

#include "platform/afx_message_box.h"

namespace vestro {
namespace {

std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}

int& NextAnswer() {
  static int answer = IDOK;
  return answer;
}

std::function<std::unique_ptr<CProgressDisplay>()>& DisplayFactory() {
  static std::function<std::unique_ptr<CProgressDisplay>()> factory;
  return factory;
}

}  // namespace

int AfxMessageBox(const char* text, MessageSeverity) {
  Shown().emplace_back(text);
  return IDOK;
}

int AfxMessageBox(const char* text, UINT) {
  Shown().emplace_back(text);
  return std::exchange(NextAnswer(), IDOK);
}

void AnswerNextQuestion(int answer) { NextAnswer() = answer; }

std::unique_ptr<CProgressDisplay> AfxCreateProgressDisplay(const char*) {
  // Without a factory, no progress display is made.
  return DisplayFactory() ? DisplayFactory()() : nullptr;
}

void SetProgressDisplayFactory(std::function<std::unique_ptr<CProgressDisplay>()> factory) {
  DisplayFactory() = std::move(factory);
}

std::vector<std::string> TakeShownMessages() {
  std::vector<std::string> taken;
  taken.swap(Shown());
  return taken;
}

}  // namespace vestro
