/*
 * Produces the generator's and converter's output in memory, whole or cut short, and splits CR LF
 * text into lines for comparing. GenerateInto and ConvertInto drive a TextWriter into a
 * BeginningSink whose stop flag the writer watches through StopWhen, so a long output ends soon
 * after the wanted size; want 0 keeps everything. PickedCompact runs a seeded pick instead and
 * writes its header and problems into a StringSink.
 */
#include "tests/support/engine_output.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/problem_pick.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

// Keeps what it is given and asks its writer to stop once it holds `want`
// bytes (never, for want 0).
class BeginningSink final : public ByteSink {
 public:
  explicit BeginningSink(size_t want) : want_(want) {}
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    // Write only raises the flag and still returns true, so the bytes just given are kept and the
    // result may run past want before the writer sees the flag.
    if (want_ != 0 && bytes.size() >= want_) stop.store(true);
    return true;
  }
  std::string bytes;
  std::atomic<bool> stop{false};

 private:
  size_t want_;
};

std::string GenerateInto(size_t want, int denom1Max, int denom2Max, GenOptions options,
                         int primeLimit, int commonDenomMax, int compact) {
  BeginningSink sink(want);
  {
    TextWriter out(sink);
    out.StopWhen(sink.stop);
    // The generator is expected to return 1 even when it was stopped early through the flag.
    EXPECT_EQ(GenerateProblems(out, denom1Max, denom2Max, options, primeLimit, commonDenomMax,
                               compact),
              1);
    EXPECT_TRUE(out.Flush());
  }
  return std::move(sink.bytes);
}

std::string ConvertInto(size_t want, const std::string& input, int showAnswers) {
  StringSource source(input);
  BeginningSink sink(want);
  {
    TextReader in(source);
    TextWriter out(sink);
    out.StopWhen(sink.stop);
    ConvertProblemFile(in, out, showAnswers);
    EXPECT_TRUE(out.Flush());
  }
  return std::move(sink.bytes);
}

}  // namespace

std::string Generated(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                      int commonDenomMax, int compact) {
  return GenerateInto(0, denom1Max, denom2Max, options, primeLimit, commonDenomMax, compact);
}

std::string Generated(const Setting& setting, int compact) {
  return Generated(setting.d1, setting.d2, setting.options, setting.prime, setting.common, compact);
}

std::string PickedCompact(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                          int commonDenomMax, uint64_t count, uint64_t seed) {
  const PickOutcome pick =
      PickProblems(denom1Max, denom2Max, options, primeLimit, commonDenomMax, count, seed);
  EXPECT_TRUE(pick.accepted);
  StringSink sink;
  {
    TextWriter out(sink);
    // The header line, with the number of problems picked, the admitted count and the seed,
    // precedes the problems.
    WritePickHeader(out, pick.problems.size(), pick.admitted, seed);
    WritePickedProblems(out, pick.problems, 1);
  }
  return sink.bytes;
}

std::string Converted(const std::string& input, int showAnswers) {
  return ConvertInto(0, input, showAnswers);
}

std::string GeneratedBeginning(size_t size, int denom1Max, int denom2Max, GenOptions options,
                               int primeLimit, int commonDenomMax, int compact) {
  return GenerateInto(size, denom1Max, denom2Max, options, primeLimit, commonDenomMax, compact);
}

std::string ConvertedBeginning(size_t size, const std::string& input, int showAnswers) {
  return ConvertInto(size, input, showAnswers);
}

size_t CountLineEnds(std::string_view text) {
  size_t count = 0;
  // Each search resumes two bytes past a match, so "\r\n\r\n" counts 2 while a lone "\r" or "\n"
  // counts 0.
  for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Example: "a\r\n\r\nb" gives "a" and "", leaving start at 5 with "b" unterminated, which fails
  // the check below.
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
  return lines;
}

}  // namespace vestro
