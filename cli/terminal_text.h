// Text for the person at the terminal. The program holds it as UTF-8; each
// system gets it in the form its terminals show (terminal_text_posix.cpp,
// terminal_text_win32.cpp).
#pragma once

#include <string>
#include <string_view>

#include "engine/text_stream.h"

namespace vestro {

enum class TerminalStream { kOutput, kError };

// Writes UTF-8 text to standard output or standard error, at once. On POSIX
// systems the bytes go unchanged. On Windows a console gets the text through
// WriteConsoleW, whatever its code page; redirected, it is written in the
// console's output code page, or with no console in the ANSI code page (932
// on a Japanese Windows), each '\n' as CR LF; a character the code page has
// no bytes for becomes '?'.
void WriteTerminalText(TerminalStream stream, std::string_view utf8);

// Standard output as the sink of a command's own bytes (problems without
// -o): they go unchanged, so redirected output is the file -o would write.
// On Windows a console gets them as text through WriteConsoleW, a
// character split between two writes held back until it is whole.
class CTerminalOutput final : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override;

 private:
  std::string m_partial;  // a console's incomplete UTF-8 sequence
};

// The help text's lines on how the command's message is printed.
[[nodiscard]] std::string_view MessageLinesHelp();

}  // namespace vestro
