// Text for the person at the terminal. The program holds it as UTF-8; each
// system gets it in the form its terminals show (terminal_text_posix.cpp,
// terminal_text_win32.cpp).
#pragma once

#include <string_view>

namespace vestro {

enum class TerminalStream { kOutput, kError };

// Writes UTF-8 text to standard output or standard error, at once. On POSIX
// systems the bytes go unchanged. On Windows a console gets the text through
// WriteConsoleW, whatever its code page; redirected, it is written in the
// console's output code page, or with no console in the ANSI code page (932
// on a Japanese Windows), each '\n' as CR LF; a character the code page has
// no bytes for becomes '?'.
void WriteTerminalText(TerminalStream stream, std::string_view utf8);

// The help text's lines on how the command's message is printed.
[[nodiscard]] std::string_view MessageLinesHelp();

}  // namespace vestro
