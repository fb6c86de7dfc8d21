// vestro-cli's progress display on Windows: one line on the console of
// standard error, rewritten in place through the console API; nothing when
// standard error is not a console, so scripts see what they always saw.
// The platform's headers come first: they name constants that <windows.h>
// defines as macros. In namespace vestro, DWORD is the platform's 32-bit
// type; the Win32 calls get ::DWORD.
#include "cli/terminal_message_box.h"

#include <windows.h>

#include <string>

#include "commands/wide_text_win32.h"

namespace vestro {
namespace {

// The columns a character takes in the console: two for the wide
// characters of East Asian scripts, one for the rest.
int Columns(wchar_t ch) {
  const bool wide = (ch >= 0x1100 && ch <= 0x115F) || (ch >= 0x2E80 && ch <= 0xA4CF) ||
                    (ch >= 0xAC00 && ch <= 0xD7A3) || (ch >= 0xF900 && ch <= 0xFAFF) ||
                    (ch >= 0xFE30 && ch <= 0xFE4F) || (ch >= 0xFF00 && ch <= 0xFF60) ||
                    (ch >= 0xFFE0 && ch <= 0xFFE6);
  return wide ? 2 : 1;
}

class CConsoleProgress final : public ProgressDisplay {
 public:
  explicit CConsoleProgress(HANDLE hConsole) : m_hConsole(hConsole) {}

  ~CConsoleProgress() override {
    // The line goes again, so the command's message starts a clean line.
    if (m_bShown) ClearLine();
  }

  int64_t ShowAfter() const override { return 1'000'000'000; }
  int64_t UpdateInterval() const override { return 250'000'000; }

  // Ctrl-C stops a command here, so the user never asks through the line.
  bool Update(const ProgressReport& report) override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(m_hConsole, &info)) return false;
    // The line stays one short of the width, so it never wraps and the
    // cursor stays on its row.
    std::wstring text = WideText(report.lineText);
    int columns = 0;
    size_t fits = 0;
    while (fits < text.size() && columns + Columns(text[fits]) < info.dwSize.X) {
      columns += Columns(text[fits++]);
    }
    text.resize(fits);
    ClearLine();
    ::DWORD written = 0;
    (void)WriteConsoleW(m_hConsole, text.data(), static_cast<::DWORD>(text.size()), &written, nullptr);
    m_bShown = true;
    return false;
  }

 private:
  // Blanks the cursor's row and puts the cursor at its start.
  void ClearLine() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(m_hConsole, &info)) return;
    const COORD start = {0, info.dwCursorPosition.Y};
    ::DWORD written = 0;
    (void)FillConsoleOutputCharacterW(m_hConsole, L' ', static_cast<::DWORD>(info.dwSize.X), start, &written);
    (void)SetConsoleCursorPosition(m_hConsole, start);
  }

  HANDLE m_hConsole;
  bool m_bShown = false;
};

}  // namespace

std::unique_ptr<ProgressDisplay> CreateTerminalProgress(const char*) {
  const HANDLE hError = GetStdHandle(STD_ERROR_HANDLE);
  ::DWORD mode;
  if (hError == nullptr || hError == INVALID_HANDLE_VALUE || !GetConsoleMode(hError, &mode)) {
    return nullptr;
  }
  return std::make_unique<CConsoleProgress>(hError);
}

}  // namespace vestro
