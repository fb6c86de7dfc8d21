#include "commands/sheet_command.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/command_files.h"
#include "commands/command_progress.h"
#include "commands/generate_args.h"
#include "commands/messages.h"
#include "commands/output_room.h"
#include "commands/output_size.h"
#include "commands/setting_flags.h"
#include "sheet/sheet_exporter.h"
#include "commands/stop_request.h"
#include "engine/problem.h"
#include "engine/problem_pick.h"
#include "engine/step.h"
#include "engine/step_texts.h"
#include "engine/text_stream.h"
#include "engine/worked_problem.h"
#include "sheet/sheet_texts.h"

namespace vestro {
namespace {

// The problems of a compact file: every piece the converter would draw,
// in order, up to one more than the most a sheet takes (so that too many
// are recognised without keeping them all). The text of a "# pick" header
// line goes to *pickNote.
void ReadProblems(TextReader& in, std::vector<SheetProblem>* problems, std::string* pickNote) {
  // A mark Excel writes at the start of a file it saved is no part of a line.
  in.SkipByteOrderMark();
  char piece[100];
  size_t length;
  while ((length = in.ReadPiece(piece, sizeof piece)) > 0) {
    if (piece[0] == '#') {
      std::string_view text(piece, length);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
      if (text.starts_with("# pick ") && pickNote->empty()) *pickNote = text.substr(2);
      continue;
    }
    CompactFields fields;
    WorkedProblem work;
    if (!AcceptProblemLine(piece, &fields, &work)) continue;
    // A sheet draws fractions over positive numbers only; the converter's
    // odd lines with negative denominators have no place on one.
    if (fields.g <= 0 || fields.i <= 0 || work.answerDenominator <= 0) continue;
    SheetProblem p;
    if (!DescribedProblem(fields, &p)) continue;
    problems->push_back(p);
    if (problems->size() > kMaxSheetProblems) return;
  }
}

// Opens the compact file path as input (shared for reading, left open) and
// reads its problems as one version into *versions. The refusal, if any:
// an input that cannot be opened or read to its end.
std::optional<CommandMessage> ReadSheetFile(const std::string& path, CInputFile& input,
                                            std::vector<SheetVersion>* versions) {
  if (!input.Open(path)) return CommandMessage::kInputFileMissing;
  versions->resize(1);
  TextReader reader(input);
  ReadProblems(reader, &(*versions)[0].problems, &(*versions)[0].footerNote);
  if (reader.Failed()) return CommandMessage::kReadFailed;
  return std::nullopt;
}

// The PDF writer's bytes into the command's buffered output, which hands
// the file whole blocks; a write error stays in the TextWriter for Flush.
class BufferedSink final : public ByteSink {
 public:
  explicit BufferedSink(TextWriter& writer) : writer_(writer) {}
  bool Write(const char* data, size_t size) override {
    writer_.WriteRaw(data, size);
    taken_ += size;
    return true;
  }
  // The bytes of the PDF so far.
  [[nodiscard]] uint64_t Taken() const { return taken_; }

 private:
  TextWriter& writer_;
  uint64_t taken_ = 0;
};

// Adds version k of count to *versions with its note: the command that
// makes the sheet again, and with more than one version its mark and seed.
SheetVersion& AddVersion(std::vector<SheetVersion>* versions, const std::string& note, int k,
                         int count, uint64_t seed) {
  SheetVersion& version = versions->emplace_back();
  version.mark = count > 1 ? k : -1;
  version.footerNote = note;
  if (count > 1) {
    version.footerNote += " (" + std::string(SheetVersionMark(k)) + ": seed " + std::to_string(seed) + ")";
  }
  return version;
}

// The versions of a picked sheet, as LayOutSheetPick describes them. False
// with the refusal in *refused when a field or a limit was refused.
bool PickVersions(const ProblemSettings& settings, const SheetRequest& sheet,
                  std::vector<SheetVersion>* versions, SheetPages* refused) {
  GenerateArgs args;
  CommandMessage rejected;
  if (!ParseGenerateArgs(settings, &args, &rejected)) {
    refused->Refuse(rejected);
    return false;
  }
  const int count = sheet.versions;  // 1 .. kMaxSheetVersions, checked by the callers
  const std::string note = SheetPickNote(settings, sheet.pickCount, sheet.seed, count);
  for (int k = 0; k < count; ++k) {
    const uint64_t seed = sheet.seed + static_cast<uint64_t>(k);
    const PickOutcome outcome = PickProblems(args.denom1Max, args.denom2Max, args.options,
                                             args.primeLimit, args.commonDenomMax,
                                             sheet.pickCount, seed);
    if (!outcome.accepted) {
      refused->Refuse(outcome.refused);
      return false;
    }
    SheetVersion& version = AddVersion(versions, note, k, count, seed);
    for (const PickedProblem& p : outcome.problems) {
      SheetProblem problem;
      // Every generated problem passes: the work is that of its line.
      if (DescribedProblem({p.type, p.cls, p.c, p.g, p.op, p.j, p.i}, &problem)) {
        version.problems.push_back(problem);
      }
    }
  }
  return true;
}

// The command that makes a step's sheet again: "vestro-cli sheet --step 4-6
// --denom-max 10 --whole-max 3 --pick 20 --seed 42", the step's limits in
// the order it lists them, then --versions when there are more than one.
std::string StepPickNote(const StepChoice& step, uint64_t pickCount, uint64_t seed, int versions) {
  std::string note = "vestro-cli sheet --step " + step.id;
  if (const StepInfo* info = FindStep(step.id)) {
    for (const StepLimitRange& range : info->limits) {
      note += " " + std::string(range.flag) + " " + std::to_string(step.limits[range.limit]);
    }
  }
  note += " --pick " + std::to_string(pickCount) + " --seed " + std::to_string(seed);
  if (versions > 1) note += " --versions " + std::to_string(versions);
  return note;
}

// The versions of a step's sheet, as LayOutSheetPick describes them: each
// a pick from the step with its limits (made here unless made is given),
// answered in every form. An id that names no step gives versions without problems.
void PickStepVersions(const SheetRequest& sheet, const Step* made, std::vector<SheetVersion>* versions) {
  const StepChoice& choice = *sheet.step;
  const std::unique_ptr<Step> own = made == nullptr ? MakeStep(choice.id, choice.limits) : nullptr;
  const Step* step = made == nullptr ? own.get() : made;
  const int count = sheet.versions;  // 1 .. kMaxSheetVersions, checked by the callers
  const std::string note = StepPickNote(choice, sheet.pickCount, sheet.seed, count);
  for (int k = 0; k < count; ++k) {
    const uint64_t seed = sheet.seed + static_cast<uint64_t>(k);
    SheetVersion& version = AddVersion(versions, note, k, count, seed);
    if (step == nullptr) continue;
    for (const Problem& p : step->Pick(sheet.pickCount, seed)) {
      version.problems.push_back(SheetProblem{p, true});
    }
  }
}

// The versions of a pick: from the step the request names (made, or made
// here when null), else from the settings. False with the refusal in
// *refused as PickVersions.
bool PickSheetVersions(const ProblemSettings& settings, const SheetRequest& sheet, const Step* made,
                       std::vector<SheetVersion>* versions, SheetPages* refused) {
  if (!sheet.step) return PickVersions(settings, sheet, versions, refused);
  PickStepVersions(sheet, made, versions);
  return true;
}

// Why versions cannot be laid out before any of them is measured: no usable
// problem, too many, no Japanese font.
std::optional<CommandMessage> VersionsRefusal(const std::vector<SheetVersion>& versions) {
  for (const SheetVersion& version : versions) {
    if (version.problems.empty()) return CommandMessage::kSheetNoProblems;
    if (version.problems.size() > kMaxSheetProblems) return CommandMessage::kSheetTooManyProblems;
  }
  const CSheetExporter* exporter = GetSheetExporter();
  if (exporter == nullptr || !exporter->FontsAvailable()) return CommandMessage::kSheetFontMissing;
  return std::nullopt;
}

// The versions laid out, or the refusal: VersionsRefusal's, or a layout the
// paper cannot hold.
SheetPages LayOutVersions(const std::vector<SheetVersion>& versions, const SheetRequest& sheet) {
  SheetPages pages;
  if (const auto refused = VersionsRefusal(versions)) return pages.Refuse(*refused);
  pages.layout = LayoutSheet(versions, sheet.options, *GetSheetExporter()->MakeMeasurer());
  if (pages.layout.error != SheetLayoutError::kNone) return pages.Refuse(CommandMessage::kSheetTooSmall);
  pages.laidOut = true;
  return pages;
}

// Writes layout as the PDF path, handled as convert handles its output:
// when it is a regular file, refused before it is opened if even the
// smallest PDF of these pages cannot fit; never openInput under any name
// (openInput may be null; it is closed once the output is open or
// refused); exclusive; write errors reported. Shows the one message:
// created, or why not. After half a second the program's progress display
// shows the pages done; a stop (commands/stop_request.h) ends the PDF after a
// whole page, a complete document of fewer pages, without a message.
CommandResult WriteSheetFile(const SheetLayout& layout, const SheetRequest& sheet, const std::string& path,
                             CInputFile* openInput) {
  const size_t pages = layout.pages.size();
  if (!GetSheetExporter()->PdfWriterAvailable()) {
    if (openInput != nullptr) openInput->Close();
    return ShowMessage(CommandMessage::kSheetPdfPrinterMissing);
  }
  // A stop asked for while the sheet was being laid out leaves the file
  // untouched.
  const CommandResult room =
      StopRequested() ? CommandResult::kStopped : CheckRoomFor(path, BoundSheetFileSize(pages));
  if (room != CommandResult::kDone) {
    if (openInput != nullptr) openInput->Close();
    return room;
  }
  COutputFile output;
  const bool opened = output.Open(path, openInput);
  if (openInput != nullptr) openInput->Close();
  if (!opened) return ShowMessage(CommandMessage::kConvertOutputInvalid);
  bool written;
  {
    size_t pagesDone = 0;
    CCommandProgress progress([&pagesDone, pages](uint64_t) {
      return static_cast<int>(pagesDone * 1000 / pages);
    });
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    BufferedSink sink(writer);
    const std::string_view title = SheetTitle(sheet.options);
    // A page is the sheet's block: the display is told of each one.
    written = GetSheetExporter()->WritePdf(sink, layout, title, [&](size_t done) {
      pagesDone = done;
      progress.OnBlockWritten(sink.Taken());
      return !StopRequested();
    });
    written = writer.Flush() && written;
  }
  written = output.Close() && written;
  if (StopRequested()) return CommandResult::kStopped;
  return ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

// Shows why a sheet has no pages: a refused limit as generate shows it,
// any other refusal as its message.
CommandResult ShowRefusal(const SheetPages& pages) {
  if (pages.refusedLimit) return ShowRefusedLimit(*pages.refusedLimit);
  return ShowErrorText(pages.refusal);
}

// The number of versions is the request's own limit, wherever the request
// comes from: a version past the last mark has no mark to print.
bool VersionsInRange(const SheetRequest& sheet) {
  return sheet.versions >= 1 && sheet.versions <= kMaxSheetVersions;
}

}  // namespace

SheetPages& SheetPages::Refuse(RefusedLimit limit) {
  refusal = RefusedLimitText(limit);
  refusedLimit = limit;
  return *this;
}

CommandResult RunSheet(const ProblemSettings& settings, const SheetRequest& request) {
  if (!VersionsInRange(request)) return ShowMessage(CommandMessage::kSheetVersionsField);
  std::vector<SheetVersion> versions;
  CInputFile input;
  const SheetRequest sheet = settings.m_strInputFile.empty() ? TitledRequest(request) : request;
  if (settings.m_strInputFile.empty()) {
    SheetPages refused;
    if (!PickSheetVersions(settings, sheet, nullptr, &versions, &refused)) return ShowRefusal(refused);
    if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  } else {
    if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
    if (const auto refused = ReadSheetFile(settings.m_strInputFile, input, &versions)) {
      return ShowMessage(*refused);
    }
  }
  const SheetPages pages = LayOutVersions(versions, sheet);
  if (!pages.laidOut) return ShowRefusal(pages);
  return WriteSheetFile(pages.layout, sheet, settings.m_strOutputFile, &input);
}

SheetPages LayOutSheetFile(const ProblemSettings& settings, const SheetRequest& sheet) {
  SheetPages pages;
  const SheetProblems problems = ReadSheetProblems(settings, sheet, &pages);
  return problems.versions ? LayOutVersions(*problems.versions, problems.sheet) : pages;
}

SheetPages LayOutSheetPick(const ProblemSettings& settings, const SheetRequest& request) {
  SheetPages pages;
  const SheetProblems problems = PickSheetProblems(settings, request, nullptr, &pages);
  return problems.versions ? LayOutVersions(*problems.versions, problems.sheet) : pages;
}

SheetRequest TitledRequest(const SheetRequest& sheet) {
  SheetRequest titled = sheet;
  if (!sheet.step || !sheet.options.title.empty()) return titled;
  if (const StepTextEntry* text = StepText(sheet.step->id)) titled.options.title = text->name;
  return titled;
}

SheetProblems PickSheetProblems(const ProblemSettings& settings, const SheetRequest& request, const Step* step,
                                SheetPages* refused) {
  SheetProblems problems;
  if (!VersionsInRange(request)) {
    refused->Refuse(CommandMessage::kSheetVersionsField);
    return problems;
  }
  problems.sheet = TitledRequest(request);
  auto versions = std::make_shared<std::vector<SheetVersion>>();
  if (PickSheetVersions(settings, problems.sheet, step, versions.get(), refused)) problems.versions = std::move(versions);
  return problems;
}

SheetProblems ReadSheetProblems(const ProblemSettings& settings, const SheetRequest& sheet, SheetPages* refused) {
  SheetProblems problems;
  problems.sheet = sheet;
  if (settings.m_strInputFile.empty()) {
    refused->Refuse(CommandMessage::kInputNameMissing);
    return problems;
  }
  CInputFile input;
  auto versions = std::make_shared<std::vector<SheetVersion>>();
  if (const auto failed = ReadSheetFile(settings.m_strInputFile, input, versions.get())) {
    refused->Refuse(*failed);
    return problems;
  }
  problems.versions = std::move(versions);
  return problems;
}

std::unique_ptr<PlannedSheet> PlanSheet(const SheetProblems& problems, std::shared_ptr<const TextMeasurer> measurer,
                                        SheetPages* refused) {
  if (const auto failed = VersionsRefusal(*problems.versions)) {
    refused->Refuse(*failed);
    return nullptr;
  }
  if (measurer == nullptr) measurer = GetSheetExporter()->MakeMeasurer();
  auto planned = std::make_unique<PlannedSheet>(problems.versions, problems.sheet.options, std::move(measurer));
  if (planned->Plan().Error() != SheetLayoutError::kNone) {
    refused->Refuse(CommandMessage::kSheetTooSmall);
    return nullptr;
  }
  return planned;
}

}  // namespace vestro
