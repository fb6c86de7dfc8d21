// The guide: F1 in a window and the window menu's 使い方 entry open it in
// the system's browser at the part for that window.
//
// Each part is a page of its own in the guide's folder, form.html or
// worksheet.html, which goes on to its section of index.html: a file's
// address with a #section is not handed on to the browser alike by every
// system (xdg-open drops it, ShellExecuteW opens the file without it).
//
// AfxOpenHelpPage is the same everywhere: it names the part's page in the
// folder the system's installation puts the guide in and hands it to the
// opener the program installed. The dialog program installs the system's
// (AfxShowHelpPage) when its window system starts; a test installs one that
// records the page instead of starting a browser.
#pragma once

#include <functional>
#include <string>

#include "platform/afx_types.h"

namespace vestro {

// Opens a page of the guide, given as a file's path in UTF-8. TRUE when the
// system took it.
using CHelpPageOpener = std::function<BOOL(const std::string& page)>;

// Installs the opener every AfxOpenHelpPage goes to and returns the one
// that was in place, so a test can put it back. With none installed a page
// is opened nowhere and FALSE is returned.
CHelpPageOpener AfxSetHelpPageOpener(CHelpPageOpener opener);

// Hands the guide's page of part ("form", "worksheet") to the installed
// opener. FALSE when there is no opener or it failed.
BOOL AfxOpenHelpPage(const char* part);

// The guide's page of part: part.html in AfxHelpFolder().
std::string AfxHelpPageOf(const char* part);

// The guide's folder for a program in programFolder (both UTF-8, without a
// trailing separator). On Windows guide beside the program, as the zip and
// the installer put it. On Linux the installed guide, share/doc/vestro/guide
// beside the program's bin folder, when it holds index.html, else the
// source tree's docs/guide, for a program run from its build.
std::string AfxHelpFolderOf(const std::string& programFolder);

// The guide's folder of this program.
std::string AfxHelpFolder();

// The system's opener: on Linux xdg-open, which hands the page to the
// user's browser; on Windows ShellExecuteW, the program .html files open
// with. Returns at once, leaving the browser running.
BOOL AfxShowHelpPage(const std::string& page);

}  // namespace vestro
