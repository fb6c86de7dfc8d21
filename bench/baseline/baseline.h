// A plain implementation of the generator and the converter, written the way
// their rules read: C stdio, one fprintf per field, IsPrime by trial division
// for every candidate, Lcm recomputed for every combination, fgets-style
// reading and sscanf per piece. It exists only to be measured against and to
// cross-check the engine's output byte for byte; nothing in the program uses it.
//
// Linux stdio has no text mode, so the Windows text-mode meaning is done by
// hand: every line end is written as CR LF, and reading turns CR LF into one
// '\n', keeps a lone CR and stops at a Ctrl-Z byte.
#pragma once

#include <cstdio>

namespace vestro::baseline {

// Same contract as vestro::GenerateProblems, writing to a binary stdio
// stream. Returns 1 when the enumeration ran, 0 when primeLimit or
// commonDenomMax is outside 2 .. 9999 (the message then goes to stdout).
int GenerateProblems(std::FILE* out, int denom1Max, int denom2Max, unsigned char options,
                     int primeLimit, int commonDenomMax, int compact);

// Same contract as vestro::ConvertProblemFile over binary stdio streams.
// Lines that would make a step divide by zero are rejected;
// numbers beyond the 32-bit range are taken as sscanf takes them.
void ConvertProblemFile(std::FILE* in, std::FILE* out, int showAnswers);

}  // namespace vestro::baseline
