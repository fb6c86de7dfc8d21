/*
 * Passes bytes to the standard streams unchanged: terminal text goes through stdio and is flushed
 * at once, and command output goes through write on descriptor 1.
 */
#include "cli/terminal_text.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>

namespace vestro {

void WriteTerminalText(TerminalStream stream, std::string_view utf8) {
  std::FILE* file = stream == TerminalStream::kOutput ? stdout : stderr;
  std::fwrite(utf8.data(), 1, utf8.size(), file);
  std::fflush(file);
}

bool CTerminalOutput::Write(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, size);
    // A write interrupted by a signal is retried; any other error, or zero bytes taken, fails the
    // whole write.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string_view MessageLinesHelp() {
  return "The command's one message is printed as a line of UTF-8: on standard output after\n"
         "success or mystery, on standard error otherwise.\n";
}

}  // namespace vestro
