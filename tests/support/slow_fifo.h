// A named pipe that a thread of the test reads slowly: a command writing
// into it runs for as long as the test needs (its writes wait for the
// reader), and the test holds what it wrote without a file of gigabytes.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace vestro {

class SlowFifo {
 public:
  // Makes the pipe at path and starts reading it: chunk bytes at a time, a
  // pause after each read.
  SlowFifo(std::string path, size_t chunk, std::chrono::microseconds pause);
  // Stops reading (a writer that never came is let go) and removes the pipe.
  ~SlowFifo();
  SlowFifo(const SlowFifo&) = delete;
  SlowFifo& operator=(const SlowFifo&) = delete;

  // Waits until the writer has closed the pipe and returns every byte read.
  std::string Bytes();

 private:
  void Read();

  const std::string path_;
  const size_t chunk_;
  const std::chrono::microseconds pause_;
  std::mutex mutex_;
  std::string bytes_;
  bool opened_ = false;
  std::thread reader_;
};

}  // namespace vestro
