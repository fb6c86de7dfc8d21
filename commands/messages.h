// The messages the commands show, UTF-8 as a person reads them on screen.
// They never go into a file, so they have no Shift_JIS form.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "commands/command_port.h"

namespace vestro {

enum class CommandMessage {
  kCreated,               // success of generate and convert
  kMystery,               // the mystery button
  kDenom1Field,           // first denominator field rejected
  kDenom2Field,           // second denominator field rejected
  kPrimeDenomField,       // prime field rejected
  kCommonDenomField,      // common-denominator field rejected
  kInputNameMissing,      // convert: input path empty
  kOutputNameMissing,     // output path empty
  kOutputNameInvalid,     // generate: output cannot be opened
  kInputFileMissing,      // convert: input cannot be opened
  kConvertOutputInvalid,  // convert: output cannot be opened for exclusive use
  kWriteFailed,           // output could not be written or closed completely
  kReadFailed,            // input could not be read to its end
  kSheetNoProblems,       // sheet: no usable problem in the input
  kSheetTooManyProblems,  // sheet: more problems than one sheet takes
  kSheetTooSmall,         // sheet: the paper cannot hold the layout legibly
  kSheetFontMissing,      // sheet: no Japanese font installed
  kSheetPdfPrinterMissing,  // sheet on Windows: no "Microsoft Print to PDF" printer
  kSheetProgramMissing,   // vestro-cli: the sheet program is not installed beside it
  kSheetCountField,       // worksheet window: number of problems rejected
  kSheetSeedField,        // worksheet window: seed rejected
  kSheetColumnsField,     // worksheet window: columns rejected
  kSheetPerPageField,     // worksheet window: problems per page rejected
  kSheetVersionsField,    // worksheet window: versions rejected
  kNoPrinter,             // printing with no printer on the system
  kPrintFailed,           // the printer refused the job
  kSheetProblemCount,     // the window's counter; %s is the number
  kNoRoom,                // output's file system too small (%s needed, %s free)
  kLargeOutput,           // question before a large output (%s size, %s problems)
  kStopped,               // the user stopped the command
  kStopButton,            // the progress window's stop button
  kProgressBytes,         // progress window: bytes written (%s)
  kProgressShare,         // progress window: share done (%s)
  kProgressLine,          // terminal: bytes (%s), rate (%s), share (%s), time left (%s)
  kPrintStopped,          // the user stopped a print: no job is left to complete
  kProgressPages,         // progress window of a print: pages sent (%s)
  kStepDenomMaxField,     // worksheet window: a step's largest denominator rejected
  kStepWholeMaxField,     // worksheet window: a step's largest whole part rejected
  kStepFactorMaxField,    // worksheet window: a step's largest whole number rejected
  kStepCommonDenomMaxField,  // worksheet window: a step's largest common denominator rejected
  kPracticePageMissing,   // a program built without the practice page (no emscripten)
  kCount
};

// The NUL-terminated UTF-8 text of a message.
[[nodiscard]] const char* MessageText(CommandMessage id);

// The text of a message with each %s replaced by the next of args, in
// order (missing ones by nothing).
[[nodiscard]] std::string FormatMessageText(CommandMessage id,
                                            std::initializer_list<std::string_view> args);

// Shows the message through the command port (commands/command_port.h), as
// its kind (a notice for kCreated and kMystery, an error for every other),
// and returns when it is closed: kDone after a notice, kFailed after an
// error.
CommandResult ShowMessage(CommandMessage id);

// Shows text (UTF-8) as an error message and returns kFailed.
CommandResult ShowErrorText(const std::string& text);

}  // namespace vestro
