// What a teacher chooses for a typeset sheet, and the limits of each choice.
// Every front end takes the limits from here: the worksheet window's fields,
// vestro-cli's flags, the sheet command's checks and the messages that name
// them (tests/commands/messages_test.cpp holds those to these numbers).
#pragma once

#include <cstddef>
#include <string>

namespace vestro {

enum class SheetPaper { kA4, kB5, kA3, kLetter };  // B5 is JIS B5, 182 x 257 mm

// Where the answer key goes: on its own pages after the problems, in place
// on the problem pages (a teacher's copy), or nowhere.
enum class SheetAnswers { kPages, kInline, kNone };

// Each count below runs from 1.
inline constexpr int kMaxSheetColumns = 4;
inline constexpr int kMaxPerPage = 200;
// Versions of one PDF, each with its own pick, marked 「A」 to 「D」.
inline constexpr int kMaxSheetVersions = 4;
// Problems of one version, read from a file or picked.
inline constexpr size_t kMaxSheetProblems = 10000;

struct SheetOptions {
  SheetPaper paper = SheetPaper::kA4;
  bool landscape = false;
  int columns = 2;    // 1 .. kMaxSheetColumns
  int perPage = 20;   // problems per page, 1 .. kMaxPerPage
  SheetAnswers answers = SheetAnswers::kPages;
  bool mixedNumbers = false;  // answers as 帯分数
  bool steps = false;         // the working in the key
  std::string title;          // UTF-8; empty for the default title
  bool nameLine = true;       // 月 日, 名前 and the score under the title
};

}  // namespace vestro
