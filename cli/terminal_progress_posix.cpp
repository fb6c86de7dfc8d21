// vestro-cli's progress display: one line on standard error, rewritten in
// place, when standard error is a terminal; nothing otherwise, so scripts
// see what they always saw.
#include <unistd.h>

#include <cstdio>

#include "cli/terminal_message_box.h"

namespace vestro {
namespace {

class CTerminalProgress final : public ProgressDisplay {
 public:
  ~CTerminalProgress() override {
    // The line goes again, so the command's message starts a clean line.
    if (m_bShown) std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
  }

  int64_t ShowAfter() const override { return 1'000'000'000; }
  int64_t UpdateInterval() const override { return 250'000'000; }

  // Ctrl-C stops a command here, so the user never asks through the line.
  bool Update(const ProgressReport& report) override {
    std::fprintf(stderr, "\r%s\033[K", report.lineText.c_str());
    std::fflush(stderr);
    m_bShown = true;
    return false;
  }

 private:
  bool m_bShown = false;
};

}  // namespace

std::unique_ptr<ProgressDisplay> CreateTerminalProgress(const char*) {
  if (!isatty(STDERR_FILENO)) return nullptr;
  return std::make_unique<CTerminalProgress>();
}

}  // namespace vestro
