// The typeset worksheet command: compact problems in, a PDF with its answer
// key out. It needs only the engine, the sheet layer's Qt-free headers and
// the one message function; the program that runs it provides the
// QGuiApplication the fonts and the PDF writer need.
#pragma once

#include <string>

#include "app/problem_settings.h"
#include "sheet/sheet_layout.h"

namespace vestro {

// What the sheet command needs beyond the form's settings (whose
// m_strInputFile and m_strOutputFile name its files).
struct SheetRequest {
  SheetOptions options;
  int versions = 1;  // 1 .. kMaxSheetVersions
};

// Reads the compact file m_strInputFile (shared for reading), takes its
// correctly labelled lines as the problems (pieces starting with '#' are
// skipped; a "# pick" header becomes the footer's note), lays them out and
// writes the PDF to m_strOutputFile, handled as convert handles its output:
// never the input under any name, exclusive, write errors reported. Ends by
// showing one message. A refused sheet (no usable problem, more than
// kMaxSheetProblems, a layout the paper cannot hold) writes nothing: the
// output is opened only once the pages are laid out.
void RunSheet(const ProblemSettings& settings, const SheetRequest& sheet);

}  // namespace vestro
