/*
 * Runs a command with the stop flag cleared and m_bRunning set around it. A close request that
 * arrives meanwhile, through DeferClose, asks the command to stop and makes Run tell the caller to
 * close.
 */
#include "app/stoppable_command.h"

#include "commands/messages.h"
#include "commands/stop_request.h"

namespace vestro {

BOOL CStoppableCommand::Run(const std::function<void()>& command) {
  ClearStopRequest();
  m_bRunning = TRUE;
  command();
  m_bRunning = FALSE;
  if (StopRequested()) ShowMessage(CommandMessage::kStopped);
  return m_bCloseAfter;
}

BOOL CStoppableCommand::DeferClose() {
  if (!m_bRunning) return FALSE;
  m_bCloseAfter = TRUE;
  RequestStop();
  return TRUE;
}

}  // namespace vestro
