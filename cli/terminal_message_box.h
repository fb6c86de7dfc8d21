// vestro-cli's side of the commands' port (commands/command_port.h): a
// message is one line on the terminal, progress a line on standard error
// rewritten in place.
#pragma once

#include <memory>

#include "commands/command_port.h"

namespace vestro {

// The progress line, when standard error is a terminal; nullptr otherwise.
std::unique_ptr<ProgressDisplay> CreateTerminalProgress(const char* stopText);

// Installs them as the port the commands call.
void UseTerminalPresenters();

}  // namespace vestro
