// The worksheet window's choices as its controls hold them, and their check:
// each number field is read as the form's fields are, and a refused one
// names its message.
#pragma once

#include <cstdint>
#include <string>

#include "commands/messages.h"
#include "platform/afx_types.h"  // BOOL, TRUE, FALSE

namespace vestro {

// Texts stay text until checked, as on the form. The list and radio
// indices follow the window's order: source 0 a pick from the form's
// settings, 1 the form's input file; paper A4, B5 (JIS), A3, Letter;
// orientation portrait, landscape; answers on their own pages, in place,
// none.
struct WorksheetChoices {
  int m_nSource = 0;                   // 0 フォームの設定から選ぶ, 1 読み込みファイルの問題
  std::string m_strPickCount = "20";   // 問題数
  std::string m_strSeed = "0";         // シード
  int m_nPaper = 0;                    // 用紙
  int m_nOrientation = 0;              // 0 縦, 1 横
  std::string m_strColumns = "2";      // 列の数
  std::string m_strPerPage = "20";     // 1ページの問題数
  std::string m_strTitle;              // 題名
  BOOL m_bNameLine = TRUE;             // 名前の欄
  std::string m_strVersions = "1";     // 版の数
  int m_nAnswers = 0;                  // 答えの場所
  BOOL m_bMixedNumbers = FALSE;        // 帯分数で書く
  BOOL m_bSteps = FALSE;               // 途中の式を書く

  friend bool operator==(const WorksheetChoices&, const WorksheetChoices&) = default;
};

// The choices as values; the indices as in WorksheetChoices.
struct WorksheetRequest {
  bool fromInputFile = false;
  int pickCount = 20;
  std::uint64_t seed = 0;
  int paper = 0;
  bool landscape = false;
  int columns = 2;
  int perPage = 20;
  std::string title;
  bool nameLine = true;
  int versions = 1;
  int answers = 0;
  bool mixedNumbers = false;
  bool steps = false;
};

// The ranges of the number fields.
inline constexpr int kMaxWorksheetProblems = 10000;
inline constexpr int kMaxWorksheetColumns = 4;
inline constexpr int kMaxWorksheetPerPage = 200;
inline constexpr int kMaxWorksheetVersions = 4;

struct WorksheetCheck {
  bool accepted = false;
  CommandMessage message = CommandMessage::kCount;  // the refusal, when not accepted
  WorksheetRequest request;
};

// Checks the fields in window order (problems and seed only for a pick).
// A field holds one or more ASCII digits whose value lies in its range.
[[nodiscard]] WorksheetCheck CheckWorksheetChoices(const WorksheetChoices& choices);

}  // namespace vestro
