// What a stopped sheet leaves: a complete PDF of its first pages.
#pragma once

#include <string>

namespace vestro {

// Checks that the PDF at path is complete (its trailer ends it and pdfinfo
// reads it), has fewer pages than the whole sheet's sheetPages and at least
// one, and that its last page was drawn to its footer 「P / sheetPages」.
// Adds a test failure for each check that fails; returns the page count
// (0 when unreadable). The tools' output goes to files beside path.
int ExpectStoppedSheetPdf(const std::string& path, int sheetPages);

}  // namespace vestro
