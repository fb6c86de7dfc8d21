#include "app/sheet_command.h"

#include <string_view>
#include <vector>

#include "app/command_files.h"
#include "app/messages.h"
#include "engine/japanese_texts.h"
#include "engine/text_stream.h"
#include "engine/worked_problem.h"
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

}  // namespace

void RunSheet(const ProblemSettings& settings, const SheetRequest& sheet) {
  if (settings.m_strInputFile.empty()) return ShowMessage(CommandMessage::kInputNameMissing);
  if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  CInputFile input;
  if (!input.Open(settings.m_strInputFile)) return ShowMessage(CommandMessage::kInputFileMissing);
  std::vector<SheetVersion> versions(1);
  {
    TextReader reader(input);
    ReadProblems(reader, &versions[0].problems, &versions[0].footerNote);
    if (reader.Failed()) return ShowMessage(CommandMessage::kReadFailed);
  }
  if (versions[0].problems.empty()) return ShowMessage(CommandMessage::kSheetNoProblems);
  if (versions[0].problems.size() > kMaxSheetProblems) {
    return ShowMessage(CommandMessage::kSheetTooManyProblems);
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
    const std::string& title = sheet.options.title;
    written = WriteSheetPdf(sink, layout, title.empty() ? Utf8(JpText::kSheetTitle) : std::string_view(title));
    written = writer.Flush() && written;
  }
  written = output.Close() && written;
  ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

}  // namespace vestro
