// vestro-cli's AfxMessageBox prints the text as one line on the terminal.
#pragma once

namespace vestro {

// True when the last message shown was an error (MessageSeverity::kError).
[[nodiscard]] bool TerminalShowedFailure();

}  // namespace vestro
