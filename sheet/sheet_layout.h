// The typeset worksheet's layout: problems and options in, pages of
// positioned drawing items out. Standard C++ only; the painter
// (sheet/qt/sheet_painter.h) draws the pages on any output, and the text is
// measured through a TextMeasurer the caller gives, so the layout never
// guesses a font's metrics.
//
// Units are PostScript points (1/72 inch); the origin is the page's top left
// corner and y grows downwards. A text's y is its baseline.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/problem.h"
#include "sheet/sheet_options.h"

namespace vestro {

// The two faces a sheet uses; the painter maps them to installed fonts.
enum class SheetFont { kGothic, kMincho };

// What an item is drawn in: the problems, the answers of a key (red on a
// colour printer, dark grey on a black and white one), and thin guide lines.
enum class SheetInk { kBlack, kAnswer, kGuide };

struct SheetText {
  double x, y;  // start of the baseline
  double size;  // em size in points
  SheetFont font;
  SheetInk ink;
  std::string text;  // UTF-8
};

struct SheetLine {
  double x1, y1, x2, y2;
  double width;
  SheetInk ink;
};

struct SheetRect {
  double x, y, width, height;
};

// An outlined rectangle.
struct SheetBox {
  SheetRect rect;
  double lineWidth;
  SheetInk ink;
};

enum class SheetPageKind { kProblems, kKey };

struct SheetPage {
  double width = 0, height = 0;
  SheetPageKind kind = SheetPageKind::kProblems;
  int version = 0;  // index of the version the page belongs to
  std::vector<SheetText> texts;
  std::vector<SheetLine> lines;
  std::vector<SheetBox> boxes;
  // The cell of each problem on the page, in the order of its label; every
  // item that draws the problem lies inside it.
  std::vector<SheetRect> cells;
  std::vector<int> labels;  // the k of "(k)" for each cell
};

// A text's advance width and its ink above and below the baseline (both
// positive), in points.
struct TextExtent {
  double advance;
  double ascent;
  double descent;
};

// Measures text in the fonts the painter will draw it with.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The extent of utf8 in font at size points. Expected to scale linearly
  // with size (unhinted metrics); the layout measures each text once at
  // size 1 and scales.
  [[nodiscard]] virtual TextExtent Measure(SheetFont font, double size,
                                           std::string_view utf8) const = 0;
};

// Nothing is drawn closer than this to an edge of the paper (12 mm, so that
// glyph ink that strays past its metrics still keeps 10 mm clear).
inline constexpr double kSheetMargin = 12.0 * 72.0 / 25.4;
// The smallest digit size a layout accepts, and the largest it uses.
inline constexpr double kMinDigitSize = 10.0;
inline constexpr double kMaxDigitSize = 18.0;
// The smallest size of the working in a key.
inline constexpr double kMinWorkingSize = 6.0;

// A problem on a sheet: its terms and operators, with how the key answers
// it. A described problem of the form's settings (DescribedProblem) is
// answered in one form, as its problem line always has been: the reduced
// answer, a mixed number with SheetOptions::mixedNumbers. A step's problem
// is answered in every form AnswerOf gives, the first one first and the
// other in parentheses: 「19/12（1 7/12）」.
struct SheetProblem : Problem {
  bool allForms = false;
};

// One sheet of a PDF: its problems, numbered from 1, and its key.
struct SheetVersion {
  std::vector<SheetProblem> problems;
  int mark = -1;           // 0 for 「A」, 1 for 「B」, ... beside the title; -1 for none
  std::string footerNote;  // UTF-8: the settings and seed that make it again
};

// The paper's width and height in points, as the PDF's pages have them
// (whole points: A4 595 x 842, JIS B5 516 x 729, A3 842 x 1191, Letter
// 612 x 792), swapped for landscape.
struct SheetSize {
  double width, height;
};
[[nodiscard]] SheetSize PaperSize(SheetPaper paper, bool landscape);

enum class SheetLayoutError {
  kNone,
  kTooSmall,  // the paper cannot hold that many problems at a legible size
};

struct SheetLayout {
  SheetLayoutError error = SheetLayoutError::kNone;
  double digitSize = 0;  // the size of the problems' digits
  std::vector<SheetPage> pages;
};

// A sheet's layout decided before any page is drawn: the digit size (from
// the widest problem and answer), the cells, and how many pages each version
// and its key take. Page k is drawn when asked for, so that a preview of a
// long sheet draws only the page it shows; it is item for item page k of
// LayoutSheet, which is this plan with every page drawn. The plan refers to
// versions, options and measurer, which must outlive it.
class SheetPlan {
 public:
  SheetPlan(std::span<const SheetVersion> versions, const SheetOptions& options,
            const TextMeasurer& measurer);
  ~SheetPlan();
  SheetPlan(SheetPlan&&) noexcept;
  SheetPlan& operator=(SheetPlan&&) noexcept;

  [[nodiscard]] SheetLayoutError Error() const { return error_; }
  // 0 when the layout is refused.
  [[nodiscard]] double DigitSize() const { return digitSize_; }
  // Every version's pages with their keys; 0 when the layout is refused.
  [[nodiscard]] size_t PageCount() const { return pageCount_; }
  // Page k (below PageCount()), drawn now.
  [[nodiscard]] SheetPage Page(size_t k) const;
  // Every page drawn: the layout LayoutSheet gives.
  [[nodiscard]] SheetLayout Layout() const;

 private:
  struct Drawer;
  std::unique_ptr<Drawer> drawer_;
  SheetLayoutError error_ = SheetLayoutError::kNone;
  double digitSize_ = 0;
  size_t pageCount_ = 0;
};

// Lays out every version in turn: its problem pages, then, with
// SheetAnswers::kPages, its key, whose pages hold the same problems in the
// same cells with their answers (and with steps the working, WorkingOf).
// Problems run down the first column, then the next; each page has the
// title (with the version's mark), the name line unless turned off, and a
// footer with the page number and the version's note. One digit size serves
// every page: the largest up to kMaxDigitSize at which the widest problem
// and its answer fit a cell; below kMinDigitSize, or when the working does
// not fit at kMinWorkingSize, the layout is refused with kTooSmall and no
// pages. Expects options within the limits above and each version holding
// at least one problem with positive denominators.
[[nodiscard]] SheetLayout LayoutSheet(std::span<const SheetVersion> versions,
                                      const SheetOptions& options, const TextMeasurer& measurer);

// Called by whatever draws a sheet after each page with the number of pages
// drawn so far; false ends the output after that page.
using SheetPageDone = std::function<bool(size_t pagesDone)>;

}  // namespace vestro
