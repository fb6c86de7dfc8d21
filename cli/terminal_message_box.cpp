#include "cli/terminal_message_box.h"

#include "cli/terminal_text.h"

namespace vestro {

void UseTerminalPresenters() {
  CommandPort port;
  // A notice (success, the mystery message) goes to standard output, an
  // error to standard error, each as one line of terminal text.
  port.showMessage = [](const std::string& text, MessageKind kind) {
    WriteTerminalText(kind == MessageKind::kNotice ? TerminalStream::kOutput : TerminalStream::kError, text + "\n");
  };
  // A script has nobody to answer a question: the answer is to go on, unasked.
  port.askToGoOn = [](const std::string&) { return true; };
  port.createProgress = CreateTerminalProgress;
  (void)SetCommandPort(std::move(port));
}

}  // namespace vestro
