// The application message box: modal, an exclamation icon and OK, the
// executable's name as caption, owned by the main window when there is one.
// Returns when the user closes it.
//
// The dialog program's implementation shows a window; vestro-cli's prints
// the text to the terminal; tests supply one that records the text.
#pragma once

#include <functional>
#include <string>

#include "platform/afx_types.h"

namespace vestro {

// What a message reports. The window shows every message alike; vestro-cli
// prints a notice on standard output and an error on standard error, and
// chooses its exit status by it, so that no wording decides an outcome.
enum class MessageSeverity { kNotice, kError };

// text is UTF-8. Returns IDOK (1).
int AfxMessageBox(const char* text, MessageSeverity severity = MessageSeverity::kError);

inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;

// A question: nType MB_OKCANCEL | MB_ICONQUESTION shows OK and Cancel and
// returns IDOK or IDCANCEL (Escape and the close box answer Cancel). A
// program that cannot ask its user (vestro-cli) answers IDOK and shows
// nothing.
int AfxMessageBox(const char* text, UINT nType);

// --- The dialog platform's message box (vestro_platform) ---------------------

class CWnd;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;

// Everything a message box shows: what a presenter receives.
struct CMessageBoxRequest {
  std::string text;     // UTF-8
  std::string caption;  // the executable's file name, no folder, no extension
  UINT type = 0;        // MB_OK | MB_ICONEXCLAMATION, or MB_OKCANCEL | MB_ICONQUESTION
  CWnd* owner = nullptr;  // the main form while it is open, else none
};

// Shows a request and returns the button pressed (IDOK, or IDCANCEL).
using CMessageBoxPresenter = std::function<int(const CMessageBoxRequest&)>;

// Replaces the presenter (an empty one restores the window) and returns the
// one that was in place, so a test can put it back.
CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter);

}  // namespace vestro
