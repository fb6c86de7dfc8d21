// How large an output will be, known before it is written: for a problem
// file the problem counts give bounds, each line's length lying between
// what its fewest and its most digits make; for a sheet its pages do.
#pragma once

#include <cstdint>
#include <string>

#include "engine/problem_count.h"

namespace vestro {

struct COutputSize {
  uint64_t problems = 0;
  uint64_t least = 0;  // no file of these problems is smaller
  uint64_t most = 0;   // none is larger
  // For the share done and the question before a large file: four fifths
  // of the way from least to most, as most numbers below a limit have all
  // its digits (4.05 GB for 4.14 GB, 348 MB for 348.5 MB).
  [[nodiscard]] uint64_t Estimate() const { return least + (most - least) / 5 * 4; }
};

// The bounds for the lines of an accepted count (compact lines when compact
// is non-zero). A compact line is at least "a,A,1,2,+,1,3" and a line end,
// 15 bytes; a full line at least its two labels, its punctuation and one
// digit for each number. The upper bounds are the count's own.
[[nodiscard]] COutputSize BoundProblemFileSize(const CountOutcome& count, int compact);

// The bounds for a typeset sheet of this many pages: no PDF of them is
// smaller than its fonts and the objects of each page (a page of one
// problem with no name line takes about 1.1 KB, a file of one such page
// 8.4 KB). A sheet is never large, so most is least.
[[nodiscard]] COutputSize BoundSheetFileSize(uint64_t pages);

// Above this a file "may be large": the form asks before it writes one.
inline constexpr uint64_t kLargeOutputBytes = 1'000'000'000;

// Formats sizes as the messages show them: 3 significant digits in KB, MB,
// GB or TB (powers of 1000), never below KB ("0.50 KB"), e.g. "4.14 GB".
[[nodiscard]] std::string FormatSize(uint64_t bytes);
// A count with its thousands grouped: "276,480,000".
[[nodiscard]] std::string FormatCount(uint64_t count);
// A duration as H:MM:SS.
[[nodiscard]] std::string FormatDuration(double seconds);

}  // namespace vestro
