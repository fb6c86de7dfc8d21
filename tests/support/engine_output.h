// What the engine writes, made in memory, for comparing byte for byte with
// the files the commands and programs write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/generator.h"
#include "tests/support/setting.h"

namespace vestro {

// The generator's output for these arguments (expects the limits accepted).
std::string Generated(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                      int commonDenomMax, int compact);
std::string Generated(const Setting& setting, int compact);

// The compact file of a pick of count problems from these limits with seed,
// its header line first, as `generate --compact --pick` writes it.
std::string PickedCompact(int denom1Max, int denom2Max, GenOptions options, int primeLimit,
                          int commonDenomMax, uint64_t count, uint64_t seed);

// The converter's worksheet for this input.
std::string Converted(const std::string& input, int showAnswers);

// The beginning of an output too long to make whole: at least `size` bytes
// of it when it is that long (the writer is stopped once its sink holds
// that many), all of it when it is shorter.
std::string GeneratedBeginning(size_t size, int denom1Max, int denom2Max, GenOptions options,
                               int primeLimit, int commonDenomMax, int compact);
std::string ConvertedBeginning(size_t size, const std::string& input, int showAnswers);

// The number of CR LF pairs in text.
size_t CountLineEnds(std::string_view text);

// The CR LF-terminated lines of a file, without their line ends; fails the
// test on bytes after the last line end.
std::vector<std::string> SplitLines(const std::string& bytes);

}  // namespace vestro
