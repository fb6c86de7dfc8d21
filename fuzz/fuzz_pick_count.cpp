// CountProblems, CountProblemBytes and PickProblems over small random
// settings, counts and seeds, held against the generator's own lines.
//
// Checks: a refused limit is refused by all three alike; the count of every
// operation, type and class equals the enumerated lines, and the byte count
// the file's size in the line form chosen; the pick is a sub-sequence of
// the full output (byte for byte), holds no line twice, admits as many
// problems as the file has, and gives each stratum its share.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/generator.h"
#include "engine/memory_stream.h"
#include "engine/problem_count.h"
#include "engine/problem_pick.h"
#include "engine/text_stream.h"
#include "fuzz/fuzz_support.h"

using vestro::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vestro::fuzz::ByteReader bytes(data, size);
  const vestro::GenOptions options = bytes.Byte();
  const int d1 = bytes.Range(0, 24), d2 = bytes.Range(0, 24);
  const uint8_t limits = bytes.Byte();
  const int prime = (limits & 0x0F) == 0 ? bytes.Range(-2, 1) : bytes.Range(2, 60);
  const int common = (limits >> 4) == 0 ? 10000 : bytes.Range(2, 300);
  const int compact = bytes.Byte() & 1;
  const uint64_t count = static_cast<uint64_t>(bytes.Range(1, 300));
  uint64_t seed = 0;
  for (int k = 0; k < 8; ++k) seed = seed << 8 | bytes.Byte();
  const std::string context = "d1=" + std::to_string(d1) + " d2=" + std::to_string(d2) +
                              " options=" + std::to_string(options) + " prime=" +
                              std::to_string(prime) + " common=" + std::to_string(common) +
                              " compact=" + std::to_string(compact) + " n=" +
                              std::to_string(count) + " seed=" + std::to_string(seed);

  vestro::StringSink sink;
  int generated;
  {
    vestro::TextWriter out(sink, 4096);
    generated = vestro::GenerateProblems(out, d1, d2, options, prime, common, compact);
    Check(out.Flush(), "writing to memory failed", context);
  }
  const vestro::CountOutcome counted = vestro::CountProblems(d1, d2, options, prime, common);
  const int64_t file_bytes = vestro::CountProblemBytes(d1, d2, options, prime, common, compact);
  const vestro::PickOutcome pick =
      vestro::PickProblems(d1, d2, options, prime, common, count, seed);
  Check(counted.accepted == (generated == 1) && pick.accepted == (generated == 1) &&
            (file_bytes == vestro::kBytesRefused) == (generated == 0),
        "count, pick and generate disagree on refusing", context);
  if (generated == 0) return 0;

  const std::vector<std::string_view> all = vestro::fuzz::SplitLines(sink.bytes, context);
  Check(counted.counts.Total() == all.size(), "the count is not the number of lines", context);
  Check(file_bytes == static_cast<int64_t>(sink.bytes.size()), "the byte count is not the size",
        context);
  // Per combination, from the compact form of the same setting.
  vestro::StringSink compact_sink;
  {
    vestro::TextWriter out(compact_sink, 4096);
    (void)vestro::GenerateProblems(out, d1, d2, options, prime, common, 1);
    Check(out.Flush(), "writing to memory failed", context);
  }
  vestro::ProblemCounts lines;
  std::array<uint64_t, vestro::kStrata> sizes{};
  for (const std::string_view line : vestro::fuzz::SplitLines(compact_sink.bytes, context)) {
    const char op = line.find(",-,") != std::string_view::npos ? '-' : '+';
    ++lines.Of(op, line[0], line[2]);
    ++sizes[vestro::StratumOf(op, line[0], line[2])];
  }
  for (const char op : {'+', '-'}) {
    for (char type = 'a'; type <= 'd'; ++type) {
      for (char cls = 'A'; cls <= 'C'; ++cls) {
        Check(counted.counts.Of(op, type, cls) == lines.Of(op, type, cls),
              "a combination's count is not its number of lines", context);
      }
    }
  }

  Check(pick.admitted == all.size(), "the pick admits another number of problems", context);
  vestro::StringSink picked;
  {
    vestro::TextWriter out(picked, 4096);
    vestro::WritePickedProblems(out, pick.problems, compact);
    Check(out.Flush(), "writing to memory failed", context);
  }
  size_t at = 0;
  for (const std::string_view line : vestro::fuzz::SplitLines(picked.bytes, context)) {
    while (at < all.size() && all[at] != line) ++at;
    Check(at < all.size(), "a picked line is out of order, repeated or never generated",
          std::string(line) + " | " + context);
    ++at;
  }
  std::array<uint64_t, vestro::kStrata> taken{};
  for (const vestro::PickedProblem& p : pick.problems) {
    ++taken[vestro::StratumOf(p.op, p.type, p.cls)];
  }
  Check(taken == vestro::PickShares(sizes, count), "a stratum does not give its share", context);
  return 0;
}
