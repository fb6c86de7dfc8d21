/*
 * Gives each command test a clean start: SetUp discards earlier messages and any stop request,
 * TearDown resets the room probe and progress factory.
 */
#include "tests/commands/command_fixture.h"

#include "commands/commands.h"
#include "commands/command_files.h"
#include "commands/stop_request.h"

namespace vestro {

void CommandTest::SetUp() {
  (void)TakeShownMessages();
  ClearStopRequest();
}

void CommandTest::TearDown() {
  SetOutputRoomProbe(nullptr);
  SetProgressDisplayFactory(nullptr);
  ClearStopRequest();
}

Messages CommandTest::Run() {
  RunCommand();
  return TakeShownMessages();
}

// Other suites override this, as the convert suite does, so Run serves them too.
void CommandTest::RunCommand() { RunGenerate(settings); }

}  // namespace vestro
