// The test programs' command port: records each message's text instead of
// showing it; questions are answered "go on" unless a test says otherwise.
// And their progress display: none, unless a test puts one in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_port.h"

namespace vestro {

// Returns the texts shown since the last call, oldest first, and forgets them.
std::vector<std::string> TakeShownMessages();

// The answer to the next question only: true to go on.
void AnswerNextQuestion(bool goOn);

// What the port's progress display is from now on (empty: no display).
void SetProgressDisplayFactory(std::function<std::unique_ptr<ProgressDisplay>()> factory);

}  // namespace vestro
