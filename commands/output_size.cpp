/*
 * Computes the smallest and largest sizes a problem file or sheet can have, and formats sizes,
 * counts and durations for the messages. A full file's floor sums, over each cell of the count,
 * the cell's problems times the shortest line of that type and class, using Shift_JIS label
 * lengths.
 */
#include "commands/output_size.h"

#include <cstdio>
#include <iterator>

#include "engine/japanese_texts.h"
#include "engine/problem_line.h"

namespace vestro {
namespace {

constexpr uint64_t kShortestCompactLine = 15;

// A full line has 32 bytes of commas, signs and the line end around ten
// numbers, and after the class 'B' or 'C' its reduced result ("=,n,/,m" or
// "=,n").
uint64_t ShortestFullLine(char type, char cls) {
  const uint64_t labels = Sjis(TypeLabel(type)).size() + Sjis(ClassLabel(cls, type)).size();
  // "=,n,/,m" is 7 bytes and "=,n" is 3; class A has no reduced result.
  const uint64_t tail = cls == 'B' ? 7 : cls == 'C' ? 3 : 0;
  return labels + 32 + 10 + tail;
}

}  // namespace

COutputSize BoundProblemFileSize(const CountOutcome& count, int compact) {
  COutputSize size;
  size.problems = count.counts.Total();
  if (compact) {
    size.least = kShortestCompactLine * size.problems;
    size.most = count.compact_bytes_bound;
  } else {
    // Two operations, four types and three classes make 24 cells.
    for (const char op : {'+', '-'}) {
      for (const char type : {'a', 'b', 'c', 'd'}) {
        for (const char cls : {'A', 'B', 'C'}) {
          size.least += count.counts.Of(op, type, cls) * ShortestFullLine(type, cls);
        }
      }
    }
    size.most = count.full_bytes_bound;
  }
  // Keeps most from falling below least, so most - least in Estimate cannot wrap around.
  if (size.most < size.least) size.most = size.least;
  return size;
}

COutputSize BoundSheetFileSize(uint64_t pages) {
  constexpr uint64_t kShortestPdf = 4096;
  constexpr uint64_t kShortestPage = 512;
  COutputSize size;
  // For example, 3 pages give 4096 + 3 * 512 = 5632 bytes.
  size.least = kShortestPdf + kShortestPage * pages;
  size.most = size.least;
  return size;
}

std::string FormatSize(uint64_t bytes) {
  static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes) / 1000;
  size_t unit = 0;
  // Moving up a unit at 999.5 stops %.0f from printing "1000". For example, 4,140,000,000 bytes is
  // 4,140,000 KB, then 4140 MB, then 4.14, printed "4.14 GB". A value past 999.5 TB stays in TB.
  while (unit + 1 < std::size(kUnits) && value >= 999.5) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  const char* format = value < 9.995 ? "%.2f %s" : value < 99.95 ? "%.1f %s" : "%.0f %s";
  std::snprintf(text, sizeof text, format, value, kUnits[unit]);
  return text;
}

std::string FormatCount(uint64_t count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (size_t k = 0; k < digits.size(); ++k) {
    // A comma goes before each digit that has a multiple of three digits after it, so 1234567
    // gives "1,234,567".
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ',';
    grouped += digits[k];
  }
  return grouped;
}

std::string FormatDuration(double seconds) {
  // Rounds to the nearest second and clamps negatives to 0, so 3725.4 gives "1:02:05"; hours never
  // wrap.
  const long total = seconds < 0 ? 0 : static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

}  // namespace vestro
