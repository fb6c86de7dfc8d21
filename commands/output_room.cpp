/*
 * Checks before an output is opened whether its size bounds fit the free room found for its path,
 * and asks the user about very large files. The room comes from a replaceable probe when one is
 * set, else from the file system.
 */
#include "commands/output_room.h"

#include <optional>

#include "commands/command_files.h"
#include "commands/messages.h"

namespace vestro {
namespace {

COutputRoomProbe& RoomProbe() {
  static COutputRoomProbe probe;
  return probe;
}

}  // namespace

std::optional<uint64_t> OutputRoom(const std::string& path) {
  return RoomProbe() ? RoomProbe()(path) : FileSystemRoom(path);
}

// Returns the previous probe so a caller can put it back; an empty probe falls back to the file
// system lookup.
COutputRoomProbe SetOutputRoomProbe(COutputRoomProbe probe) {
  COutputRoomProbe previous = std::move(RoomProbe());
  RoomProbe() = std::move(probe);
  return previous;
}

CommandResult CheckRoomFor(const std::string& path, const COutputSize& size) {
  const std::optional<uint64_t> room = OutputRoom(path);
  // An unknown room lets the command go on unchecked.
  if (!room) return CommandResult::kDone;
  if (size.least > *room) {
    const std::string text =
        FormatMessageText(CommandMessage::kNoRoom, {FormatSize(size.least), FormatSize(*room)});
    return ShowErrorText(text);
  }
  // With room enough, only an output whose most exceeds 1 GB reaches the question, which shows the
  // estimate.
  if (size.most <= kLargeOutputBytes) return CommandResult::kDone;
  const std::string question = FormatMessageText(
      CommandMessage::kLargeOutput, {FormatSize(size.Estimate()), FormatCount(size.problems)});
  return AskToGoOn(question) ? CommandResult::kDone : CommandResult::kStopped;
}

}  // namespace vestro
