// vestro-cli's presenters: a message is one line on the terminal, progress
// a line on standard error rewritten in place.
#pragma once

#include <memory>

#include "platform/afx_progress.h"

namespace vestro {

// The progress line, when standard error is a terminal; nullptr otherwise.
std::unique_ptr<CProgressDisplay> CreateTerminalProgress(const char* stopText);

// Installs them as what AfxMessageBox and AfxCreateProgressDisplay show.
void UseTerminalPresenters();

// True when the last message shown was an error (MessageSeverity::kError).
[[nodiscard]] bool TerminalShowedFailure();

}  // namespace vestro
