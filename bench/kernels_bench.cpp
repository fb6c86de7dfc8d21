// The inner kernels of the generator and the converter, each in isolation:
// composing a compact and a full problem line, reading pieces out of a
// buffered input, parsing a compact line; and the converter's whole loop. The
// plain stdio forms (snprintf, sscanf) run beside them as a yardstick.
//
// Inputs are built once from the generator itself (limits 60 / 60, common
// 9999, prime 9999, all options: fixed, so every run sees the same bytes);
// each benchmark keeps a digest of its output so the work cannot be dropped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/converter.h"
#include "engine/generator.h"
#include "engine/integer_helpers.h"
#include "engine/memory_stream.h"
#include "engine/problem_line.h"
#include "engine/text_stream.h"

namespace vestro {
namespace {

struct Inputs {
  std::string file;                   // the compact file, CR LF line ends
  std::vector<std::string> lines;     // its lines, '\n' ends, as pieces arrive
  std::vector<CompactFields> fields;  // the same lines, parsed
};

const Inputs& GetInputs() {
  static const Inputs inputs = [] {
    Inputs in;
    StringSink sink;
    {
      TextWriter out(sink);
      (void)GenerateProblems(out, 60, 60, 0xFF, 9999, 9999, 1);
    }
    in.file = std::move(sink.bytes);
    StringSource source(in.file);
    TextReader reader(source);
    char piece[100];
    while (reader.ReadPiece(piece, sizeof piece) > 0) {
      in.lines.emplace_back(piece);
      CompactFields f;
      if (ParseCompactFields(piece, &f)) in.fields.push_back(f);
    }
    return in;
  }();
  return inputs;
}

void BM_WriteCompactLine(benchmark::State& state) {
  const auto& fields = GetInputs().fields;
  CountingSink sink;
  TextWriter out(sink);
  size_t k = 0;
  for (auto _ : state) {
    const CompactFields& f = fields[k];
    WriteCompactLine(out, f.type, f.cls, f.c, f.g, f.op, f.j, f.i);
    if (++k == fields.size()) k = 0;
  }
  (void)out.Flush();
  benchmark::DoNotOptimize(sink.count);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(sink.count));
}
BENCHMARK(BM_WriteCompactLine);

void BM_SnprintfCompactLine(benchmark::State& state) {
  const auto& fields = GetInputs().fields;
  char line[64];
  size_t k = 0, bytes = 0;
  for (auto _ : state) {
    const CompactFields& f = fields[k];
    bytes += static_cast<size_t>(std::snprintf(line, sizeof line, "%c,%c,%d,%d,%c,%d,%d\r\n",
                                               f.type, f.cls, f.c, f.g, f.op, f.j, f.i));
    benchmark::DoNotOptimize(line);
    if (++k == fields.size()) k = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SnprintfCompactLine);

void BM_WriteFullLine(benchmark::State& state) {
  const auto& fields = GetInputs().fields;
  // L and d for each problem, computed outside the timed loop.
  std::vector<std::pair<int, int>> common_and_result;
  for (const CompactFields& f : fields) {
    const int L = Lcm(f.g, f.i);
    const int d = f.op == '+' ? L / f.g * f.c + L / f.i * f.j : L / f.g * f.c - L / f.i * f.j;
    common_and_result.emplace_back(L, d);
  }
  CountingSink sink;
  TextWriter out(sink);
  size_t k = 0;
  for (auto _ : state) {
    const CompactFields& f = fields[k];
    WriteFullLine(out, f.type, f.cls, f.c, f.g, f.op, f.j, f.i, common_and_result[k].first,
                  common_and_result[k].second);
    if (++k == fields.size()) k = 0;
  }
  (void)out.Flush();
  benchmark::DoNotOptimize(sink.count);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(sink.count));
}
BENCHMARK(BM_WriteFullLine);

// One pass over the whole compact file per iteration.
void BM_ReadPiece(benchmark::State& state) {
  const std::string& file = GetInputs().file;
  size_t digest = 0, pieces = 0;
  for (auto _ : state) {
    StringSource source(file);
    TextReader reader(source);
    char piece[100];
    size_t n;
    while ((n = reader.ReadPiece(piece, sizeof piece)) > 0) {
      digest += n + static_cast<unsigned char>(piece[n - 1]);
      ++pieces;
    }
  }
  benchmark::DoNotOptimize(digest);
  state.SetItemsProcessed(static_cast<int64_t>(pieces));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadPiece)->Unit(benchmark::kMillisecond);

void BM_ParseCompactFields(benchmark::State& state) {
  const auto& lines = GetInputs().lines;
  size_t k = 0;
  int digest = 0;
  for (auto _ : state) {
    CompactFields f;
    if (ParseCompactFields(lines[k].c_str(), &f)) digest += f.c + f.g + f.j + f.i;
    if (++k == lines.size()) k = 0;
  }
  benchmark::DoNotOptimize(digest);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseCompactFields);

void BM_SscanfCompactFields(benchmark::State& state) {
  const auto& lines = GetInputs().lines;
  size_t k = 0;
  int digest = 0;
  for (auto _ : state) {
    CompactFields f;
    if (std::sscanf(lines[k].c_str(), "%c,%c,%d,%d,%c,%d,%d", &f.type, &f.cls, &f.c, &f.g, &f.op,
                    &f.j, &f.i) == 7) {
      digest += f.c + f.g + f.j + f.i;
    }
    if (++k == lines.size()) k = 0;
  }
  benchmark::DoNotOptimize(digest);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SscanfCompactFields);

// The converter's whole loop over the in-memory file: reading, parsing,
// checking and drawing, with the answers (arg 1) and without (0).
void BM_ConvertProblemFile(benchmark::State& state) {
  const Inputs& inputs = GetInputs();
  const int answers = static_cast<int>(state.range(0));
  CountingSink sink;
  for (auto _ : state) {
    StringSource source(inputs.file);
    TextReader in(source);
    TextWriter out(sink);
    ConvertProblemFile(in, out, answers);
    (void)out.Flush();
  }
  benchmark::DoNotOptimize(sink.count);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * inputs.lines.size()));
  state.SetBytesProcessed(static_cast<int64_t>(sink.count));
}
BENCHMARK(BM_ConvertProblemFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestro

BENCHMARK_MAIN();
