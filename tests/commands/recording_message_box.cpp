#include "tests/commands/recording_message_box.h"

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

int Record(const CMessageBoxRequest& request) {
  Shown().push_back(request.text);
  return (request.type & MB_OKCANCEL) != 0 ? std::exchange(NextAnswer(), IDOK) : IDOK;
}

// The test programs that link this file record every message from the start.
const bool g_bRecording = (AfxSetMessageBoxPresenter(Record), true);

}  // namespace

void AnswerNextQuestion(int answer) { NextAnswer() = answer; }

void SetProgressDisplayFactory(std::function<std::unique_ptr<CProgressDisplay>()> factory) {
  if (!factory) {
    AfxSetProgressDisplayFactory(nullptr);
    return;
  }
  AfxSetProgressDisplayFactory([factory = std::move(factory)](const char*) { return factory(); });
}

std::vector<std::string> TakeShownMessages() {
  std::vector<std::string> taken;
  taken.swap(Shown());
  return taken;
}

}  // namespace vestro
