/*
 * Creates a named pipe and drains it on a thread, chunk_ bytes at a time with a pause_ sleep after
 * each, so a writer meets a slow reader. The thread sets opened_ and appends to bytes_ under
 * mutex_; Bytes joins the thread, so it returns only after every writer has closed the pipe.
 */
#include "tests/support/slow_fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace vestro {

// The result of mkfifo is ignored, so a fifo already at path is read as it is.
SlowFifo::SlowFifo(std::string path, size_t chunk, std::chrono::microseconds pause)
    : path_(std::move(path)), chunk_(chunk), pause_(pause) {
  (void)mkfifo(path_.c_str(), 0600);
  reader_ = std::thread([this] { Read(); });
}

SlowFifo::~SlowFifo() {
  bool opened;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    opened = opened_;
  }
  if (!opened) {
    // The reader still waits in open() for a writer: be that writer.
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    // Opening and closing at once gives the waiting reader end of file at its first read, so the
    // thread ends and can be joined.
    if (fd >= 0) close(fd);
  }
  if (reader_.joinable()) reader_.join();
  (void)unlink(path_.c_str());
}

std::string SlowFifo::Bytes() {
  if (reader_.joinable()) reader_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  return bytes_;
}

void SlowFifo::Read() {
  const int fd = open(path_.c_str(), O_RDONLY);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    opened_ = true;
  }
  if (fd < 0) return;
  std::vector<char> buffer(chunk_);
  for (;;) {
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    // A read of 0 means every writer has closed the pipe; an error also ends the loop.
    if (n <= 0) break;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      bytes_.append(buffer.data(), static_cast<size_t>(n));
    }
    std::this_thread::sleep_for(pause_);
  }
  close(fd);
}

}  // namespace vestro
