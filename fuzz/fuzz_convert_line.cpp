// ConvertProblemLine on one piece of input, with and without answers.
//
// Checks: a rejected line writes nothing; a drawn one is eight lines (three
// of drawing, five empty); the decision does not depend on the answers;
// and whenever both denominators are positive the decision equals the
// 64-bit reference (every step fits in 32 bits and both letters agree).
#include <string>

#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "fuzz/fuzz_support.h"

namespace {

using vestro::fuzz::Check;

constexpr std::string_view kEmptyLines = "\r\n\r\n\r\n\r\n\r\n";

int Convert(const std::string& line, int showAnswers, std::string* drawn) {
  vestro::StringSink sink;
  int result;
  {
    vestro::TextWriter out(sink, 64);
    result = vestro::ConvertProblemLine(out, showAnswers, line.c_str());
    Check(out.Flush(), "writing to memory failed", line);
  }
  *drawn = std::move(sink.bytes);
  return result;
}

void CheckDrawing(int result, const std::string& drawn, const std::string& line) {
  Check(result == 0 || result == 1, "result is neither 0 nor 1", line);
  if (result == 0) {
    Check(drawn.empty(), "a rejected line wrote something", line);
    return;
  }
  Check(vestro::fuzz::CountLineEnds(drawn) == 8, "a drawing is not eight lines", line);
  Check(drawn.size() > kEmptyLines.size() &&
            drawn.compare(drawn.size() - kEmptyLines.size(), kEmptyLines.size(), kEmptyLines) == 0,
        "a drawing does not end in five empty lines", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The converter reads at most 99 bytes per piece; longer lines never reach it whole.
  if (size > 99) return 0;
  const std::string line(reinterpret_cast<const char*>(data), size);  // c_str() ends at a NUL

  std::string plain, answered;
  const int plain_result = Convert(line, 0, &plain);
  const int answered_result = Convert(line, 1, &answered);
  CheckDrawing(plain_result, plain, line);
  CheckDrawing(answered_result, answered, line);
  // The worksheet and its answer sheet must show the same problems.
  Check(answered_result == plain_result, "answers changed the decision", line);

  vestro::CompactFields f;
  const bool parsed = vestro::ParseCompactFields(line.c_str(), &f);
  if (!parsed) {
    Check(plain_result == 0, "a line that does not parse was drawn", line);
    return 0;
  }
  const bool letters_known = f.type >= 'a' && f.type <= 'd' && f.cls >= 'A' && f.cls <= 'C';
  if (f.g > 0 && f.i > 0) {
    const bool expected =
        letters_known && vestro::fuzz::ReferenceAccepts(f.type, f.cls, f.c, f.g, f.op, f.j, f.i);
    Check((plain_result == 1) == expected, "decision differs from the 64-bit reference", line);
  }
  return 0;
}
