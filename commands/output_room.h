// The check a command makes before it opens (and so empties) an output
// that is a regular file: will even the smallest file it can write fit?
#pragma once

#include <string>

#include "commands/command_port.h"
#include "commands/output_size.h"

namespace vestro {

// kFailed, with the message shown, when even size.least does not fit into
// the room the file system of path has (counting what the file holds now,
// see OutputRoom); kStopped when the file may be larger than
// kLargeOutputBytes and the user does not want it (the question; a program
// that cannot ask goes on). kDone, with nothing shown, otherwise and for
// anything but a regular file or a new name in an existing folder.
[[nodiscard]] CommandResult CheckRoomFor(const std::string& path, const COutputSize& size);

}  // namespace vestro
