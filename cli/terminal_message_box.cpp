#include "cli/terminal_message_box.h"

#include "cli/terminal_text.h"
#include "platform/afx_message_box.h"

namespace vestro {

namespace {

bool g_bShowedFailure = false;

// A notice (success, the mystery message) goes to standard output, an error
// to standard error, each as one line of terminal text. A script has nobody to answer
// a question: the answer is OK, unasked.
int ShowOnTerminal(const CMessageBoxRequest& request) {
  if ((request.type & MB_OKCANCEL) != 0) return IDOK;
  const bool good = request.severity == MessageSeverity::kNotice;
  g_bShowedFailure = !good;
  WriteTerminalText(good ? TerminalStream::kOutput : TerminalStream::kError, request.text + "\n");
  return IDOK;
}

}  // namespace

void UseTerminalPresenters() {
  AfxSetMessageBoxPresenter(ShowOnTerminal);
  AfxSetProgressDisplayFactory(CreateTerminalProgress);
}

bool TerminalShowedFailure() { return g_bShowedFailure; }

}  // namespace vestro
