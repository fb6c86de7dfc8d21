// What the commands call in the program that runs them: a message, a
// question, and the progress display (whose stop button becomes the
// command's stop request, commands/stop_request.h). Plain C++, declared
// here and filled in by each program's composition root: the dialog
// program adapts its message box and progress window to it
// (app/window_command_port.h), vestro-cli writes to the terminal, tests
// record. The commands know no window and no terminal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vestro {

// What a message reports. A window shows every message alike; vestro-cli
// prints a notice on standard output and an error on standard error, so
// that no wording decides an outcome.
enum class MessageKind { kNotice, kError };

// How a command ended, which decides vestro-cli's exit status: kDone after
// its notice, kFailed after its error message, kStopped when its user
// stopped it or declined to go on (no message shown).
enum class CommandResult { kDone, kFailed, kStopped };

// What a progress display shows, formatted by the commands (UTF-8).
struct ProgressReport {
  int permille = -1;       // share done in thousandths, -1 when not known
  std::string bytesText;   // e.g. "書き込み済み: 1.24 GB"
  std::string shareText;   // e.g. "進み具合: 31%"
  std::string lineText;    // all of it on one line, for a terminal
};

class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  // How long a command runs before the display appears, and how often it is
  // updated after that, in nanoseconds.
  virtual int64_t ShowAfter() const = 0;
  virtual int64_t UpdateInterval() const = 0;
  // Shows the report (the first call makes the display appear) and lets
  // the user act on it. True when the user asked the command to stop.
  virtual bool Update(const ProgressReport& report) = 0;
};

struct CommandPort {
  // Shows text (UTF-8) and returns when it is closed. Empty: shown nowhere.
  std::function<void(const std::string& text, MessageKind kind)> showMessage;
  // Asks whether to go on; true to go on. Empty, or a program that cannot
  // ask its user: true, unasked.
  std::function<bool(const std::string& question)> askToGoOn;
  // The display of a command that starts now, with stopText on its stop
  // button; nullptr where there is nothing to show it on. Empty: none.
  std::function<std::unique_ptr<ProgressDisplay>(const char* stopText)> createProgress;
};

// Installs the port every command calls and returns the one in place, so a
// test can put it back.
CommandPort SetCommandPort(CommandPort port);

// The installed port's parts, as the commands call them.
void ShowCommandMessage(const std::string& text, MessageKind kind);
[[nodiscard]] bool AskToGoOn(const std::string& question);
[[nodiscard]] std::unique_ptr<ProgressDisplay> CreateProgressDisplay(const char* stopText);

}  // namespace vestro
