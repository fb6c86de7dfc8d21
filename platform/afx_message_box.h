// The application message box: modal, an exclamation icon and OK, the
// executable's name as caption, owned by the main window when there is one.
// Returns when the user closes it.
//
// The dialog program's implementation shows a window; vestro-cli's prints
// the text to the terminal; tests supply one that records the text.
#pragma once

namespace vestro {

// text is UTF-8. Returns IDOK (1).
int AfxMessageBox(const char* text);

inline constexpr int IDOK = 1;

}  // namespace vestro
