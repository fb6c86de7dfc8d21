// vestro-baseline: the plain implementation as a program, for bench/run.
//
//   vestro-baseline generate OUT DENOM1 DENOM2 COMMON PRIME OPTIONS COMPACT
//   vestro-baseline convert IN OUT ANSWERS
//
// OPTIONS is the options byte (decimal or 0x..); COMPACT and ANSWERS are 0/1.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/baseline/baseline.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: vestro-baseline generate OUT DENOM1 DENOM2 COMMON PRIME OPTIONS COMPACT\n"
               "       vestro-baseline convert IN OUT ANSWERS\n");
  return 2;
}

int Number(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 0)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 9 && std::strcmp(argv[1], "generate") == 0) {
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 1;
    const int done = vestro::baseline::GenerateProblems(
        out, Number(argv[3]), Number(argv[4]), static_cast<unsigned char>(Number(argv[7])),
        Number(argv[6]), Number(argv[5]), Number(argv[8]));
    return std::fclose(out) == 0 && done ? 0 : 1;
  }
  if (argc == 5 && std::strcmp(argv[1], "convert") == 0) {
    std::FILE* in = std::fopen(argv[2], "rb");
    if (!in) return 1;
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out) return 1;
    vestro::baseline::ConvertProblemFile(in, out, Number(argv[4]));
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
  }
  return Usage();
}
