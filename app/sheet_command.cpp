#include "app/sheet_command.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/command_files.h"
#include "app/generate_args.h"
#include "app/messages.h"
#include "engine/japanese_texts.h"
#include "engine/memory_stream.h"
#include "engine/problem_pick.h"
#include "engine/text_stream.h"
#include "engine/worked_problem.h"
#include "platform/afx_message_box.h"
#include "sheet/sheet_painter.h"
#include "sheet/sheet_pdf.h"

namespace vestro {
namespace {

// The problems of a compact file: every piece the converter would draw,
// in order, up to one more than the most a sheet takes (so that too many
// are recognised without keeping them all). The text of a "# pick" header
// line goes to *pickNote.
void ReadProblems(TextReader& in, std::vector<SheetProblem>* problems, std::string* pickNote) {
  char piece[100];
  size_t length;
  while ((length = in.ReadPiece(piece, sizeof piece)) > 0) {
    if (piece[0] == '#') {
      std::string_view text(piece, length);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
      if (text.starts_with("# pick ") && pickNote->empty()) *pickNote = text.substr(2);
      continue;
    }
    SheetProblem p;
    if (!AcceptProblemLine(piece, &p.fields, &p.work)) continue;
    // A sheet draws fractions over positive numbers only; the converter's
    // odd lines with negative denominators have no place on one.
    if (p.fields.g <= 0 || p.fields.i <= 0 || p.work.answerDenominator <= 0) continue;
    problems->push_back(p);
    if (problems->size() > kMaxSheetProblems) return;
  }
}

// The PDF writer's bytes into the command's buffered output, which hands
// the file whole blocks; a write error stays in the TextWriter for Flush.
class BufferedSink final : public ByteSink {
 public:
  explicit BufferedSink(TextWriter& writer) : writer_(writer) {}
  bool Write(const char* data, size_t size) override {
    writer_.WriteRaw(data, size);
    return true;
  }

 private:
  TextWriter& writer_;
};

// The versions of a picked sheet: version k picks from seed + k and is
// marked 「A」, 「B」, ... when there is more than one. False when a field or a
// limit was refused (its message shown).
bool PickVersions(const ProblemSettings& settings, const SheetRequest& sheet,
                  std::vector<SheetVersion>* versions) {
  GenerateArgs args;
  if (!ReadGenerateArgs(settings, &args)) return false;
  for (int k = 0; k < sheet.versions; ++k) {
    const uint64_t seed = sheet.seed + static_cast<uint64_t>(k);
    const PickOutcome outcome = PickProblems(args.denom1Max, args.denom2Max, args.options,
                                             args.primeLimit, args.commonDenomMax,
                                             sheet.pickCount, seed);
    if (!outcome.accepted) {
      ShowRefusedLimit(outcome.refused);
      return false;
    }
    SheetVersion& version = versions->emplace_back();
    version.mark = sheet.versions > 1 ? k : -1;
    version.footerNote = sheet.pickNote;
    if (sheet.versions > 1) {
      version.footerNote += " (" + std::string(Utf8(static_cast<JpText>(
                                        static_cast<int>(JpText::kSheetVersionA) + k))) +
                            ": seed " + std::to_string(seed) + ")";
    }
    for (const PickedProblem& p : outcome.problems) {
      SheetProblem problem;
      problem.fields = {p.type, p.cls, p.c, p.g, p.op, p.j, p.i};
      // Every generated problem passes: the work is that of its line.
      if (WorkProblem(problem.fields, &problem.work)) version.problems.push_back(problem);
    }
  }
  return true;
}

}  // namespace

void RunSheet(const ProblemSettings& settings, const SheetRequest& sheet) {
  std::vector<SheetVersion> versions;
  CInputFile input;
  if (settings.m_strInputFile.empty()) {
    if (!PickVersions(settings, sheet, &versions)) return;
    if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  } else {
    if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
    if (!input.Open(settings.m_strInputFile)) return ShowMessage(CommandMessage::kInputFileMissing);
    versions.resize(1);
    TextReader reader(input);
    ReadProblems(reader, &versions[0].problems, &versions[0].footerNote);
    if (reader.Failed()) return ShowMessage(CommandMessage::kReadFailed);
  }
  for (const SheetVersion& version : versions) {
    if (version.problems.empty()) return ShowMessage(CommandMessage::kSheetNoProblems);
    if (version.problems.size() > kMaxSheetProblems) {
      return ShowMessage(CommandMessage::kSheetTooManyProblems);
    }
  }
  if (!SheetFontsAvailable()) return ShowMessage(CommandMessage::kSheetFontMissing);
  const SheetLayout layout = LayoutSheet(versions, sheet.options, *MakeSheetTextMeasurer());
  if (layout.error != SheetLayoutError::kNone) return ShowMessage(CommandMessage::kSheetTooSmall);

  COutputFile output;
  if (!output.Open(settings.m_strOutputFile, &input)) {
    input.Close();
    return ShowMessage(CommandMessage::kConvertOutputInvalid);
  }
  input.Close();
  bool written;
  {
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    BufferedSink sink(writer);
    const std::string_view title = sheet.options.title.empty() ? Utf8(JpText::kSheetTitle)
                                                                : sheet.options.title;
    written = WriteSheetPdf(sink, layout, title);
    written = writer.Flush() && written;
  }
  written = output.Close() && written;
  ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

namespace {

// The problems of an opened compact file laid out, or the refusal: a read
// error, no usable problem, too many, no Japanese font, a layout the paper
// cannot hold.
SheetPages LayOutVersions(const std::vector<SheetVersion>& versions, const SheetRequest& sheet) {
  SheetPages pages;
  for (const SheetVersion& version : versions) {
    if (version.problems.empty()) return pages.Refuse(CommandMessage::kSheetNoProblems);
    if (version.problems.size() > kMaxSheetProblems) return pages.Refuse(CommandMessage::kSheetTooManyProblems);
  }
  if (!SheetFontsAvailable()) return pages.Refuse(CommandMessage::kSheetFontMissing);
  pages.layout = LayoutSheet(versions, sheet.options, *MakeSheetTextMeasurer());
  if (pages.layout.error != SheetLayoutError::kNone) return pages.Refuse(CommandMessage::kSheetTooSmall);
  pages.laidOut = true;
  return pages;
}

// Writes layout as the PDF path, handled as RunSheet handles its output, and
// shows the one message: created, or why not.
void WriteSheetFile(const SheetLayout& layout, const SheetRequest& sheet, const std::string& path) {
  COutputFile output;
  if (!output.Open(path, nullptr)) return ShowMessage(CommandMessage::kConvertOutputInvalid);
  bool written;
  {
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    BufferedSink sink(writer);
    const std::string_view title = sheet.options.title.empty() ? Utf8(JpText::kSheetTitle)
                                                                : sheet.options.title;
    written = WriteSheetPdf(sink, layout, title);
    written = writer.Flush() && written;
  }
  written = output.Close() && written;
  ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

}  // namespace

SheetPages LayOutSheetFile(const ProblemSettings& settings, const SheetRequest& sheet) {
  SheetPages pages;
  if (settings.m_strInputFile.empty()) return pages.Refuse(CommandMessage::kInputNameMissing);
  CInputFile input;
  if (!input.Open(settings.m_strInputFile)) return pages.Refuse(CommandMessage::kInputFileMissing);
  std::vector<SheetVersion> versions(1);
  TextReader reader(input);
  ReadProblems(reader, &versions[0].problems, &versions[0].footerNote);
  if (reader.Failed()) return pages.Refuse(CommandMessage::kReadFailed);
  return LayOutVersions(versions, sheet);
}

SheetPages LayOutSheetPick(const GenerateArgs& args, uint64_t count, uint64_t seed, const SheetRequest& sheet) {
  SheetPages pages;
  const int versions = std::clamp(sheet.versions, 1, kMaxSheetVersions);
  std::vector<SheetVersion> sheets(static_cast<size_t>(versions));
  for (int v = 0; v < versions; ++v) {
    const uint64_t versionSeed = seed + static_cast<uint64_t>(v);
    const PickOutcome pick = PickProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit,
                                          args.commonDenomMax, count, versionSeed);
    if (!pick.accepted) {
      pages.refusal = RangeMessage(pick.refused);
      if (!pages.refusal.empty() && pages.refusal.back() == '\n') pages.refusal.pop_back();
      return pages;
    }
    // The pick's compact lines, header first, read back as a picked file's
    // are: through the converter's checks, the header as the footer's note.
    StringSink lines;
    {
      TextWriter out(lines);
      WritePickHeader(out, pick.problems.size(), pick.admitted, versionSeed);
      WritePickedProblems(out, pick.problems, 1);
    }
    StringSource source(lines.bytes);
    TextReader reader(source);
    ReadProblems(reader, &sheets[v].problems, &sheets[v].footerNote);
    if (versions > 1) sheets[v].mark = v;
  }
  return LayOutVersions(sheets, sheet);
}

void RunSheetPick(const GenerateArgs& args, uint64_t count, uint64_t seed, const SheetRequest& sheet,
                  const std::string& path) {
  if (path.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  const SheetPages pages = LayOutSheetPick(args, count, seed, sheet);
  if (!pages.laidOut) {
    (void)AfxMessageBox(pages.refusal.c_str());
    return;
  }
  WriteSheetFile(pages.layout, sheet, path);
}

}  // namespace vestro
