#include "engine/text_stream.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

#include "engine/decimal.h"

namespace vestro {

TextWriter::TextWriter(ByteSink& sink, size_t capacity)
    : sink_(sink),
      capacity_(std::max(capacity, kMinCapacity)),
      owned_(new char[capacity_ + kMinCapacity]),
      begin_(owned_.get()) {
  pos_ = whole_ = begin_;
  end_ = pos_ + capacity_ + kMinCapacity;
}

TextWriter::TextWriter(ByteSink& sink, std::span<char> buffer)
    : sink_(sink), capacity_(buffer.size() - kMinCapacity), begin_(buffer.data()) {
  assert(buffer.size() >= 2 * kMinCapacity);
  pos_ = whole_ = begin_;
  end_ = pos_ + buffer.size();
}

TextWriter::~TextWriter() { (void)Flush(); }

bool TextWriter::Flush() {
  if (StopDue()) {
    Stop();
    return !failed_;
  }
  const size_t used = static_cast<size_t>(pos_ - begin_);
  if (used > 0 && !failed_ && !stopped_ && !sink_.Write(begin_, used)) failed_ = true;
  // After a failure the bytes are dropped: the stream is already broken and
  // the caller will report it; keeping them would only grow memory.
  whole_ = whole_ == pos_ ? begin_ : nullptr;
  pos_ = begin_;
  return !failed_;
}

void TextWriter::Stop() {
  // The mark is lost only when a block ends inside a unit and no unit has
  // ended since; with units shorter than a block, the next block or the end
  // comes after the next mark.
  assert(whole_ != nullptr);
  const size_t whole = whole_ != nullptr ? static_cast<size_t>(whole_ - begin_) : 0;
  if (whole > 0 && !failed_ && !sink_.Write(begin_, whole)) failed_ = true;
  stopped_ = true;
  pos_ = whole_ = begin_;
}

void TextWriter::MakeRoom(size_t size) {
  assert(size <= kMinCapacity);
  (void)size;
  HandOverBlock();
}

void TextWriter::HandOverBlock() {
  const size_t used = static_cast<size_t>(pos_ - begin_);
  assert(used >= capacity_);
  if (StopDue()) return Stop();
  if (failed_ || stopped_ || !sink_.Write(begin_, capacity_)) {
    if (!stopped_) failed_ = true;
    pos_ = whole_ = begin_;  // dropped, as in Flush
    return;
  }
  const size_t rest = used - capacity_;
  std::memmove(begin_, begin_ + capacity_, rest);
  pos_ = begin_ + rest;
  whole_ = whole_ != nullptr && whole_ >= begin_ + capacity_ ? whole_ - capacity_ : nullptr;
  handed_ += capacity_;
  if (observer_ != nullptr) observer_->OnBlockWritten(handed_);
}

void TextWriter::WriteRawSlow(const char* data, size_t size) {
  while (size > 0) {
    if (pos_ == end_) HandOverBlock();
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
    if (pos_ == end_) HandOverBlock();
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

// The buffer holds at least the three bytes of a byte-order mark, so that
// SkipByteOrderMark can look at them together; a larger buffer than asked
// for changes no piece.
TextReader::TextReader(ByteSource& source, size_t capacity)
    : source_(source),
      buffer_(new char[std::max<size_t>(capacity, 3) + kSlack]()),
      capacity_(std::max<size_t>(capacity, 3)) {
  assert(capacity >= 2);
  pos_ = end_ = buffer_.get();
}

void TextReader::SkipByteOrderMark() {
  static constexpr char kMark[] = "\xEF\xBB\xBF";
  if (Refill(3) && end_ - pos_ >= 3 && std::memcmp(pos_, kMark, 3) == 0) pos_ += 3;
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

size_t TextReader::ReadPieceSlow(char* buf, size_t size) {
  assert(size >= 2);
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
