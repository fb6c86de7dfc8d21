// In-memory sinks and sources, for tests, fuzzers and benchmarks.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/text_stream.h"

namespace vestro {

// Collects everything written into a string.
class StringSink final : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    return true;
  }
  std::string bytes;
};

// Reads from a string held elsewhere, at most `chunk` bytes per read, so
// tests can place buffer boundaries where they like.
class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string_view data, size_t chunk = 1 << 16)
      : data_(data), chunk_(chunk) {}
  long Read(char* out, size_t capacity) override {
    const size_t n = std::min({capacity, chunk_, data_.size() - offset_});
    std::copy_n(data_.data() + offset_, n, out);
    offset_ += n;
    return static_cast<long>(n);
  }

 private:
  std::string_view data_;
  size_t chunk_;
  size_t offset_ = 0;
};

// Discards everything; counts the bytes (for benchmarks).
class CountingSink final : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override {
    (void)data;
    count += size;
    return true;
  }
  size_t count = 0;
};

}  // namespace vestro
