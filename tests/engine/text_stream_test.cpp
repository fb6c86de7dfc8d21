#include "engine/text_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/memory_stream.h"
#include "engine/problem_line.h"

namespace vestro {
namespace {

// A sink that accepts `room` bytes and then fails, like a full disk.
class FullAfterSink final : public ByteSink {
 public:
  explicit FullAfterSink(size_t room) : room_(room) {}
  bool Write(const char* data, size_t size) override {
    if (size > room_) return false;
    room_ -= size;
    bytes.append(data, size);
    return true;
  }
  std::string bytes;

 private:
  size_t room_;
};

class FailingSource final : public ByteSource {
 public:
  long Read(char*, size_t) override { return -1; }
};

// Reads all pieces with the converter's 100-byte buffer.
std::vector<std::string> Pieces(std::string_view input, size_t chunk = 1 << 16) {
  StringSource source(input, chunk);
  TextReader reader(source, 64);
  std::vector<std::string> pieces;
  char buf[100];
  for (size_t n; (n = reader.ReadPiece(buf, sizeof buf)) > 0;) {
    EXPECT_EQ(buf[n], '\0');
    pieces.emplace_back(buf, n);
  }
  EXPECT_FALSE(reader.Failed());
  return pieces;
}

using Strings = std::vector<std::string>;

TEST(TextWriter, WritesLineEndsAsCrLf) {
  StringSink sink;
  {
    TextWriter out(sink, 64);
    out.Put('a');
    out.Put('\n');
    out.Write("b\nc\n\nd");
    out.PutLineEnd();
    out.WriteInt(-2147483647 - 1);
    out.Put(',');
    out.WriteInt(0);
    out.Put(',');
    out.WriteInt(2147483647);
    out.Put(',');
    out.WriteInt(10);
    out.Fill(3, '\n');
    ASSERT_TRUE(out.Flush());
  }
  EXPECT_EQ(sink.bytes, "a\r\nb\r\nc\r\n\r\nd\r\n-2147483648,0,2147483647,10\r\n\r\n\r\n");
}

TEST(TextWriter, CarriesWritesAcrossBufferBoundaries) {
  StringSink sink;
  std::string expected;
  {
    TextWriter out(sink, 64);
    for (int k = 0; k < 1000; ++k) {
      out.WriteInt(k);
      out.Write("\n");
      expected += std::to_string(k) + "\r\n";
    }
    const std::string big(300, 'x');
    out.WriteRaw(big.data(), big.size());
    out.Fill(200, '-');
    expected += big + std::string(200, '-');
    ASSERT_TRUE(out.Flush());
  }
  EXPECT_EQ(sink.bytes, expected);
}

// Every write but the last is one whole block, whichever way the bytes
// arrive (reserved lines, raw runs, fills), so file offsets stay aligned;
// with a buffer the caller provides, the block is its size less the room
// past it, and every byte handed over comes from that buffer.
TEST(TextWriter, HandsTheSinkWholeBlocks) {
  class SizeRecorder final : public ByteSink {
   public:
    bool Write(const char* data, size_t size) override {
      sizes.push_back(size);
      starts.push_back(data);
      bytes.append(data, size);
      return true;
    }
    std::vector<size_t> sizes;
    std::vector<const char*> starts;
    std::string bytes;
  };
  std::vector<char> provided(4096 + TextWriter::kMinCapacity);
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own ? "own buffer" : "caller's buffer");
    SizeRecorder sink;
    std::string expected;
    {
      auto out = own ? std::make_unique<TextWriter>(sink, 4096)
                     : std::make_unique<TextWriter>(sink, std::span<char>(provided));
      for (int k = 0; k < 2000; ++k) {
        char* p = out->Reserve(300);
        const std::string line = std::to_string(k) + std::string(static_cast<size_t>(k % 250), 'x');
        std::memcpy(p, line.data(), line.size());
        out->Commit(p + line.size());
        const std::string run(static_cast<size_t>(k % 3000), 'r');
        out->WriteRaw(run.data(), run.size());
        out->Fill(static_cast<size_t>(k % 700), 'f');
        expected += line + run + std::string(static_cast<size_t>(k % 700), 'f');
      }
      ASSERT_TRUE(out->Flush());
    }
    EXPECT_EQ(sink.bytes, expected);
    ASSERT_GT(sink.sizes.size(), 100u);
    for (size_t k = 0; k + 1 < sink.sizes.size(); ++k) ASSERT_EQ(sink.sizes[k], 4096u) << k;
    EXPECT_LE(sink.sizes.back(), 4096u + TextWriter::kMinCapacity);
    if (!own) {
      for (const char* start : sink.starts) ASSERT_EQ(start, provided.data());
    }
  }
}

TEST(TextWriter, ErrorIsStickyAndReadAtTheEnd) {
  FullAfterSink sink(100);
  TextWriter out(sink, 64);
  for (int k = 0; k < 300; ++k) out.Write("0123456789\n");
  EXPECT_TRUE(out.Failed());
  EXPECT_FALSE(out.Flush());
  out.Write("more");
  EXPECT_FALSE(out.Flush());
  EXPECT_LE(sink.bytes.size(), 100u);
}

// However far the output has got when a stop is asked for, the sink is left
// with exactly the beginning of the full output, ending at the last whole
// unit before the stop was seen, and gets nothing after it. Units are
// composed in place and marked, or are the lines of a LineComposer.
TEST(TextWriter, StopEndsAfterTheLastWholeUnit) {
  class StoppingSink final : public ByteSink {
   public:
    explicit StoppingSink(int stopAfter) : stop_after_(stopAfter) {}
    bool Write(const char* data, size_t size) override {
      EXPECT_FALSE(stopped_write_) << "a write after the stop";
      if (stop) stopped_write_ = true;
      bytes.append(data, size);
      if (++writes_ == stop_after_) stop = true;
      return true;
    }
    std::atomic<bool> stop{false};
    std::string bytes;

   private:
    int stop_after_;
    int writes_ = 0;
    bool stopped_write_ = false;
  };
  constexpr size_t kBlock = 1024;
  // Writes 3000 units of 1 to 300 bytes, half of them through a composer;
  // returns where each unit ends.
  const auto produce = [](TextWriter& out) {
    std::vector<size_t> ends;
    size_t at = 0;
    for (int k = 0; k < 3000; ++k) {
      const std::string unit = std::to_string(k) + std::string(static_cast<size_t>(k * 7 % 300), 'u');
      if (k % 2 == 0) {
        char* p = out.Reserve(unit.size());
        std::memcpy(p, unit.data(), unit.size());
        out.Commit(p + unit.size());
        out.MarkWhole();
      } else {
        LineComposer lines(out, 400);
        char* p = lines.Begin();
        std::memcpy(p, unit.data(), unit.size());
        lines.End(p + unit.size());
      }
      if (out.Stopped()) break;
      ends.push_back(at += unit.size());
    }
    return ends;
  };
  StringSink whole_sink;
  std::vector<size_t> ends;
  {
    TextWriter out(whole_sink, kBlock);
    ends = produce(out);
  }
  const std::string& full = whole_sink.bytes;
  ASSERT_GT(full.size(), 100 * kBlock);

  // 0: asked for before anything is written; -1: asked for only at the end.
  for (const int stopAfter : {0, 1, 2, 7, 100, -1}) {
    SCOPED_TRACE(stopAfter);
    StoppingSink sink(stopAfter);
    TextWriter out(sink, kBlock);
    out.StopWhen(sink.stop);
    if (stopAfter == 0) sink.stop = true;
    (void)produce(out);
    if (stopAfter == -1) sink.stop = true;
    EXPECT_TRUE(out.Flush());
    EXPECT_TRUE(out.Stopped());
    const std::string& bytes = sink.bytes;
    EXPECT_TRUE(full.compare(0, bytes.size(), bytes) == 0) << "not the beginning of the output";
    EXPECT_TRUE(bytes.empty() || std::binary_search(ends.begin(), ends.end(), bytes.size()))
        << bytes.size() << " bytes end inside a unit";
    const size_t handed = stopAfter > 0 ? static_cast<size_t>(stopAfter) * kBlock : 0;
    if (stopAfter == -1) {
      EXPECT_EQ(bytes.size(), full.size());
    } else {
      EXPECT_GE(bytes.size(), handed);
      EXPECT_LT(bytes.size(), handed + 2 * kBlock + TextWriter::kMinCapacity);
    }
  }
}

TEST(TextReader, TranslatesLineEndsAsWindowsTextModeDoes) {
  EXPECT_EQ(Pieces("a\r\nb\nc"), (Strings{"a\n", "b\n", "c"}));
  EXPECT_EQ(Pieces("a\rb\r\n"), (Strings{"a\rb\n"}));       // a lone CR stays
  EXPECT_EQ(Pieces("a\r\r\n"), (Strings{"a\r\n"}));
  EXPECT_EQ(Pieces("a\r"), (Strings{"a\r"}));               // CR at the very end
  EXPECT_EQ(Pieces("\n\r\n"), (Strings{"\n", "\n"}));
  EXPECT_EQ(Pieces(""), Strings{});
}

TEST(TextReader, CtrlZEndsTheInput) {
  EXPECT_EQ(Pieces("a\nb\x1A" "c\nd\n"), (Strings{"a\n", "b"}));
  EXPECT_EQ(Pieces("\x1A" "a\n"), Strings{});
  EXPECT_EQ(Pieces("a\r\x1A\n"), (Strings{"a\r"}));
}

TEST(TextReader, SplitsLongLinesIntoPiecesOf99Bytes) {
  const std::string line99(99, 'x');
  EXPECT_EQ(Pieces(line99 + "\r\n"), (Strings{line99, "\n"}));
  EXPECT_EQ(Pieces(std::string(98, 'y') + "\r\nz"), (Strings{std::string(98, 'y') + "\n", "z"}));
  const std::string line250(250, 'q');
  EXPECT_EQ(Pieces(line250 + "\n"),
            (Strings{std::string(99, 'q'), std::string(99, 'q'), std::string(52, 'q') + "\n"}));
}

TEST(TextReader, KeepsNulBytesAsBytes) {
  const std::string input("a\0b\nc", 5);
  EXPECT_EQ(Pieces(input), (Strings{std::string("a\0b\n", 4), "c"}));
}

// The same input read one byte per source read: a CR LF split across reads
// must still arrive as one line end.
TEST(TextReader, SameResultWhateverTheSourceChunking) {
  const std::string input = "c,A,1,2,+,1,3\r\n\r\rx\r\n" + std::string(150, 'w') + "\r\nend\r";
  const Strings whole = Pieces(input);
  for (size_t chunk : {1, 2, 3, 7, 64, 99, 100}) EXPECT_EQ(Pieces(input, chunk), whole) << chunk;
}

// The pieces after SkipByteOrderMark, read from sources that hand out
// chunk bytes at a time into a reader of the smallest buffer.
Strings PiecesAfterTheMark(std::string_view input, size_t chunk) {
  StringSource source(input, chunk);
  TextReader reader(source, 2);
  reader.SkipByteOrderMark();
  Strings pieces;
  char buf[100];
  for (size_t n; (n = reader.ReadPiece(buf, sizeof buf)) > 0;) pieces.emplace_back(buf, n);
  EXPECT_FALSE(reader.Failed());
  return pieces;
}

TEST(TextReader, SkipsOnlyAWholeByteOrderMarkAtTheStart) {
  const struct {
    std::string input;
    Strings pieces;
  } cases[] = {
      {"\xEF\xBB\xBF" "a\r\nb", {"a\n", "b"}},
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "a", {"\xEF\xBB\xBF" "a"}},
      {"\xEF\xBB" "a", {"\xEF\xBB" "a"}},
      {"\xEF\xBB", {"\xEF\xBB"}},
      {"\xEF", {"\xEF"}},
      {"\xBB\xBF" "a", {"\xBB\xBF" "a"}},
      {"\x1A\xEF\xBB\xBF", {}},
      {"a\n\xEF\xBB\xBF" "b", {"a\n", "\xEF\xBB\xBF" "b"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    for (size_t chunk : {1, 2, 3, 64}) {
      EXPECT_EQ(PiecesAfterTheMark(c.input, chunk), c.pieces)
          << ::testing::PrintToString(c.input) << " in chunks of " << chunk;
    }
  }
}

TEST(TextReader, ReadErrorEndsReadingAndIsReported) {
  FailingSource source;
  TextReader reader(source);
  char buf[100];
  EXPECT_EQ(reader.ReadPiece(buf, sizeof buf), 0u);
  EXPECT_TRUE(reader.Failed());
  // Looking for a byte-order mark first fails the same way.
  FailingSource second;
  TextReader looked(second);
  looked.SkipByteOrderMark();
  EXPECT_EQ(looked.ReadPiece(buf, sizeof buf), 0u);
  EXPECT_TRUE(looked.Failed());
}

// What Buffered shows is where the next piece starts, Skip passes whole
// lines, and nothing is shown once a Ctrl-Z has ended the input.
TEST(TextReader, BufferedShowsTheUnreadBytesAndSkipPassesThem) {
  char buf[100];
  StringSource source("a\r\nbc\r\nde\r\nf");
  TextReader reader(source, 64);
  EXPECT_EQ(reader.Buffered(), "");
  ASSERT_EQ(reader.ReadPiece(buf, sizeof buf), 2u);
  EXPECT_EQ(reader.Buffered(), "bc\r\nde\r\nf");
  reader.Skip(4);
  EXPECT_EQ(reader.Buffered(), "de\r\nf");
  ASSERT_EQ(reader.ReadPiece(buf, sizeof buf), 3u);
  EXPECT_STREQ(buf, "de\n");
  ASSERT_EQ(reader.ReadPiece(buf, sizeof buf), 1u);
  EXPECT_EQ(reader.Buffered(), "");

  StringSource ended("a\n\x1A" "b\n");
  TextReader at_ctrl_z(ended);
  ASSERT_EQ(at_ctrl_z.ReadPiece(buf, sizeof buf), 2u);
  EXPECT_EQ(at_ctrl_z.Buffered(), "\x1A" "b\n");  // not yet met
  EXPECT_EQ(at_ctrl_z.ReadPiece(buf, sizeof buf), 0u);
  EXPECT_EQ(at_ctrl_z.Buffered(), "");
}

}  // namespace
}  // namespace vestro

namespace vestro {
namespace {

// A writer asked for a tiny buffer still holds the largest line composed in
// place (a full problem line with the long labels), with nothing overrun.
TEST(TextWriter, TinyCapacityStillHoldsTheLongestReservation) {
  StringSink tiny_sink, roomy_sink;
  {
    TextWriter tiny(tiny_sink, 8);
    TextWriter roomy(roomy_sink);
    for (TextWriter* out : {&tiny, &roomy}) {
      out->Write("x");
      WriteFullLine(*out, 'd', 'A', -2147483647, -2147483647, '-', -2147483647, -2147483647,
                    -2147483647, -2147483647);
      WriteFullLine(*out, 'b', 'B', 1, 2, '+', 3, 4, 4, 6);
    }
    ASSERT_TRUE(tiny.Flush());
    ASSERT_TRUE(roomy.Flush());
  }
  EXPECT_GT(tiny_sink.bytes.size(), 300u);
  EXPECT_EQ(tiny_sink.bytes, roomy_sink.bytes);
}

}  // namespace
}  // namespace vestro
