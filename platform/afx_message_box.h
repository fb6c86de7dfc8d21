// The application message box: modal, an exclamation icon and OK, the
// executable's name as caption, owned by the main window when there is one.
// Returns when the user closes it.
//
// AfxMessageBox is the same everywhere: it hands the request to the
// presenter the program installed at start. The dialog program installs the
// window's box, vestro-cli one that prints the text on the terminal, tests
// one that records it.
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

class CWnd;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;

// Everything a message box shows: what a presenter receives.
struct CMessageBoxRequest {
  std::string text;     // UTF-8
  std::string caption;  // the application's name (empty before there is an application)
  UINT type = 0;        // MB_OK | MB_ICONEXCLAMATION, or MB_OKCANCEL | MB_ICONQUESTION
  MessageSeverity severity = MessageSeverity::kError;  // questions are notices
  CWnd* owner = nullptr;  // the main form while it is open, else none
};

// Shows a request and returns the button pressed (IDOK, or IDCANCEL).
using CMessageBoxPresenter = std::function<int(const CMessageBoxRequest&)>;

// Fills in what the program's windows add to a request: the application's
// name as caption, the main form as owner. The application object installs
// it (AfxSetApp); a program without one shows its messages with neither.
using CMessageBoxContext = void (*)(CMessageBoxRequest& request);
void AfxSetMessageBoxContext(CMessageBoxContext context);

// Installs the presenter every AfxMessageBox goes to and returns the one
// that was in place, so a test can put it back. With none installed a
// message is shown nowhere and answered IDOK.
CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter);

// The window system's box (the dialog platform's implementation): modal,
// owned by request.owner, the icon and buttons of request.type. The dialog
// program installs it when its window system starts.
int AfxShowWindowMessageBox(const CMessageBoxRequest& request);

}  // namespace vestro
