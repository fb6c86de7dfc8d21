#include "sheet/sheet_layout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/japanese_texts.h"
#include "engine/problem_working.h"
#include "sheet/sheet_style.h"
#include "sheet/sheet_texts.h"

namespace vestro {
namespace {

// The one style every sheet is laid out in.
constexpr SheetStyle kStyle;

std::string Text(JpText id) { return std::string(Utf8(id)); }
std::string Text(SheetJpText id) { return std::string(Utf8(id)); }
std::string Number(int n) { return std::to_string(n); }

// Measurements at size 1, cached: a sheet asks for the same few texts
// (digits, signs) thousands of times.
class Metrics {
 public:
  explicit Metrics(const TextMeasurer& measurer) : measurer_(measurer) {}

  TextExtent At(SheetFont font, double size, const std::string& text) {
    auto& cache = cache_[font == SheetFont::kGothic ? 0 : 1];
    auto it = cache.find(text);
    if (it == cache.end()) it = cache.emplace(text, measurer_.Measure(font, 1.0, text)).first;
    return {it->second.advance * size, it->second.ascent * size, it->second.descent * size};
  }
  double Width(SheetFont font, double size, const std::string& text) {
    return At(font, size, text).advance;
  }

 private:
  const TextMeasurer& measurer_;
  std::unordered_map<std::string, TextExtent> cache_[2];
};

// A piece of a row of mathematics: a text centred on the bar line, a
// stacked fraction, a space, or factors over one bar.
struct Piece {
  enum Kind { kText, kFraction, kSpace, kProduct } kind;
  std::string top;     // the text, or the numerator
  std::string bottom;  // the denominator
  double space = 0;    // ems, for kSpace
  std::vector<WorkFactor> over, under;  // kProduct
};

Piece TextPiece(std::string text) { return {Piece::kText, std::move(text), {}, 0, {}, {}}; }
Piece FractionPiece(std::string top, std::string bottom) {
  return {Piece::kFraction, std::move(top), std::move(bottom), 0, {}, {}};
}
Piece SpacePiece(double ems) { return {Piece::kSpace, {}, {}, ems, {}, {}}; }
Piece ProductPiece(std::vector<WorkFactor> over, std::vector<WorkFactor> under) {
  return {Piece::kProduct, {}, {}, 0, std::move(over), std::move(under)};
}

// Lays factors joined by 「×」 along the baseline y from x, at size; adds
// the items to page when it is not null. A cancelled factor is struck
// through, with what is left of it smaller beside it: at the top of the
// digits' ink above the bar (above), at their foot below it. Returns the
// width.
double PlaceFactors(Metrics& metrics, const std::vector<WorkFactor>& factors, double x, double y,
                    double size, bool above, SheetInk ink, SheetPage* page) {
  const SheetFont font = SheetFont::kGothic;
  const double start = x;
  const TextExtent digits = metrics.At(font, size, "0123456789");
  const double leftSize = kStyle.cancelledSize * size;
  const TextExtent small = metrics.At(font, leftSize, "0123456789");
  const std::string times = Text(SheetJpText::kTimes);
  for (size_t k = 0; k < factors.size(); ++k) {
    if (k > 0) {
      if (page) page->texts.push_back({x, y, size, font, ink, times});
      x += metrics.Width(font, size, times);
    }
    const WorkFactor& f = factors[k];
    const double width = metrics.Width(font, size, f.value);
    if (page) page->texts.push_back({x, y, size, font, ink, f.value});
    if (!f.left.empty()) {
      if (page) {
        page->lines.push_back({x, y + digits.descent, x + width, y - digits.ascent,
                               std::max(kStyle.barMinWidth, kStyle.barWidth * size), ink});
        const double leftY = above ? y - digits.ascent + small.ascent : y + digits.descent - small.descent;
        page->texts.push_back({x + width, leftY, leftSize, font, ink, f.left});
      }
      x += metrics.Width(font, leftSize, f.left);
    }
    x += width;
  }
  return x - start;
}

// Lays pieces along a row whose bar line is at barY, from x, at size; adds
// the items to page when it is not null. Returns the row's width.
double PlaceRow(Metrics& metrics, const std::vector<Piece>& pieces, double x, double barY,
                double size, SheetInk ink, SheetPage* page) {
  const SheetFont font = SheetFont::kGothic;
  const double start = x;
  const TextExtent digits = metrics.At(font, size, "0123456789");
  for (const Piece& piece : pieces) {
    switch (piece.kind) {
      case Piece::kSpace:
        x += piece.space * size;
        break;
      case Piece::kText: {
        const TextExtent e = metrics.At(font, size, piece.top);
        if (page) {
          // The ink's middle on the bar line.
          page->texts.push_back(
              {x, barY + (e.ascent - e.descent) / 2, size, font, ink, piece.top});
        }
        x += e.advance;
        break;
      }
      case Piece::kFraction: {
        const double wt = metrics.Width(font, size, piece.top);
        const double wb = metrics.Width(font, size, piece.bottom);
        const double bar = std::max(wt, wb) + 2 * kStyle.barOverhang * size;
        if (page) {
          const double gap = kStyle.barGap * size;
          page->texts.push_back({x + (bar - wt) / 2, barY - gap - digits.descent, size, font, ink,
                                 piece.top});
          page->texts.push_back({x + (bar - wb) / 2, barY + gap + digits.ascent, size, font, ink,
                                 piece.bottom});
          page->lines.push_back(
              {x, barY, x + bar, barY, std::max(kStyle.barMinWidth, kStyle.barWidth * size), ink});
        }
        x += bar;
        break;
      }
      case Piece::kProduct: {
        const double wt = PlaceFactors(metrics, piece.over, 0, 0, size, true, ink, nullptr);
        const double wb = PlaceFactors(metrics, piece.under, 0, 0, size, false, ink, nullptr);
        const double bar = std::max(wt, wb) + 2 * kStyle.barOverhang * size;
        if (page) {
          const double gap = kStyle.barGap * size;
          PlaceFactors(metrics, piece.over, x + (bar - wt) / 2, barY - gap - digits.descent, size,
                       true, ink, page);
          PlaceFactors(metrics, piece.under, x + (bar - wb) / 2, barY + gap + digits.ascent, size,
                       false, ink, page);
          page->lines.push_back(
              {x, barY, x + bar, barY, std::max(kStyle.barMinWidth, kStyle.barWidth * size), ink});
        }
        x += bar;
        break;
      }
    }
  }
  return x - start;
}

// Ink above and below the bar line of a row of fractions at size.
double HalfHeight(Metrics& metrics, double size) {
  const TextExtent digits = metrics.At(SheetFont::kGothic, size, "0123456789");
  return kStyle.barGap * size + digits.ascent + digits.descent;
}

// The sign the sheet prints for '+', '-', '*', ':' and '='.
std::string SignText(char sign) {
  switch (sign) {
    case '+': return Text(JpText::kSignPlus);
    case '-': return Text(JpText::kSignMinus);
    case '*': return Text(SheetJpText::kTimes);
    case ':': return Text(SheetJpText::kDivide);
    default: return Text(JpText::kSignEquals);
  }
}

void AddSign(std::vector<Piece>& row, std::string sign) {
  row.push_back(SpacePiece(kStyle.signGap));
  row.push_back(TextPiece(std::move(sign)));
  row.push_back(SpacePiece(kStyle.signGap));
}

// A numerator or denominator of the working ("1*3", "25+21", "46:2") with
// the sheet's signs: '*' ×, ':' ÷, and '+' or '-' after a digit ＋ or －; a
// '-' anywhere else is a negative number's own sign and stays as it is.
std::string WithSigns(const std::string& expression) {
  std::string out;
  char previous = 0;
  for (const char ch : expression) {
    const bool afterDigit = previous >= '0' && previous <= '9';
    if (ch == '*') {
      out += Text(SheetJpText::kTimes);
    } else if (ch == ':') {
      out += Text(SheetJpText::kDivide);
    } else if ((ch == '+' || ch == '-') && afterDigit) {
      out += SignText(ch);
    } else {
      out += ch;
    }
    previous = ch;
  }
  return out;
}

// An item of the working, or a term: a mixed number is its whole part
// centred on the bar line, a small gap, then its fraction.
void AddItem(std::vector<Piece>& row, const WorkItem& item) {
  switch (item.kind) {
    case WorkItem::kWord:
      row.push_back(TextPiece(Text(item.word == WorkWord::kCommon ? SheetJpText::kStepCommon
                                                                  : SheetJpText::kStepReduce)));
      row.push_back(SpacePiece(kStyle.stepWordGap));
      return;
    case WorkItem::kSign:
      AddSign(row, SignText(item.sign));
      return;
    case WorkItem::kNumber:
      row.push_back(TextPiece(item.whole));
      return;
    case WorkItem::kMixed:
      row.push_back(TextPiece(item.whole));
      row.push_back(SpacePiece(kStyle.mixedGap));
      [[fallthrough]];
    case WorkItem::kFraction:
      row.push_back(FractionPiece(WithSigns(item.top), WithSigns(item.bottom)));
      return;
    case WorkItem::kProduct:
      row.push_back(ProductPiece(item.over, item.under));
      return;
  }
}

// A described problem's answer n/d as its key has always shown it: a whole
// number, the fraction, or with mixed a whole number beside a proper
// fraction (the sign on the whole number).
Term DescribedAnswer(int numerator, int denominator, bool mixed) {
  if (denominator == 1) return Term::Whole(numerator);
  const MixedNumber m = ToMixedNumber(numerator, denominator);
  if (m.numerator == 0) return Term::Whole(m.whole);
  if (!mixed || m.whole == 0) return Term::Fraction(numerator, denominator);
  return Term::Mixed(m.whole, std::abs(m.numerator), m.denominator);
}

// Room for the longest row of a problem or of an answer, three mixed
// numbers (three pieces each) and three signs (three each): the layout
// makes both rows of every problem to choose its sizes, each without
// growing.
constexpr size_t kRowPieces = 3 * 3 + 3 * 3;

// "c/g ＋ j/i ＝", the problem as the sheet shows it: its terms and signs.
std::vector<Piece> ProblemPieces(const SheetProblem& p) {
  std::vector<Piece> row;
  row.reserve(kRowPieces);
  for (int k = 0; k < p.termCount; ++k) {
    if (k > 0) AddSign(row, SignText(p.ops[k - 1]));
    AddItem(row, WorkTerm(p.terms[k]));
  }
  AddSign(row, SignText('='));
  return row;
}

// The answer after the problem's 「＝」: one form, or every form with the
// second in parentheses (SheetProblem::allForms).
std::vector<Piece> AnswerPieces(const SheetProblem& p, bool mixed) {
  std::vector<Piece> row;
  row.reserve(kRowPieces);
  if (p.described && !p.allForms) {
    AddItem(row, WorkTerm(DescribedAnswer(p.work.answerNumerator, p.work.answerDenominator, mixed)));
    return row;
  }
  const AnswerForms answer = AnswerOf(p);
  AddItem(row, WorkTerm(answer.forms[0]));
  if (p.allForms && answer.count == 2) {
    row.push_back(TextPiece(Text(SheetJpText::kFormOpen)));
    AddItem(row, WorkTerm(answer.forms[1]));
    row.push_back(TextPiece(Text(SheetJpText::kFormClose)));
  }
  return row;
}

// The working (WorkingOf), each group one run of pieces; a group may be
// wrapped between pieces. A group that starts with its sign (「＝ …」)
// goes on the run before it, as one line of working written on.
std::vector<std::vector<Piece>> WorkingGroups(const SheetProblem& p, bool mixed) {
  std::vector<std::vector<Piece>> groups;
  for (const WorkGroup& group : WorkingOf(p, mixed)) {
    const bool goesOn = !groups.empty() && !group.empty() && group[0].kind == WorkItem::kSign;
    std::vector<Piece>& pieces = goesOn ? groups.back() : groups.emplace_back();
    for (const WorkItem& item : group) AddItem(pieces, item);
  }
  return groups;
}

// Splits groups into lines no wider than width at size: a group that does
// not fit on the line it would continue starts a new one, and a group wider
// than a line breaks before a sign. Empty when some piece alone is too wide.
std::vector<std::vector<Piece>> FlowLines(Metrics& metrics,
                                          const std::vector<std::vector<Piece>>& groups,
                                          double width, double size) {
  std::vector<std::vector<Piece>> lines(1);
  double used = 0;
  const auto widthOf = [&](const std::vector<Piece>& pieces) {
    return PlaceRow(metrics, pieces, 0, 0, size, SheetInk::kBlack, nullptr);
  };
  for (const auto& group : groups) {
    const double gw = widthOf(group) + (used > 0 ? kStyle.groupGap * size : 0);
    if (used > 0 && used + gw <= width) {
      lines.back().push_back(SpacePiece(kStyle.groupGap));
      lines.back().insert(lines.back().end(), group.begin(), group.end());
      used += gw;
      continue;
    }
    if (used > 0) {
      lines.emplace_back();
      used = 0;
    }
    // Break the group into runs that end before a sign, so that a line
    // that goes on starts with its 「＝」 or 「＋」, as the working is
    // written by hand.
    std::vector<Piece> run;
    for (size_t k = 0; k < group.size(); ++k) {
      run.push_back(group[k]);
      const bool end = k + 1 == group.size() ||
                       (k + 2 < group.size() && group[k + 1].kind == Piece::kSpace &&
                        group[k + 1].space == kStyle.signGap && group[k + 2].kind == Piece::kText);
      if (!end) continue;
      const double rw = widthOf(run);
      if (rw > width) return {};
      if (used + rw > width) {
        lines.emplace_back();
        used = 0;
      }
      lines.back().insert(lines.back().end(), run.begin(), run.end());
      used += rw;
      run.clear();
    }
  }
  return lines;
}

// Where everything on a page goes, the same for every page of a layout.
struct Frame {
  double width, height;
  double scale;          // of the paper against A4's short side
  double titleSize, nameSize, footerSize;
  double titleBaseline, nameBaseline, headerRule;
  double gridTop, gridBottom, footerBaseline;
  int columns, rows;
  double cellWidth, cellHeight;
};

Frame MakeFrame(const SheetOptions& o) {
  Frame f;
  const SheetSize size = PaperSize(o.paper, o.landscape);
  f.width = size.width;
  f.height = size.height;
  f.scale = std::min(f.width, f.height) / kStyle.a4ShortSide;
  f.titleSize = kStyle.titleSize * f.scale;
  f.nameSize = kStyle.nameSize * f.scale;
  f.footerSize = kStyle.footerSize * f.scale;
  f.titleBaseline = kSheetMargin + f.titleSize * kStyle.titleDrop;
  f.nameBaseline =
      f.titleBaseline + f.titleSize * kStyle.titleToName + f.nameSize * kStyle.nameDrop;
  f.headerRule = f.nameBaseline + f.nameSize * kStyle.nameToRule;
  f.gridTop = f.headerRule + f.nameSize * kStyle.ruleToGrid;
  f.footerBaseline = f.height - kSheetMargin - f.footerSize * kStyle.footerRise;
  f.gridBottom = f.footerBaseline - f.footerSize * kStyle.footerToGrid;
  f.columns = o.columns;
  f.rows = (o.perPage + o.columns - 1) / o.columns;
  f.cellWidth = (f.width - 2 * kSheetMargin) / f.columns;
  f.cellHeight = (f.gridBottom - f.gridTop) / f.rows;
  return f;
}

SheetRect CellRect(const Frame& f, int slot) {
  const int column = slot / f.rows, row = slot % f.rows;
  return {kSheetMargin + column * f.cellWidth, f.gridTop + row * f.cellHeight, f.cellWidth,
          f.cellHeight};
}

class Layouter {
 public:
  Layouter(std::span<const SheetVersion> versions, const SheetOptions& options,
           const TextMeasurer& measurer)
      : versions_(versions), o_(options), metrics_(measurer), frame_(MakeFrame(options)) {}

  // Chooses the sizes and counts every version's pages; false when the
  // paper cannot hold the sheet.
  bool Plan() {
    if (!ChooseSizes()) return false;
    size_t first = 0;
    for (const SheetVersion& version : versions_) {
      firstPages_.push_back(first);
      first += PagesOf(version) * (o_.answers == SheetAnswers::kPages ? 2 : 1);
    }
    pageCount_ = first;
    return true;
  }

  [[nodiscard]] double DigitSize() const { return size_; }
  [[nodiscard]] size_t PageCount() const { return pageCount_; }

  // Page k of the planned sheet: each version's problem pages, then with
  // SheetAnswers::kPages its key's, with the footer numbering every page.
  SheetPage PageAt(size_t k) {
    const size_t v = static_cast<size_t>(std::upper_bound(firstPages_.begin(), firstPages_.end(), k) -
                                         firstPages_.begin()) - 1;
    const size_t pages = PagesOf(versions_[v]);
    const size_t index = k - firstPages_[v];
    const bool inlineAnswers = o_.answers == SheetAnswers::kInline;
    SheetPage page = index < pages ? Page(static_cast<int>(v), index, SheetPageKind::kProblems, inlineAnswers)
                                   : Page(static_cast<int>(v), index - pages, SheetPageKind::kKey, true);
    AddFooter(page, static_cast<int>(k + 1), static_cast<int>(pageCount_));
    return page;
  }

 private:
  // The digit size, the label column and the answer room: the widest row of
  // any problem, measured at size 1, decides how large the digits can be.
  bool ChooseSizes() {
    const Frame& f = frame_;
    size_t most = 0;
    double problemWidth = 0, answerWidth = kStyle.answerRoom;
    for (const SheetVersion& version : versions_) {
      most = std::max(most, version.problems.size());
      for (const SheetProblem& p : version.problems) {
        problemWidth = std::max(problemWidth, Measure(ProblemPieces(p)));
        if (o_.answers != SheetAnswers::kNone) {
          answerWidth = std::max(answerWidth, Measure(AnswerPieces(p, o_.mixedNumbers)));
        }
      }
    }
    labelWidth_ =
        metrics_.Width(SheetFont::kGothic, 1.0, Label(static_cast<int>(most))) + kStyle.labelGap;
    const double rowWidth = 2 * kStyle.cellPadX + labelWidth_ + problemWidth + answerWidth;
    const double rowHeight = kStyle.rowPadTop + kStyle.rowPadBottom + 2 * HalfHeight(metrics_, 1.0);
    size_ = std::min({kMaxDigitSize * std::max(1.0, f.scale), f.cellWidth / rowWidth,
                       kStyle.problemShare * f.cellHeight / rowHeight});
    size_ = std::floor(size_ * 4) / 4;  // quarter points: the same size on every run
    if (size_ < kMinDigitSize) return false;
    if (!o_.steps || o_.answers == SheetAnswers::kNone) return true;
    // Every problem's working must fit below its row, at workingScale of
    // the digit size: the largest digit size, in quarter points, at which it
    // does (the room for the working grows as the digits shrink).
    if (!AllWorkingFits(size_)) {
      double low = kMinDigitSize, high = size_;
      if (!AllWorkingFits(low)) return false;
      while (high - low > 0.25) {
        const double middle = std::floor((low + high) * 2) / 4;
        if (middle <= low) break;
        (AllWorkingFits(middle) ? low : high) = middle;
      }
      size_ = low;
    }
    working_ = kStyle.workingScale * size_;
    return true;
  }

  bool AllWorkingFits(double size) {
    if (kStyle.workingScale * size < kMinWorkingSize) return false;
    for (const SheetVersion& version : versions_) {
      for (const SheetProblem& p : version.problems) {
        if (!WorkingFits(p, size)) return false;
      }
    }
    return true;
  }

  double Measure(const std::vector<Piece>& pieces) {
    return PlaceRow(metrics_, pieces, 0, 0, 1.0, SheetInk::kBlack, nullptr);
  }

  static std::string Label(int k) { return "(" + Number(k) + ")"; }

  // The problem pages of a version, as many as its key has.
  size_t PagesOf(const SheetVersion& version) const {
    return (version.problems.size() + o_.perPage - 1) / o_.perPage;
  }

  // The area below a problem's row, where its working goes.
  SheetRect WorkingArea(const SheetRect& cell, double size) const {
    const double rowHeight =
        (kStyle.rowPadTop + kStyle.rowPadBottom) * size + 2 * HalfHeight(metrics_, size);
    const double left = cell.x + (kStyle.cellPadX + labelWidth_) * size;
    const double right = cell.x + cell.width - kStyle.cellPadX * size;
    const double bottom = cell.y + cell.height - kStyle.workingPadBottom * size;
    return {left, cell.y + rowHeight, right - left, bottom - cell.y - rowHeight};
  }

  // Whether p's working fits below its row at digit size `size`.
  bool WorkingFits(const SheetProblem& p, double size) {
    const SheetRect area = WorkingArea({0, 0, frame_.cellWidth, frame_.cellHeight}, size);
    const double working = kStyle.workingScale * size;
    const auto lines = FlowLines(metrics_, WorkingGroups(p, o_.mixedNumbers), area.width, working);
    return !lines.empty() && lines.size() * LineHeight(working) <= area.height;
  }

  double LineHeight(double size) {
    return 2 * HalfHeight(metrics_, size) + kStyle.workingLineGap * size;
  }

  SheetPage Page(int v, size_t index, SheetPageKind kind, bool answers) {
    const Frame& f = frame_;
    const SheetVersion& version = versions_[v];
    SheetPage page;
    page.width = f.width;
    page.height = f.height;
    page.kind = kind;
    page.version = v;
    const size_t first = index * o_.perPage;
    const size_t count = std::min<size_t>(o_.perPage, version.problems.size() - first);
    AddHeader(page, version, kind, answers, static_cast<int>(count));
    // Guide lines between the rows of each column and between columns.
    const int usedColumns = static_cast<int>((count + f.rows - 1) / f.rows);
    for (int c = 0; c < usedColumns; ++c) {
      const int rowsHere = std::min<int>(f.rows, static_cast<int>(count) - c * f.rows);
      for (int r = 1; r <= rowsHere; ++r) {
        const SheetRect cell = CellRect(f, c * f.rows + r - 1);
        const double y = cell.y + cell.height;
        page.lines.push_back({cell.x + kStyle.guideInset * size_, y,
                              cell.x + cell.width - kStyle.guideInset * size_, y, kStyle.guideWidth,
                              SheetInk::kGuide});
      }
      if (c > 0) {
        const double x = kSheetMargin + c * f.cellWidth;
        page.lines.push_back({x, f.gridTop + kStyle.guideInset * size_, x,
                              f.gridTop + rowsHere * f.cellHeight - kStyle.guideInset * size_,
                              kStyle.guideWidth, SheetInk::kGuide});
      }
    }
    for (size_t k = 0; k < count; ++k) {
      const SheetRect cell = CellRect(f, static_cast<int>(k));
      AddProblem(page, cell, version.problems[first + k], static_cast<int>(first + k + 1), answers);
      page.cells.push_back(cell);
      page.labels.push_back(static_cast<int>(first + k + 1));
    }
    return page;
  }

  void AddProblem(SheetPage& page, const SheetRect& cell, const SheetProblem& p, int label,
                  bool answers) {
    const double s = size_;
    const double barY = cell.y + kStyle.rowPadTop * s + HalfHeight(metrics_, s);
    double x = cell.x + kStyle.cellPadX * s;
    PlaceRow(metrics_, {TextPiece(Label(label))}, x, barY, s, SheetInk::kBlack, &page);
    x += labelWidth_ * s;
    x += PlaceRow(metrics_, ProblemPieces(p), x, barY, s, SheetInk::kBlack, &page);
    if (!answers) return;
    PlaceRow(metrics_, AnswerPieces(p, o_.mixedNumbers), x, barY, s, SheetInk::kAnswer, &page);
    if (!o_.steps) return;
    const SheetRect area = WorkingArea(cell, size_);
    const auto lines = FlowLines(metrics_, WorkingGroups(p, o_.mixedNumbers), area.width, working_);
    assert(!lines.empty());
    double lineBar = area.y + kStyle.workingPadTop * working_ + HalfHeight(metrics_, working_);
    for (const auto& line : lines) {
      PlaceRow(metrics_, line, area.x, lineBar, working_, SheetInk::kAnswer, &page);
      lineBar += LineHeight(working_);
    }
  }

  // Title, the version's mark, 「こたえ」 on a key, and the name line.
  void AddHeader(SheetPage& page, const SheetVersion& version, SheetPageKind kind, bool answers,
                 int count) {
    const Frame& f = frame_;
    const double right = f.width - kSheetMargin;
    double x = kSheetMargin;
    const std::string title(SheetTitle(o_));
    // Room for the marks after the title.
    const double marks =
        (version.mark >= 0 ? kStyle.versionMarkRoom : 0) + (answers ? kStyle.keyMarkRoom : 0);
    double titleSize = f.titleSize;
    const double titleWidth = metrics_.Width(SheetFont::kMincho, titleSize, title);
    const double room = right - x - marks * f.titleSize;
    if (titleWidth > room) titleSize *= room / titleWidth;
    page.texts.push_back({x, f.titleBaseline, titleSize, SheetFont::kMincho, SheetInk::kBlack, title});
    x += metrics_.Width(SheetFont::kMincho, titleSize, title) + kStyle.titleGap * f.titleSize;
    const auto boxed = [&](const std::string& text, SheetInk ink) {
      const double size = f.titleSize * kStyle.markSize;
      const TextExtent e = metrics_.At(SheetFont::kGothic, size, text);
      const double pad = kStyle.markPad * size;
      const double top = f.titleBaseline - f.titleSize * kStyle.markBoxTop;
      const double height = f.titleSize * kStyle.markBoxHeight;
      page.boxes.push_back({{x, top, e.advance + 2 * pad, height}, kStyle.markBoxLineWidth, ink});
      page.texts.push_back({x + pad, top + height / 2 + (e.ascent - e.descent) / 2, size,
                            SheetFont::kGothic, ink, text});
      x += e.advance + 2 * pad + kStyle.markGap * f.titleSize;
    };
    if (version.mark >= 0) {
      boxed(std::string(SheetVersionMark(version.mark)), SheetInk::kBlack);
    }
    if (answers) boxed(Text(SheetJpText::kKey), SheetInk::kAnswer);

    page.lines.push_back({kSheetMargin, f.headerRule, right, f.headerRule, kStyle.headerRuleWidth,
                          SheetInk::kGuide});
    if (!o_.nameLine || kind == SheetPageKind::kKey) return;
    // 「　月　日」 「名前 ____」 and the score 「　／N」 in a box at the right.
    const double n = f.nameSize;
    const double y = f.nameBaseline;
    const double under = y + kStyle.blankDrop * n;
    x = kSheetMargin;
    const auto blank = [&](double ems) {
      page.lines.push_back({x, under, x + ems * n, under, kStyle.blankLineWidth, SheetInk::kGuide});
      x += ems * n;
    };
    const auto word = [&](SheetJpText id) {
      const std::string text = Text(id);
      page.texts.push_back({x, y, n, SheetFont::kGothic, SheetInk::kBlack, text});
      x += metrics_.Width(SheetFont::kGothic, n, text);
    };
    blank(kStyle.dateBlank);
    word(SheetJpText::kMonth);
    blank(kStyle.dateBlank);
    word(SheetJpText::kDay);
    x += kStyle.nameGap * n;
    word(SheetJpText::kName);
    x += kStyle.nameBlankGap * n;
    const std::string score = Text(SheetJpText::kScoreSlash) + Number(count);
    const double scoreWidth = metrics_.Width(SheetFont::kGothic, n, score);
    const double boxWidth = scoreWidth + kStyle.scoreBoxRoom * n;
    const double boxX = right - boxWidth;
    page.lines.push_back(
        {x, under, boxX - kStyle.scoreBoxGap * n, under, kStyle.blankLineWidth, SheetInk::kGuide});
    page.boxes.push_back({{boxX, y - kStyle.scoreBoxTop * n, boxWidth, kStyle.scoreBoxHeight * n},
                          kStyle.scoreBoxLineWidth, SheetInk::kBlack});
    page.texts.push_back({right - scoreWidth - kStyle.scorePad * n, y, n, SheetFont::kGothic,
                          SheetInk::kBlack, score});
  }

  // "k / total" at the right, the version's note at the left.
  void AddFooter(SheetPage& page, int number, int total) {
    const Frame& f = frame_;
    const double size = f.footerSize;
    const double right = f.width - kSheetMargin;
    const std::string numberText = Number(number) + " / " + Number(total);
    const double numberWidth = metrics_.Width(SheetFont::kGothic, size, numberText);
    page.texts.push_back({right - numberWidth, f.footerBaseline, size, SheetFont::kGothic,
                          SheetInk::kBlack, numberText});
    const std::string& note = versions_[page.version].footerNote;
    if (note.empty()) return;
    double noteSize = size;
    const double room = right - numberWidth - kStyle.footerNoteGap * size - kSheetMargin;
    const double noteWidth = metrics_.Width(SheetFont::kGothic, noteSize, note);
    if (noteWidth > room) noteSize *= room / noteWidth;
    page.texts.push_back(
        {kSheetMargin, f.footerBaseline, noteSize, SheetFont::kGothic, SheetInk::kGuide, note});
  }

  std::span<const SheetVersion> versions_;
  const SheetOptions& o_;
  mutable Metrics metrics_;
  Frame frame_;
  double size_ = 0;         // digit size
  double working_ = 0;      // size of the working
  double labelWidth_ = 0;   // ems, label column with its gap
  std::vector<size_t> firstPages_;  // of each version: the sheet's page it starts on
  size_t pageCount_ = 0;
};

}  // namespace

struct SheetPlan::Drawer {
  Layouter layouter;
};

SheetPlan::SheetPlan(std::span<const SheetVersion> versions, const SheetOptions& options,
                     const TextMeasurer& measurer)
    : drawer_(new Drawer{Layouter(versions, options, measurer)}) {
  if (!drawer_->layouter.Plan()) {
    error_ = SheetLayoutError::kTooSmall;
    return;
  }
  digitSize_ = drawer_->layouter.DigitSize();
  pageCount_ = drawer_->layouter.PageCount();
}

SheetPlan::~SheetPlan() = default;
SheetPlan::SheetPlan(SheetPlan&&) noexcept = default;
SheetPlan& SheetPlan::operator=(SheetPlan&&) noexcept = default;

SheetPage SheetPlan::Page(size_t k) const { return drawer_->layouter.PageAt(k); }

SheetLayout SheetPlan::Layout() const {
  SheetLayout layout;
  layout.error = error_;
  layout.digitSize = digitSize_;
  layout.pages.reserve(pageCount_);
  for (size_t k = 0; k < pageCount_; ++k) layout.pages.push_back(Page(k));
  return layout;
}

SheetSize PaperSize(SheetPaper paper, bool landscape) {
  SheetSize size{595, 842};
  switch (paper) {
    case SheetPaper::kA4: break;
    case SheetPaper::kB5: size = {516, 729}; break;
    case SheetPaper::kA3: size = {842, 1191}; break;
    case SheetPaper::kLetter: size = {612, 792}; break;
  }
  if (landscape) std::swap(size.width, size.height);
  return size;
}

SheetLayout LayoutSheet(std::span<const SheetVersion> versions, const SheetOptions& options,
                        const TextMeasurer& measurer) {
  return SheetPlan(versions, options, measurer).Layout();
}

}  // namespace vestro
