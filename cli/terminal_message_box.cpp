#include "cli/terminal_message_box.h"

#include <cstdio>
#include <cstring>

#include "app/messages.h"
#include "platform/afx_message_box.h"

namespace vestro {
namespace {

bool g_bShowedFailure = false;

}  // namespace

// Success and the mystery message go to standard output, every other
// message to standard error, each as one UTF-8 line.
int AfxMessageBox(const char* text) {
  const bool good = std::strcmp(text, MessageText(CommandMessage::kCreated)) == 0 ||
                    std::strcmp(text, MessageText(CommandMessage::kMystery)) == 0;
  g_bShowedFailure = !good;
  std::FILE* stream = good ? stdout : stderr;
  std::fputs(text, stream);
  std::fputc('\n', stream);
  std::fflush(stream);
  return IDOK;
}

bool TerminalShowedFailure() { return g_bShowedFailure; }

}  // namespace vestro
