// The typeset worksheet command: compact problems in, a PDF with its answer
// key out. It needs only the engine, the sheet layer's Qt-free headers and
// the one message function; the program that runs it provides the
// QGuiApplication the fonts and the PDF writer need.
#pragma once

#include <cstdint>
#include <string>

#include "commands/generate_args.h"
#include "commands/messages.h"
#include "commands/problem_settings.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// What the sheet command needs beyond the form's settings (whose
// m_strInputFile and m_strOutputFile name its files).
struct SheetRequest {
  SheetOptions options;
  int versions = 1;  // 1 .. kMaxSheetVersions
  // Without an input file: how many problems each version picks from the
  // settings, the seed of the first version (version k takes seed + k),
  // and the footer's note that makes the sheet again.
  uint64_t pickCount = 20;
  uint64_t seed = 0;
  std::string pickNote;
};

// Takes the problems either from the compact file m_strInputFile (shared for
// reading): its correctly labelled lines, pieces starting with '#' skipped,
// a "# pick" header the footer's note; or, when no input file is named, as
// picks from the settings (checked and refused as generate checks them),
// one per version. Lays them out and writes the PDF to m_strOutputFile,
// handled as convert handles its output:
// never the input under any name, exclusive, write errors reported. Ends by
// showing one message. A refused sheet (no usable problem, more than
// kMaxSheetProblems, a layout the paper cannot hold) writes nothing: the
// output is opened only once the pages are laid out.
void RunSheet(const ProblemSettings& settings, const SheetRequest& sheet);

// A sheet's pages, or why there are none.
struct SheetPages {
  bool laidOut = false;
  std::string refusal;  // the message (UTF-8), when not laid out
  SheetLayout layout;

  SheetPages& Refuse(CommandMessage message) {
    refusal = MessageText(message);
    return *this;
  }
};

// The pages RunSheet would write for m_strInputFile, laid out the same way
// and refused for the same reasons (an input name missing, an input that
// cannot be opened or read, no usable problem, too many, no Japanese font,
// a layout the paper cannot hold); writes nothing and shows no message.
[[nodiscard]] SheetPages LayOutSheetFile(const ProblemSettings& settings, const SheetRequest& sheet);

// The pages of a pick: versions sheets (1 .. kMaxSheetVersions) from the
// seeds seed, seed + 1, ..., marked A, B, ... when there are more than one,
// each of count problems picked from args' setting and read back through
// the converter's checks with the pick's header line as the footer's note.
// Refused for a refused limit (the generator's message), no problem, no
// Japanese font or a layout the paper cannot hold; shows no message.
[[nodiscard]] SheetPages LayOutSheetPick(const GenerateArgs& args, uint64_t count, uint64_t seed,
                                         const SheetRequest& sheet);

// Writes the pick's sheet to path, as RunSheet writes its PDF, and shows
// the one message.
void RunSheetPick(const GenerateArgs& args, uint64_t count, uint64_t seed, const SheetRequest& sheet,
                  const std::string& path);

}  // namespace vestro
