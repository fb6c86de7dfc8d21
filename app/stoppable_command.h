// A command that a window runs on its one thread and that its user can stop:
// the progress window's stop button (commands/command_progress.h) or closing the
// window, which stops the command first and closes once it has ended.
#pragma once

#include <functional>

#include "commands/messages.h"
#include "platform/afx_types.h"

namespace vestro {

class CStoppableCommand {
 public:
  // Runs command with no stop pending; shows stopped (by default
  // 「中止しました。出力ファイルは途中までです。」) when it was stopped (a
  // stopped command shows nothing of its own). TRUE when the window was
  // asked to close meanwhile: the caller closes it now.
  BOOL Run(const std::function<void()>& command, CommandMessage stopped = CommandMessage::kStopped);

  // The window is asked to close (Escape, the close box). TRUE when a
  // command runs: it is asked to stop and Run tells the caller to close
  // once it has ended. FALSE when the window may close now.
  BOOL DeferClose();

  // TRUE while a command runs.
  BOOL IsRunning() const { return m_bRunning; }

 private:
  BOOL m_bRunning = FALSE;
  BOOL m_bCloseAfter = FALSE;
};

}  // namespace vestro
