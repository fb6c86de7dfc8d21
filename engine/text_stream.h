// Text streams with the meaning Windows text mode gives them, on every system.
//
// Writing: every '\n' becomes CR LF in the bytes. Reading: a CR LF pair
// arrives as one '\n', a CR not followed by LF is an ordinary byte, and a
// Ctrl-Z byte (1A hex) ends the input.
//
// The streams never open or name a file: they sit on a ByteSink or
// ByteSource that the caller provides. An I/O error is sticky; the caller
// reads it once, at the end, through Flush() / Failed().
#pragma once

#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace vestro {

// Where a TextWriter's bytes go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all size bytes; false when they could not all be written.
  [[nodiscard]] virtual bool Write(const char* data, size_t size) = 0;
};

// Where a TextReader's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to capacity bytes: the count read, 0 at the end, < 0 on error.
  [[nodiscard]] virtual long Read(char* data, size_t capacity) = 0;
};

// Told how far a long write has come: a TextWriter calls it after each
// block it has handed to its sink, never in between, so a writer without
// one costs nothing and one with it costs what OnBlockWritten does, once a
// block. It may ask the sink to stop (the sink then fails its next write).
class WriteObserver {
 public:
  virtual ~WriteObserver() = default;
  // bytesWritten: all bytes the sink has taken so far.
  virtual void OnBlockWritten(uint64_t bytesWritten) = 0;
};

// Buffered output text stream. The hot paths (Put, WriteRaw, Reserve) are
// one bounds check and a copy; making room is a separate out-of-line step.
//
// The sink gets whole blocks of the capacity, only the last write being
// shorter: the buffer has kMinCapacity bytes of room past the block, a
// block is handed over once the bytes reach into that room, and what lies
// past the block moves to the front. A file then receives writes at offsets
// that are multiples of the block, which the page cache takes in large
// pieces (about a fifth faster than the same bytes at odd offsets).
class TextWriter {
 public:
  static constexpr size_t kDefaultCapacity = size_t{1} << 18;
  // Every Reserve the engine makes (a full problem line, a drawing) fits in
  // this many bytes; a smaller capacity asked for is raised to it, so no
  // caller can make a reservation overrun the buffer.
  static constexpr size_t kMinCapacity = 1024;

  explicit TextWriter(ByteSink& sink, size_t capacity = kDefaultCapacity);
  // Buffers in memory the caller provides and keeps alive (at least
  // 2 * kMinCapacity bytes): the block is its size less kMinCapacity.
  TextWriter(ByteSink& sink, std::span<char> buffer);
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  // Flushes what is still buffered; an error there is lost, so callers that
  // care call Flush() first.
  ~TextWriter();

  // One character; '\n' is written as CR LF.
  void Put(char c) {
    if (c == '\n') {
      PutLineEnd();
      return;
    }
    if (pos_ == end_) MakeRoom(1);
    *pos_++ = c;
  }

  // Text with '\n' written as CR LF.
  void Write(std::string_view text);

  // Bytes exactly as given (the caller has no '\n' in them, or wants none
  // translated).
  void WriteRaw(const char* data, size_t size) {
    if (static_cast<size_t>(end_ - pos_) < size) {
      WriteRawSlow(data, size);
      return;
    }
    std::memcpy(pos_, data, size);
    pos_ += size;
  }

  void PutLineEnd() {
    if (end_ - pos_ < 2) MakeRoom(2);
    pos_[0] = '\r';
    pos_[1] = '\n';
    pos_ += 2;
  }

  // count copies of c ('\n' becomes CR LF each time).
  void Fill(size_t count, char c);

  // Decimal, as "%d" prints it.
  void WriteInt(int value);

  // Direct access for composing a line in place: returns a pointer to at
  // least size free bytes (size <= kMinCapacity); the caller writes raw bytes
  // and hands back the end with Commit.
  char* Reserve(size_t size) {
    if (static_cast<size_t>(end_ - pos_) < size) MakeRoom(size);
    return pos_;
  }
  void Commit(char* end) { pos_ = end; }
  // The end of the buffer: the room after a Reserve reaches this far.
  char* RoomEnd() const { return end_; }

  // Marks the bytes written so far as the end of a whole unit of the output
  // (a problem line, a drawing): a stopped output ends at the last mark.
  // A unit must be shorter than the block (kMinCapacity bytes always are).
  void MarkWhole() { whole_ = pos_; }

  // Stops the output once *request is true; request may be set at any time,
  // from a signal handler or another thread, and must outlive the writer.
  // It is looked at whenever a block is due and at Flush: then, instead of
  // the block, the sink gets the buffered bytes up to the last MarkWhole, and
  // from there on nothing more (everything written later is dropped) and
  // Stopped() is true. What the sink holds is then exactly the beginning of
  // the full output, ending after a whole unit. Producers look at Stopped()
  // to end their work early.
  void StopWhen(const std::atomic<bool>& request) { stop_request_ = &request; }
  [[nodiscard]] bool Stopped() const { return stopped_; }

  // Hands everything buffered to the sink (after a stop: see StopWhen).
  // False when any write so far failed (the error is sticky).
  [[nodiscard]] bool Flush();
  [[nodiscard]] bool Failed() const { return failed_; }

  // Observer of the blocks handed over (nullptr: none); the caller keeps it
  // alive while the writer writes.
  void SetObserver(WriteObserver* observer) { observer_ = observer; }

 private:
  // True when a stop has been asked for and not yet carried out.
  bool StopDue() const {
    return stop_request_ != nullptr && !stopped_ && stop_request_->load(std::memory_order_relaxed);
  }
  // Hands the sink the bytes up to the last mark and drops the rest.
  void Stop();
  void MakeRoom(size_t size);
  // Writes the first capacity_ bytes (there are at least that many) and keeps
  // the rest.
  void HandOverBlock();
  void WriteRawSlow(const char* data, size_t size);

  ByteSink& sink_;
  size_t capacity_;  // the block size
  std::unique_ptr<char[]> owned_;  // the buffer, unless the caller's
  char* begin_;
  char* pos_;
  char* end_;
  // The last MarkWhole, or null when it lies in bytes already handed over.
  char* whole_;
  const std::atomic<bool>* stop_request_ = nullptr;
  bool failed_ = false;
  bool stopped_ = false;
  WriteObserver* observer_ = nullptr;
  uint64_t handed_ = 0;  // bytes the sink took in whole blocks
};

// Composes many lines in place in a TextWriter's buffer with the position
// kept in this (local) object. The bytes a line stores could alias anything
// as far as the compiler knows, so a position kept in the writer would be
// reloaded and stored again for every line; here it stays in a register.
// Nothing else may write to the writer while a composer is alive. Each line
// is a whole unit of the output: a stopped writer (TextWriter::StopWhen)
// ends after a whole line.
class LineComposer {
 public:
  // line_room: the most bytes one line takes (<= TextWriter::kMinCapacity).
  LineComposer(TextWriter& out, size_t line_room)
      : out_(out), room_(line_room), pos_(out.Reserve(line_room)), end_(out.RoomEnd()) {}
  LineComposer(const LineComposer&) = delete;
  LineComposer& operator=(const LineComposer&) = delete;
  ~LineComposer() {
    out_.Commit(pos_);
    out_.MarkWhole();
  }

  // Where the next line goes; it may take up to line_room bytes.
  char* Begin() { return BeginLines(room_); }
  // Where the next lines go when `room` bytes (at most
  // TextWriter::kMinCapacity) hold all of them: they are composed one after
  // another from there, with no Begin between them, and End takes the end of
  // the last.
  char* BeginLines(size_t room) {
    if (static_cast<size_t>(end_ - pos_) < room) {
      out_.Commit(pos_);
      out_.MarkWhole();
      pos_ = out_.Reserve(room);
      end_ = out_.RoomEnd();
    }
    return pos_;
  }
  // The end of the line, or lines, just composed.
  void End(char* end) { pos_ = end; }

 private:
  TextWriter& out_;
  const size_t room_;
  char* pos_;
  char* end_;
};

// Buffered input text stream that hands out pieces the way fgets does.
class TextReader {
 public:
  static constexpr size_t kDefaultCapacity = size_t{1} << 16;

  explicit TextReader(ByteSource& source, size_t capacity = kDefaultCapacity);
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Reads the next piece into buf: at most size - 1 bytes, stopping after a
  // line end if one comes first, then a NUL. Returns the number of bytes
  // stored before the NUL (a NUL byte inside the input counts as a byte), or
  // 0 when the input has ended (end of data or Ctrl-Z) or a read failed.
  // Bytes of buf after the NUL may be overwritten. Expects size >= 2.
  //
  // Fast path, taken by nearly every line of a file: the piece ends with a
  // line end (LF or CR LF) that is already in the buffer and fits, and no
  // byte below 1B hex (CR, Ctrl-Z, or any other control byte) comes before
  // it. One scan and one copy (a fixed-size one for the usual short line,
  // which the slack after the buffer allows); everything else is read byte
  // by byte out of line.
  [[nodiscard]] size_t ReadPiece(char* buf, size_t size) {
    const size_t available = static_cast<size_t>(end_ - pos_);
    const size_t window = available < size ? available : size;
    const size_t at = FirstControlByte(pos_, window);
    if (at < window && at + 2 <= size && !failed_) {
      const size_t consumed = pos_[at] == '\n'                                           ? at + 1
                              : pos_[at] == '\r' && at + 1 < available && pos_[at + 1] == '\n' ? at + 2
                                                                                            : 0;
      if (consumed != 0) {
        // Two separate copies: a size chosen between a constant and a
        // variable would make one variable-size copy (a slow-starting
        // string move) of every short line.
        if (at < kShortCopy && size >= kShortCopy) {
          std::memcpy(buf, pos_, kShortCopy);
        } else {
          std::memcpy(buf, pos_, at);
        }
        buf[at] = '\n';
        buf[at + 1] = '\0';
        pos_ += consumed;
        return at + 1;
      }
    }
    return ReadPieceSlow(buf, size);
  }

  // Drops the UTF-8 byte-order mark (EF BB BF) when the unread input begins
  // with it, and leaves every other input as it was. A text editor or a
  // spreadsheet saving "UTF-8" puts the mark before the first line; it is no
  // part of that line. Called before the first ReadPiece; a read error
  // while looking is left for ReadPiece and Failed to report.
  void SkipByteOrderMark();

  // The unread bytes already in the buffer, for a caller that takes whole
  // lines straight from it instead of copying each piece out: what the next
  // ReadPiece calls would look at first, without refilling. Empty once the
  // input has ended at a Ctrl-Z, and after a failed read (which only a piece
  // that needs the buffer's last byte or more makes, and that piece takes
  // what is left). kReadableAfter bytes after its end may be read too; what
  // they hold means nothing.
  [[nodiscard]] std::string_view Buffered() const {
    return std::string_view(pos_, static_cast<size_t>(end_ - pos_));
  }
  static constexpr size_t kReadableAfter = 32;

  // Marks the first `size` bytes of Buffered() as read. They must be whole
  // lines that ReadPiece would have given as pieces: each at most 98 bytes,
  // then CR LF, with no control byte (below 1B hex) before it.
  void Skip(size_t size) {
    assert(size <= static_cast<size_t>(end_ - pos_));
    pos_ += size;
  }

  // True once a read from the source has failed.
  [[nodiscard]] bool Failed() const { return failed_; }

 private:
  // Short pieces are copied with one fixed-size copy of this many bytes.
  static constexpr size_t kShortCopy = 32;
  // Bytes allocated after the buffer, so that the scan may read whole words
  // and short pieces may be copied whole past the end of the data.
  static constexpr size_t kSlack = kShortCopy;
  static_assert(kReadableAfter <= kSlack);

  // Index of the first byte below 1B hex among the n bytes at p, or n when
  // there is none. Eight bytes at a time: the lowest byte flagged by
  // (w - 1B..1B) & ~w & 80..80 is the first byte below 1B (a borrow only
  // starts at such a byte). Reads up to 7 bytes past p + n, within kSlack.
  static size_t FirstControlByte(const char* p, size_t n) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    for (size_t k = 0; k < n; k += 8) {
      uint64_t w;
      std::memcpy(&w, p + k, 8);
      const uint64_t found = (w - kOnes * 0x1B) & ~w & kHighBits;
      if (found != 0) {
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(found)
                                                                    : std::countl_zero(found);
        const size_t at = k + static_cast<size_t>(bit / 8);
        return at < n ? at : n;
      }
    }
    return n;
  }

  // The byte-by-byte reading behind ReadPiece, for everything its fast path
  // does not take: refills, long pieces, CR and Ctrl-Z handling.
  size_t ReadPieceSlow(char* buf, size_t size);

  // Makes at least `want` unread bytes available if the source has them,
  // keeping the unread ones; false when none at all are left.
  bool Refill(size_t want);

  ByteSource& source_;
  std::unique_ptr<char[]> buffer_;
  size_t capacity_;
  char* pos_;
  char* end_;
  bool at_end_ = false;   // source returned 0, or a Ctrl-Z was met
  bool failed_ = false;
};

}  // namespace vestro
