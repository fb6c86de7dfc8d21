// The practice page the worksheet window saves: the bytes `vestro-cli
// practice` writes for the same request. The page is built into the
// program only where the build has emscripten (practice_page_save.cpp);
// without it (practice_page_save_none.cpp) the window has none to offer.
#pragma once

#include <string>

#include "web/practice_request.h"

namespace vestro {

// True when this build has the practice page.
[[nodiscard]] bool HasPracticePage();

// Writes the page of request (valid) to path as vestro-cli practice writes
// it, and shows the one message of the commands' output files.
void RunSavePracticePage(const PracticeRequest& request, const std::string& path);

}  // namespace vestro
