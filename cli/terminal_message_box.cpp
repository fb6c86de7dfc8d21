#include "cli/terminal_message_box.h"

#include <cstdio>

#include "platform/afx_message_box.h"

namespace vestro {
namespace {

bool g_bShowedFailure = false;

}  // namespace

// A notice (success, the mystery message) goes to standard output, an error
// to standard error, each as one UTF-8 line.
int AfxMessageBox(const char* text, MessageSeverity severity) {
  const bool good = severity == MessageSeverity::kNotice;
  g_bShowedFailure = !good;
  std::FILE* stream = good ? stdout : stderr;
  std::fputs(text, stream);
  std::fputc('\n', stream);
  std::fflush(stream);
  return IDOK;
}

// A script has nobody to answer a question: the answer is OK, unasked.
int AfxMessageBox(const char*, UINT) { return IDOK; }

bool TerminalShowedFailure() { return g_bShowedFailure; }

}  // namespace vestro
