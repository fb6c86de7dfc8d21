/*
 * Builds worksheet previews, problem counts and saved sheets on top of the sheet command.
 * WorksheetMaker keeps, between calls, the last made step, the last accepted pick, counts per step
 * choice and a caching measurer, so a rebuilt preview reuses them. Build turns a request into a
 * PlannedSheet inside WorksheetPages, which draws pages on demand and keeps a few. BuildWorksheet
 * and the two-argument WorksheetCounterText use a fresh maker, so they keep nothing;
 * RunSaveWorksheet writes through RunSheet.
 */
#include "commands/worksheet.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "commands/generate_args.h"
#include "commands/sheet_command.h"
#include "engine/generator.h"
#include "engine/problem_count.h"
#include "sheet/sheet_exporter.h"
#include "sheet/sheet_texts.h"

namespace vestro {

namespace {

// The sheet command's request for request, its step given the form's
// limits it takes; false with the refusal as ApplyFormLimits gives it.
bool SheetRequestOf(const ProblemSettings& settings, const WorksheetRequest& request, SheetRequest* sheet,
                    std::string* refusal) {
  *sheet = ToSheetRequest(request);
  // A request without a step is accepted as it is; a step's limits may be overwritten by the
  // form's through ApplyFormLimits.
  return !sheet->step || ApplyFormLimits(settings, &*sheet->step, refusal);
}

bool SameStep(const StepChoice& a, const StepChoice& b) {
  // Limits match only when every value in their arrays matches, in order.
  return a.id == b.id && std::ranges::equal(a.limits.value, b.limits.value);
}

// Whether two requests pick the same problems: the same step (or none),
// versions, count and seed.
bool SamePick(const SheetRequest& a, const SheetRequest& b) {
  // Layout options, the title among them, are not compared, so changing only them still counts as
  // the same pick.
  return a.step.has_value() == b.step.has_value() && (!a.step || SameStep(*a.step, *b.step)) &&
         a.versions == b.versions && a.pickCount == b.pickCount && a.seed == b.seed;
}

// Measures through another measurer, each text in each face and size once:
// the layouts of one window measure the same texts again and again.
class KeptMeasurer final : public TextMeasurer {
 public:
  explicit KeptMeasurer(std::unique_ptr<TextMeasurer> measurer) : m_measurer(std::move(measurer)) {}

  TextExtent Measure(SheetFont font, double size, std::string_view utf8) const override {
    // The key is the double's raw bytes followed by the text, so each size of a text gets its own
    // entry.
    std::string key(reinterpret_cast<const char*>(&size), sizeof size);
    key += utf8;
    // One map serves kGothic, the other every other face.
    auto& kept = m_kept[font == SheetFont::kGothic ? 0 : 1];
    const auto it = kept.find(key);
    if (it != kept.end()) return it->second;
    return kept.emplace(std::move(key), m_measurer->Measure(font, size, utf8)).first->second;
  }

 private:
  std::unique_ptr<TextMeasurer> m_measurer;
  mutable std::unordered_map<std::string, TextExtent> m_kept[2];
};

// How many pages WorksheetPages keeps drawn: the one shown, and the one
// before it when the preview pages back.
constexpr size_t kKeptPages = 3;

}  // namespace

WorksheetPages::WorksheetPages(std::unique_ptr<PlannedSheet> sheet) : m_sheet(std::move(sheet)) {}

WorksheetPages::~WorksheetPages() = default;

// Throws out_of_range past the last page. Once GetLayout has laid out the whole sheet, pages come
// from it; otherwise the plan draws each page and m_kept holds it.
const SheetPage& WorksheetPages::GetPage(size_t k) const {
  if (k >= GetPageCount()) throw std::out_of_range("WorksheetPages::GetPage");
  if (m_layout) return m_layout->pages[k];
  const auto kept = std::ranges::find(m_kept, k, &std::pair<size_t, SheetPage>::first);
  if (kept != m_kept.end()) return kept->second;
  // The earliest drawn page goes first, not the least used: with pages 0, 1 and 2 kept, asking for
  // 3 drops 0 even if 0 was just shown.
  if (m_kept.size() == kKeptPages) m_kept.erase(m_kept.begin());
  return m_kept.emplace_back(k, m_sheet->Plan().Page(k)).second;
}

const SheetLayout& WorksheetPages::GetLayout() const {
  // The full layout is made once, on the first call, and from then on also serves GetPage.
  if (!m_layout) m_layout = m_sheet->Plan().Layout();
  return *m_layout;
}

struct WorksheetMaker::Kept {
  // The installed exporter's measurer, with its measures, and that exporter.
  std::shared_ptr<const TextMeasurer> measurer;
  const CSheetExporter* exporter = nullptr;
  // The step last made, and what it was made for.
  std::unique_ptr<Step> step;
  std::optional<StepChoice> made;
  // Steps' limits counted, with their counts.
  std::vector<std::pair<StepChoice, uint64_t>> counts;
  // The problems last picked, and what they were picked by.
  SheetProblems picked;
  ProblemSettings pickSettings;
  SheetRequest pickRequest;
};

WorksheetMaker::WorksheetMaker() : m_kept(std::make_unique<Kept>()) {}

WorksheetMaker::~WorksheetMaker() = default;

// Remakes the step only when the id or any limit differs from the last choice; the result may be
// null, as MakeStep's is.
const Step* WorksheetMaker::MadeStep(const StepChoice& choice) {
  if (!m_kept->made || !SameStep(*m_kept->made, choice)) {
    m_kept->step = MakeStep(choice.id, choice.limits);
    m_kept->made = choice;
  }
  return m_kept->step.get();
}

// Null when no exporter is installed or its fonts are missing; the caching measurer, with its
// stored measures, is replaced only when a different exporter is installed.
std::shared_ptr<const TextMeasurer> WorksheetMaker::Measurer() {
  const CSheetExporter* exporter = GetSheetExporter();
  if (exporter == nullptr || !exporter->FontsAvailable()) return nullptr;
  if (exporter != m_kept->exporter) {
    m_kept->measurer = std::make_shared<KeptMeasurer>(exporter->MakeMeasurer());
    m_kept->exporter = exporter;
  }
  return m_kept->measurer;
}

SheetProblems WorksheetMaker::Pick(const ProblemSettings& settings, const SheetRequest& sheet, SheetPages* refused) {
  Kept& kept = *m_kept;
  // A repeated pick shares the kept versions, only retitled, since the request's options may
  // differ from the kept one's.
  if (kept.picked.versions && kept.pickSettings == settings && SamePick(kept.pickRequest, sheet)) {
    SheetProblems again = kept.picked;
    again.sheet = TitledRequest(sheet);
    return again;
  }
  SheetProblems problems = PickSheetProblems(settings, sheet, sheet.step ? MadeStep(*sheet.step) : nullptr, refused);
  // Only accepted picks are kept, so a refused request is picked again next time.
  if (problems.versions) {
    kept.picked = problems;
    kept.pickSettings = settings;
    kept.pickRequest = sheet;
  }
  return problems;
}

WorksheetBuild WorksheetMaker::Build(const ProblemSettings& settings, const WorksheetRequest& request) {
  WorksheetBuild build;
  SheetRequest sheet;
  if (!SheetRequestOf(settings, request, &sheet, &build.message)) return build;
  SheetPages refused;
  const SheetProblems problems =
      request.fromInputFile ? ReadSheetProblems(settings, sheet, &refused) : Pick(settings, sheet, &refused);
  // A null Measurer does not reach planning: PlanSheet refuses for missing fonts first, under the
  // same conditions.
  std::unique_ptr<PlannedSheet> planned = problems.versions ? PlanSheet(problems, Measurer(), &refused) : nullptr;
  if (planned == nullptr) {
    build.message = refused.refusal;
    return build;
  }
  build.pages = std::make_unique<WorksheetPages>(std::move(planned));
  build.accepted = true;
  return build;
}

// Counts are kept per choice after the form's limits are applied, so one step under different form
// fields is counted separately; an empty string means the fields were refused or the id names no
// step.
std::string WorksheetMaker::CounterText(const ProblemSettings& settings, const std::optional<StepChoice>& step) {
  if (!step) return WorksheetCounterText(settings);
  StepChoice choice = *step;
  std::string refusal;
  if (!ApplyFormLimits(settings, &choice, &refusal)) return std::string();
  auto& counts = m_kept->counts;
  auto counted = std::ranges::find_if(counts, [&](const auto& c) { return SameStep(c.first, choice); });
  if (counted == counts.end()) {
    const Step* made = MadeStep(choice);
    if (made == nullptr) return std::string();
    counted = counts.insert(counts.end(), {choice, made->Count()});
  }
  return FormatMessageText(CommandMessage::kSheetProblemCount, {std::to_string(counted->second)});
}

bool ApplyFormLimits(const ProblemSettings& settings, StepChoice* step, std::string* refusal) {
  const StepInfo* info = FindStep(step->id);
  // Unknown ids and steps that take no form limits pass with their limits untouched.
  if (info == nullptr || !TakesFormLimits(*info)) return true;
  GenerateArgs args;
  CommandMessage rejected;
  if (!ParseGenerateArgs(settings, &args, &rejected)) {
    *refusal = MessageText(rejected);
    return false;
  }
  struct FormLimit {
    StepLimit limit;
    int value;
    std::string refusal;
  };
  const FormLimit limits[] = {
      {StepLimit::kDenom1Max, args.denom1Max, MessageText(CommandMessage::kDenom1Field)},
      {StepLimit::kDenom2Max, args.denom2Max, MessageText(CommandMessage::kDenom2Field)},
      {StepLimit::kPrimeDenomMax, args.primeLimit, RefusedLimitText(RefusedLimit::kPrimeLimit)},
      {StepLimit::kCommonDenomMax, args.commonDenomMax, RefusedLimitText(RefusedLimit::kCommonDenomMax)},
  };
  for (const FormLimit& f : limits) {
    const StepLimitRange* range = FindStepLimit(*info, f.limit);
    // Only the limits the step lists take the form's values.
    if (range == nullptr) continue;
    // A step listing kDenom1Max with a range of 2 to 12 and a form value of 15 is refused with the
    // first denominator field's message; limits written before the refusal stay in *step.
    if (f.value < range->low || f.value > range->high) {
      *refusal = f.refusal;
      return false;
    }
    step->limits[f.limit] = f.value;
  }
  return true;
}

WorksheetBuild BuildWorksheet(const ProblemSettings& settings, const WorksheetRequest& request) {
  return WorksheetMaker().Build(settings, request);
}

CommandResult RunSaveWorksheet(const ProblemSettings& settings, const WorksheetRequest& request,
                               const std::string& path) {
  ProblemSettings sheetSettings = settings;
  sheetSettings.m_strOutputFile = path;
  // The sheet command picks when it is given no input file.
  if (!request.fromInputFile) sheetSettings.m_strInputFile.clear();
  SheetRequest sheet;
  std::string refusal;
  // Limits are checked against the caller's settings, which differ from sheetSettings only in the
  // file names.
  if (!SheetRequestOf(settings, request, &sheet, &refusal)) return ShowErrorText(refusal);
  return RunSheet(sheetSettings, sheet);
}

// The number of problems the form's fields allow in all; empty when a field is rejected or a limit
// refused.
std::string WorksheetCounterText(const ProblemSettings& settings) {
  GenerateArgs args;
  CommandMessage rejected;
  if (!ParseGenerateArgs(settings, &args, &rejected)) return std::string();
  const CountOutcome count =
      CountProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit, args.commonDenomMax);
  if (!count.accepted) return std::string();
  return FormatMessageText(CommandMessage::kSheetProblemCount, {std::to_string(count.counts.Total())});
}

std::string WorksheetCounterText(const ProblemSettings& settings, const std::optional<StepChoice>& step) {
  return WorksheetMaker().CounterText(settings, step);
}

std::string DefaultWorksheetTitle() { return std::string(Utf8(SheetJpText::kTitle)); }

std::string WorksheetFileName(const std::string& title, int year, int month, int day,
                              std::string_view extension) {
  std::string name = title.empty() ? DefaultWorksheetTitle() : title;
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Control bytes, DEL and the characters a Windows file name cannot hold become '_', while
    // bytes from 0x80 up are kept so UTF-8 titles survive: "a/b" becomes "a_b".
    if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  char date[32];
  // The date is zero-padded, the year to four digits, and ends in the dot the extension follows,
  // so extension is given without one.
  std::snprintf(date, sizeof date, "_%04d-%02d-%02d.", year, month, day);
  return name + date + std::string(extension);
}

}  // namespace vestro
