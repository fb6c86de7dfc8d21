#include "tests/app/recording_message_box.h"

#include "platform/afx_message_box.h"

namespace vestro {
namespace {

std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}

}  // namespace

int AfxMessageBox(const char* text, MessageSeverity) {
  Shown().emplace_back(text);
  return IDOK;
}

std::vector<std::string> TakeShownMessages() {
  std::vector<std::string> taken;
  taken.swap(Shown());
  return taken;
}

}  // namespace vestro
