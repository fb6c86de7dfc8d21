// The exhaustive problem generator.
#pragma once

#include <cstdint>
#include <string_view>

namespace vestro {

class TextWriter;

// The generator's options byte: which operations, denominator relations and
// result kinds are produced.
using GenOptions = uint8_t;

inline constexpr GenOptions GEN_ADD = 0x80;                // addition problems
inline constexpr GenOptions GEN_SUB = 0x40;                // subtraction problems
inline constexpr GenOptions GEN_SAME_DENOM = 0x20;         // type a: g == i
inline constexpr GenOptions GEN_MULTIPLE_DENOM = 0x10;     // type b: one a multiple of the other
inline constexpr GenOptions GEN_PRODUCT_DENOM = 0x08;      // type c: L == g * i
inline constexpr GenOptions GEN_SMALLER_DENOM = 0x04;      // type d: L < g * i
inline constexpr GenOptions GEN_REDUCE_NEEDED = 0x02;      // Gcd(d, L) > 1, whole numbers and 0 included
inline constexpr GenOptions GEN_REDUCE_NOT_NEEDED = 0x01;  // Gcd(d, L) == 1

// Writes every problem that fits the limits and options to `stream`, one
// problem line each (compact when `compact` is non-zero, else full), in the
// order operation (addition first) -> g -> c -> i -> j.
//
// g runs over 2 .. denom1Max and i over 2 .. denom2Max, both admissible
// (no prime above primeLimit); c and j over the numerators coprime to their
// denominators; i == g only with GEN_SAME_DENOM; Lcm(g, i) <= commonDenomMax.
// In a subtraction whose first fraction is the smaller, the first numerator
// is raised to c + g, so no result is negative.
//
// Returns 1 when the enumeration ran (even if it wrote nothing). Returns 0,
// with nothing written to the stream, when primeLimit or commonDenomMax is
// outside 2 .. 9999; the refusal's message (UTF-8, ending in a line end) then
// goes to standard output. denom1Max and denom2Max are expected in 0 .. 9999
// and are not checked: below 2 they simply give no problems.
// Write errors stay in the stream for the caller to read. A stopped stream
// (see TextWriter::StopWhen: each line is a whole unit) ends the
// enumeration early.
int GenerateProblems(TextWriter& stream, int denom1Max, int denom2Max, GenOptions options,
                     int primeLimit, int commonDenomMax, int compact);

// The refusal message for a limit outside 2 .. 9999, as the generator
// prints it (UTF-8, 2 and 9999 filled in, with its final line end).
enum class RefusedLimit { kPrimeLimit, kCommonDenomMax };
[[nodiscard]] std::string_view RangeMessage(RefusedLimit which);

// Prints RangeMessage(which) on standard output, as GenerateProblems does
// when it refuses a limit, through the writer in place (see below).
void PrintRangeMessage(RefusedLimit which);

// Where the refusal messages go: by default their bytes are written to
// stdout and flushed. A program whose terminal does not take UTF-8 bytes
// (vestro-cli on Windows) puts in its own writer; null restores the
// default. Returns the writer replaced.
using StandardOutputWriter = void (*)(std::string_view utf8);
StandardOutputWriter SetStandardOutputWriter(StandardOutputWriter writer);

inline constexpr int kLimitLow = 2;
inline constexpr int kLimitHigh = 9999;

}  // namespace vestro
