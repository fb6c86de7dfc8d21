#include "cli/terminal_message_box.h"

#include <cstdio>

#include "platform/afx_message_box.h"

namespace vestro {

namespace {

bool g_bShowedFailure = false;

// A notice (success, the mystery message) goes to standard output, an error
// to standard error, each as one UTF-8 line. A script has nobody to answer
// a question: the answer is OK, unasked.
int ShowOnTerminal(const CMessageBoxRequest& request) {
  if ((request.type & MB_OKCANCEL) != 0) return IDOK;
  const bool good = request.severity == MessageSeverity::kNotice;
  g_bShowedFailure = !good;
  std::FILE* stream = good ? stdout : stderr;
  std::fputs(request.text.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
  return IDOK;
}

}  // namespace

void UseTerminalPresenters() {
  AfxSetMessageBoxPresenter(ShowOnTerminal);
  AfxSetProgressDisplayFactory(CreateTerminalProgress);
}

bool TerminalShowedFailure() { return g_bShowedFailure; }

}  // namespace vestro
