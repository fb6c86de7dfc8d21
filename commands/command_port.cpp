/*
 * Holds one process-wide CommandPort, built on first use, and forwards each call to its part; an
 * empty part shows nothing, goes on, or gives no display.
 */
#include "commands/command_port.h"

#include <utility>

namespace vestro {

namespace {

CommandPort& Installed() {
  static CommandPort port;
  return port;
}

}  // namespace

// Swaps in port, handing back the previous one.
CommandPort SetCommandPort(CommandPort port) { return std::exchange(Installed(), std::move(port)); }

void ShowCommandMessage(const std::string& text, MessageKind kind) {
  if (Installed().showMessage) Installed().showMessage(text, kind);
}

bool AskToGoOn(const std::string& question) {
  return Installed().askToGoOn ? Installed().askToGoOn(question) : true;
}

std::unique_ptr<ProgressDisplay> CreateProgressDisplay(const char* stopText) {
  return Installed().createProgress ? Installed().createProgress(stopText) : nullptr;
}

}  // namespace vestro
