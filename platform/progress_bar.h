// What each system gives the progress window (common/progress_dlg.cpp): its bar,
// drawn by the system's own control (qt/progress_bar.cpp,
// win32/progress_bar.cpp), and the caption it falls back on.
#pragma once

#include <string>

namespace vestro {

class CWnd;

// Shows permille of 1000 on the bar; a negative share, not known, shows a
// bar that moves to and fro instead.
void AfxShowProgressShare(CWnd* bar, int permille);

// The running program's file name, without folder or extension.
std::string AfxExecutableName();

}  // namespace vestro
