// The print-layout converter: compact problem lines in, a worksheet out.
#pragma once

#include <cstdint>

#include "engine/problem_line.h"

namespace vestro {

class TextReader;
class TextWriter;

// Reads "%c,%c,%d,%d,%c,%d,%d" the way sscanf does: the letters and the
// operator are one byte each, taken literally; an integer may be preceded
// by white space (09-0D, 20 hex) and carry a sign, its digits are ASCII;
// every comma follows the preceding field immediately; anything after the
// seventh field is ignored. False when fewer than seven fields are read, or
// an integer does not fit in 32 bits.
[[nodiscard]] bool ParseCompactFields(const char* line, CompactFields* fields);

// Checks one piece of input and draws it: the operator must be '+' or '-',
// the letters a-d and A-C, and both letters must agree with the ones
// recomputed from the numbers. An accepted problem becomes three lines
// (numerators, bars and signs, denominators; the reduced answer as a third
// column when showAnswers is non-zero) and five empty lines.
//
// Returns 1 when drawn, 0 when rejected; a rejected line writes nothing.
// Lines whose numbers would make a step divide by zero or overflow 32 bits
// are rejected like wrongly labelled ones.
int ConvertProblemLine(TextWriter& out, int showAnswers, const char* line);

// Converts a whole input: skips a UTF-8 byte-order mark at its start
// (TextReader::SkipByteOrderMark), reads it in pieces of at most 99 bytes
// (ending after a line end if one comes first), skips pieces that begin with
// '#', and hands every other piece to ConvertProblemLine, until the input
// ends, a read fails (see TextReader::Failed) or the output is stopped (see
// TextWriter::StopWhen: each drawing is a whole unit).
//
// *rejected, when given, is set to the number of pieces ConvertProblemLine
// rejected (empty lines among them; comments are not counted): what a front
// end tells its user was skipped. A line of more than 99 bytes counts once
// for each of its rejected pieces.
void ConvertProblemFile(TextReader& in, TextWriter& out, int showAnswers,
                        uint64_t* rejected = nullptr);

}  // namespace vestro
