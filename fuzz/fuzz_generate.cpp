// GenerateProblems over small random limits and option bytes, with the
// round trip to the converter.
//
// Checks: a limit outside 2 .. 9999 is refused with nothing written; every
// compact line the generator writes is accepted by ConvertProblemLine (with
// and without answers), is written exactly as the compact form prints its
// fields, and obeys the limits and options; the full form has one line per
// compact line, with the same numbers; and the bytes do not depend on the
// writer's buffer size.
#include <string>
#include <vector>

#include "engine/converter.h"
#include "engine/generator.h"
#include "engine/integer_helpers.h"
#include "engine/memory_stream.h"
#include "engine/problem_line.h"
#include "engine/text_stream.h"
#include "fuzz/fuzz_support.h"

namespace {

using vestro::fuzz::Check;

struct Arguments {
  int denom1Max, denom2Max, primeLimit, commonDenomMax;
  vestro::GenOptions options;
  std::string Describe() const {
    return "d1=" + std::to_string(denom1Max) + " d2=" + std::to_string(denom2Max) +
           " options=" + std::to_string(options) + " prime=" + std::to_string(primeLimit) +
           " common=" + std::to_string(commonDenomMax);
  }
};

int Generate(const Arguments& a, int compact, size_t capacity, std::string* bytes) {
  vestro::StringSink sink;
  int result;
  {
    vestro::TextWriter out(sink, capacity);
    result = vestro::GenerateProblems(out, a.denom1Max, a.denom2Max, a.options, a.primeLimit,
                                      a.commonDenomMax, compact);
    Check(out.Flush(), "writing to memory failed", a.Describe());
  }
  *bytes = std::move(sink.bytes);
  return result;
}

vestro::GenOptions TypeBit(char type) {
  return type == 'a'   ? vestro::GEN_SAME_DENOM
         : type == 'b' ? vestro::GEN_MULTIPLE_DENOM
         : type == 'c' ? vestro::GEN_PRODUCT_DENOM
                       : vestro::GEN_SMALLER_DENOM;
}

// One compact line against the converter and the arguments.
void CheckCompactLine(std::string_view text, const Arguments& a, bool* seen_subtraction) {
  const std::string line(text);
  static vestro::CountingSink sink;
  static vestro::TextWriter out(sink, 4096);
  Check(vestro::ConvertProblemLine(out, 0, line.c_str()) == 1, "the converter rejects a generated line", line);
  Check(vestro::ConvertProblemLine(out, 1, line.c_str()) == 1,
        "the converter rejects a generated line when drawing answers", line);

  vestro::CompactFields f;
  Check(vestro::ParseCompactFields(line.c_str(), &f), "a generated line does not parse", line);
  vestro::StringSink again;
  {
    vestro::TextWriter rewrite(again, 64);
    vestro::WriteCompactLine(rewrite, f.type, f.cls, f.c, f.g, f.op, f.j, f.i);
  }
  Check(again.bytes == line + "\r\n", "a generated line is not in the compact form", line);

  Check(f.g >= 2 && f.g <= a.denom1Max && f.i >= 2 && f.i <= a.denom2Max,
        "a denominator is outside its limit", line);
  Check(vestro::IsAdmissibleDenominator(f.g, a.primeLimit) &&
            vestro::IsAdmissibleDenominator(f.i, a.primeLimit),
        "a prime above the limit is a denominator", line);
  Check(vestro::Lcm(f.g, f.i) <= a.commonDenomMax, "the common denominator is above its limit", line);
  Check(a.options & TypeBit(f.type), "a type that the options leave out", line);
  const vestro::GenOptions class_bit =
      f.cls == 'A' ? vestro::GEN_REDUCE_NOT_NEEDED : vestro::GEN_REDUCE_NEEDED;
  Check(a.options & class_bit, "a result kind that the options leave out", line);
  Check(a.options & (f.op == '+' ? vestro::GEN_ADD : vestro::GEN_SUB),
        "an operation that the options leave out", line);
  Check(!(f.op == '+' && *seen_subtraction), "an addition after a subtraction", line);
  if (f.op == '-') *seen_subtraction = true;
  Check(f.c >= 1 && f.c < 2 * f.g && f.j >= 1 && f.j < f.i, "a numerator out of range", line);
  Check(vestro::Gcd(f.c % f.g, f.g) == 1 && vestro::Gcd(f.j, f.i) == 1,
        "a numerator not coprime to its denominator", line);
}

// Fields 3, 5, 6, 7 and 9 of a full line are c, g, the operator, j and i.
void CheckFullLine(std::string_view full, std::string_view compact) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t comma = full.find(',', start);
    fields.push_back(full.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const std::string context = std::string(full) + " | " + std::string(compact);
  Check(fields.size() >= 22, "a full line has too few fields", context);
  const std::string numbers = std::string(fields[2]) + "," + std::string(fields[4]) + "," +
                              std::string(fields[5]) + "," + std::string(fields[6]) + "," +
                              std::string(fields[8]);
  Check(compact.substr(4) == numbers, "full and compact lines disagree", context);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The refusal messages go to standard output; they would only flood the log.
  (void)std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vestro::fuzz::ByteReader bytes(data, size);
  Arguments a;
  a.options = bytes.Byte();
  a.denom1Max = bytes.Range(0, 24);
  a.denom2Max = bytes.Range(0, 24);
  // Mostly inside 2 .. 9999, sometimes just outside it.
  const uint8_t limits = bytes.Byte();
  a.primeLimit = (limits & 0x0F) == 0 ? bytes.Range(-2, 1) : (limits & 0x0F) == 1 ? 10000 : bytes.Range(2, 60);
  a.commonDenomMax = (limits >> 4) == 0 ? bytes.Range(-2, 1) : (limits >> 4) == 1 ? 10000 : bytes.Range(2, 300);
  // Small buffers put flushes everywhere; a writer must hold the longest
  // line it is asked to reserve room for (a full line needs 476 bytes).
  const uint8_t buffer_byte = bytes.Byte();
  const size_t compact_capacity = 64 + buffer_byte;
  const size_t full_capacity = 512 + 2 * size_t{buffer_byte};
  const std::string context = a.Describe();

  std::string compact, full, reshaped;
  const int result = Generate(a, 1, 4096, &compact);
  const bool in_range = a.primeLimit >= 2 && a.primeLimit <= 9999 && a.commonDenomMax >= 2 &&
                        a.commonDenomMax <= 9999;
  Check(result == (in_range ? 1 : 0), "wrong result for the limits", context);
  if (!in_range) {
    Check(compact.empty(), "a refused run wrote to the stream", context);
    return 0;
  }
  Check(Generate(a, 1, compact_capacity, &reshaped) == 1 && reshaped == compact,
        "output depends on the writer's buffer size", context);

  const std::vector<std::string_view> compact_lines = vestro::fuzz::SplitLines(compact, context);
  bool seen_subtraction = false;
  for (const std::string_view line : compact_lines) CheckCompactLine(line, a, &seen_subtraction);

  Check(Generate(a, 0, full_capacity, &full) == 1, "the full form was refused", context);
  const std::vector<std::string_view> full_lines = vestro::fuzz::SplitLines(full, context);
  Check(full_lines.size() == compact_lines.size(), "full and compact forms differ in length", context);
  for (size_t k = 0; k < full_lines.size(); ++k) CheckFullLine(full_lines[k], compact_lines[k]);
  return 0;
}
