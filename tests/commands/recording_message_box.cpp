/*
 * Installs, during static initialization, a command port that appends the text of each shown
 * message and each asked question to one shared list, and answers questions from a one-shot flag.
 * TakeShownMessages hands the list out and empties it.
 */
#include "tests/commands/recording_message_box.h"

#include <utility>

namespace vestro {
namespace {

std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}

bool& NextAnswer() {
  static bool answer = true;
  return answer;
}

CommandPort RecordingPort() {
  CommandPort port;
  port.showMessage = [](const std::string& text, MessageKind) { Shown().push_back(text); };
  port.askToGoOn = [](const std::string& question) {
    Shown().push_back(question);
    // exchange returns the answer that was set and puts true back, so AnswerNextQuestion affects
    // one question only.
    return std::exchange(NextAnswer(), true);
  };
  return port;
}

// The test programs that link this file record every message from the start.
const bool g_bRecording = (SetCommandPort(RecordingPort()), true);

}  // namespace

void AnswerNextQuestion(bool goOn) { NextAnswer() = goOn; }

void SetProgressDisplayFactory(std::function<std::unique_ptr<ProgressDisplay>()> factory) {
  // Takes the installed port out so its recording callbacks are kept while only the progress
  // creator changes.
  CommandPort port = SetCommandPort({});
  port.createProgress = nullptr;
  if (factory) port.createProgress = [factory = std::move(factory)](const char*) { return factory(); };
  SetCommandPort(std::move(port));
}

std::vector<std::string> TakeShownMessages() {
  std::vector<std::string> taken;
  taken.swap(Shown());
  return taken;
}

}  // namespace vestro
