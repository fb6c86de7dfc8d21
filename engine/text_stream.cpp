#include "engine/text_stream.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "engine/decimal.h"

namespace vestro {

TextWriter::TextWriter(ByteSink& sink, size_t capacity)
    : sink_(sink), buffer_(new char[capacity]), capacity_(capacity) {
  assert(capacity >= 64);
  pos_ = buffer_.get();
  end_ = pos_ + capacity_;
}

TextWriter::~TextWriter() { (void)Flush(); }

bool TextWriter::Flush() {
  const size_t used = static_cast<size_t>(pos_ - buffer_.get());
  if (used > 0 && !failed_ && !sink_.Write(buffer_.get(), used)) failed_ = true;
  // After a failure the bytes are dropped: the stream is already broken and
  // the caller will report it; keeping them would only grow memory.
  pos_ = buffer_.get();
  return !failed_;
}

void TextWriter::MakeRoom(size_t size) {
  assert(size <= capacity_);
  (void)Flush();
  (void)size;
}

void TextWriter::WriteRawSlow(const char* data, size_t size) {
  while (size > 0) {
    if (pos_ == end_) (void)Flush();
    const size_t n = std::min(size, static_cast<size_t>(end_ - pos_));
    std::memcpy(pos_, data, n);
    pos_ += n;
    data += n;
    size -= n;
  }
}

void TextWriter::Write(std::string_view text) {
  while (!text.empty()) {
    const void* nl = std::memchr(text.data(), '\n', text.size());
    const size_t plain = nl ? static_cast<size_t>(static_cast<const char*>(nl) - text.data())
                            : text.size();
    WriteRaw(text.data(), plain);
    if (!nl) return;
    PutLineEnd();
    text.remove_prefix(plain + 1);
  }
}

void TextWriter::Fill(size_t count, char c) {
  if (c == '\n') {
    while (count-- > 0) PutLineEnd();
    return;
  }
  while (count > 0) {
    if (pos_ == end_) (void)Flush();
    const size_t n = std::min(count, static_cast<size_t>(end_ - pos_));
    std::memset(pos_, c, n);
    pos_ += n;
    count -= n;
  }
}

void TextWriter::WriteInt(int value) {
  char* p = Reserve(kMaxDecimalBytes);
  Commit(FormatDecimal(p, value));
}

TextReader::TextReader(ByteSource& source, size_t capacity)
    : source_(source), buffer_(new char[capacity]), capacity_(capacity) {
  assert(capacity >= 2);
  pos_ = end_ = buffer_.get();
}

bool TextReader::Refill(size_t want) {
  size_t have = static_cast<size_t>(end_ - pos_);
  if (have >= want) return true;
  if (at_end_ || failed_) return have > 0;
  std::memmove(buffer_.get(), pos_, have);
  pos_ = buffer_.get();
  end_ = pos_ + have;
  while (have < want) {
    const long n = source_.Read(end_, capacity_ - have);
    if (n < 0) {
      failed_ = true;
      break;
    }
    if (n == 0) {
      at_end_ = true;
      break;
    }
    end_ += n;
    have += static_cast<size_t>(n);
  }
  return have > 0;
}

namespace {

// True when a CR or a Ctrl-Z lies among the n bytes at p: the bytes that
// text-mode reading does not pass through unchanged. Eight bytes at a time:
// a word has a byte equal to v exactly when (w ^ v...v) has a zero byte, and
// (x - 0x01..01) & ~x & 0x80..80 is non-zero exactly when x has one.
bool HasCrOrCtrlZ(const char* p, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  const auto has_byte = [](uint64_t w, uint8_t v) {
    const uint64_t x = w ^ (kOnes * v);
    return ((x - kOnes) & ~x & kHighBits) != 0;
  };
  const auto word_has_either = [&has_byte](const char* at) {
    uint64_t w;
    std::memcpy(&w, at, 8);
    return has_byte(w, '\r') || has_byte(w, 0x1A);
  };
  if (n < 8) {
    for (size_t k = 0; k < n; ++k) {
      if (p[k] == '\r' || p[k] == '\x1A') return true;
    }
    return false;
  }
  // Whole words, then one last word that may overlap the one before.
  for (size_t k = 0; k + 8 < n; k += 8) {
    if (word_has_either(p + k)) return true;
  }
  return word_has_either(p + n - 8);
}

}  // namespace

size_t TextReader::ReadPiece(char* buf, size_t size) {
  assert(size >= 2);
  // Fast path, taken by nearly every line of a file: the piece ends with a
  // line end (LF or CR LF) that is already in the buffer, fits, and no other
  // CR or Ctrl-Z comes before it. One scan for the LF, one check, one copy.
  const size_t window = std::min(static_cast<size_t>(end_ - pos_), size);
  const char* nl = failed_ ? nullptr : static_cast<const char*>(std::memchr(pos_, '\n', window));
  if (nl != nullptr) {
    const size_t before = static_cast<size_t>(nl - pos_);
    const size_t plain = (before > 0 && nl[-1] == '\r') ? before - 1 : before;
    if (plain + 2 <= size && !HasCrOrCtrlZ(pos_, plain)) {
      std::memcpy(buf, pos_, plain);
      buf[plain] = '\n';
      buf[plain + 1] = '\0';
      pos_ += before + 1;
      return plain + 1;
    }
  }

  size_t stored = 0;
  while (stored + 1 < size) {
    if (pos_ == end_ && !Refill(1)) break;
    const char c = *pos_;
    if (c == '\x1A') {
      // Ctrl-Z ends the input: nothing after it is ever read.
      at_end_ = true;
      end_ = pos_;
      break;
    }
    if (c == '\r') {
      if (end_ - pos_ < 2) (void)Refill(2);
      if (end_ - pos_ >= 2 && pos_[1] == '\n') {
        pos_ += 2;
        buf[stored++] = '\n';
        break;
      }
      ++pos_;
      buf[stored++] = '\r';
      continue;
    }
    ++pos_;
    buf[stored++] = c;
    if (c == '\n') break;
  }
  buf[stored] = '\0';
  if (failed_) return 0;
  return stored;
}

}  // namespace vestro
