#include "commands/output_room.h"

#include <optional>

#include "commands/command_files.h"
#include "commands/messages.h"
#include "platform/afx_message_box.h"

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

COutputRoomProbe SetOutputRoomProbe(COutputRoomProbe probe) {
  COutputRoomProbe previous = std::move(RoomProbe());
  RoomProbe() = std::move(probe);
  return previous;
}

bool HasRoomFor(const std::string& path, const COutputSize& size) {
  const std::optional<uint64_t> room = OutputRoom(path);
  if (!room) return true;
  if (size.least > *room) {
    const std::string text =
        FormatMessageText(CommandMessage::kNoRoom, {FormatSize(size.least), FormatSize(*room)});
    (void)AfxMessageBox(text.c_str());
    return false;
  }
  if (size.most <= kLargeOutputBytes) return true;
  const std::string question = FormatMessageText(
      CommandMessage::kLargeOutput, {FormatSize(size.Estimate()), FormatCount(size.problems)});
  return AfxMessageBox(question.c_str(), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

}  // namespace vestro
