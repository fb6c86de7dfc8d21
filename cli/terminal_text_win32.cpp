#include "cli/terminal_text.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "commands/wide_text_win32.h"

namespace vestro {
namespace {

// WriteConsoleW takes at most this many characters at once on old consoles.
constexpr size_t kConsoleChunk = 8192;

// False when the console took not all of text.
bool WriteToConsole(HANDLE hOut, std::wstring_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min(text.size(), kConsoleChunk));
    if (!WriteConsoleW(hOut, text.data(), count, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

// The bytes of text in code page, '\n' as CR LF.
std::string InCodePage(std::wstring_view text, UINT codePage) {
  std::wstring lines;
  lines.reserve(text.size() + text.size() / 16);
  for (const wchar_t ch : text) {
    if (ch == L'\n') lines += L'\r';
    lines += ch;
  }
  if (lines.empty()) return {};
  // UTF-8 and UTF-7 take no default character.
  const bool unicode = codePage == CP_UTF8 || codePage == CP_UTF7;
  const char fallback = '?';
  const int units = static_cast<int>(lines.size());
  const int size = WideCharToMultiByte(codePage, 0, lines.data(), units, nullptr, 0,
                                       unicode ? nullptr : &fallback, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  (void)WideCharToMultiByte(codePage, 0, lines.data(), units, bytes.data(), size,
                            unicode ? nullptr : &fallback, nullptr);
  return bytes;
}

// False when the file took not all of bytes.
bool WriteAll(HANDLE hOut, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(hOut, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// The length of the part of utf8 that ends on a whole character: all of it
// but an incomplete sequence at its end (at most 3 bytes).
size_t WholeCharacters(std::string_view utf8) {
  const size_t size = utf8.size();
  for (size_t back = 1; back <= 3 && back <= size; ++back) {
    const unsigned char c = static_cast<unsigned char>(utf8[size - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

}  // namespace

void WriteTerminalText(TerminalStream stream, std::string_view utf8) {
  const HANDLE hOut = GetStdHandle(stream == TerminalStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (hOut == nullptr || hOut == INVALID_HANDLE_VALUE) return;
  const std::wstring text = WideText(utf8);
  DWORD mode;
  if (GetConsoleMode(hOut, &mode)) {
    (void)WriteToConsole(hOut, text);
    return;
  }
  // 0 when the process has no console.
  const UINT console = GetConsoleOutputCP();
  (void)WriteAll(hOut, InCodePage(text, console != 0 ? console : GetACP()));
}

bool CTerminalOutput::Write(const char* data, size_t size) {
  const HANDLE hOut = GetStdHandle(STD_OUTPUT_HANDLE);
  if (hOut == nullptr || hOut == INVALID_HANDLE_VALUE) return false;
  DWORD mode;
  if (!GetConsoleMode(hOut, &mode)) return WriteAll(hOut, {data, size});
  m_partial.append(data, size);
  const size_t whole = WholeCharacters(m_partial);
  const bool written = WriteToConsole(hOut, WideText(std::string_view(m_partial).substr(0, whole)));
  m_partial.erase(0, whole);
  return written;
}

std::string_view MessageLinesHelp() {
  return "The command's one message is printed as a line: on standard output after success\n"
         "or mystery, on standard error otherwise. Redirected, text is written in the\n"
         "console's code page (without a console the ANSI code page), with CR LF.\n";
}

}  // namespace vestro
