/*
 * Holds every command message's UTF-8 text and kind in one table whose row k is the message with
 * enum value k, and checks at compile time that this holds. MessageText and ShowMessage read a row
 * directly by that index. FormatMessageText fills a text's %s places from its arguments.
 * ShowMessage and ShowErrorText hand the text to the command port and turn the kind into a result.
 */
#include "commands/messages.h"

#include <cstddef>

#include "commands/command_port.h"

namespace vestro {
namespace {

// The id is kept only so the static checks can prove that each row sits at its id's index.
struct MessageEntry {
  CommandMessage id;
  const char* text;
  MessageKind kind;
};

constexpr MessageKind kNotice = MessageKind::kNotice;
constexpr MessageKind kError = MessageKind::kError;

// The rows must follow the enum's order exactly, so a new message goes in at the same place in
// both or the checks below fail to compile. ShowMessage shows a row with %s as it stands,
// unreplaced.
constexpr MessageEntry kMessages[] = {
    {CommandMessage::kCreated, "問題を作成しました。", kNotice},
    {CommandMessage::kMystery, "残念でした！！", kNotice},
    {CommandMessage::kDenom1Field, "J1は9999以下の整数でなければなりません。", kError},
    {CommandMessage::kDenom2Field, "J2は9999以下の整数でなければなりません。", kError},
    {CommandMessage::kPrimeDenomField,
     "分母の素数素数の最大値は9999以下の整数でなければなりません。", kError},
    {CommandMessage::kCommonDenomField,
     "通分による分母の最大値は9999以下の整数でなければなりません。", kError},
    {CommandMessage::kInputNameMissing, "読み込みファイル名を指定してください。", kError},
    {CommandMessage::kOutputNameMissing, "出力ファイル名を指定してください。", kError},
    {CommandMessage::kOutputNameInvalid, "出力ファイル名が不正です。", kError},
    {CommandMessage::kInputFileMissing, "ファイル名が不正、または、ファイルが存在しません。", kError},
    {CommandMessage::kConvertOutputInvalid,
     "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。", kError},
    {CommandMessage::kWriteFailed, "出力ファイルへの書き込みに失敗しました。", kError},
    {CommandMessage::kReadFailed, "読み込みファイルの読み込みに失敗しました。", kError},
    {CommandMessage::kSheetNoProblems, "プリントにできる問題がありません。", kError},
    {CommandMessage::kSheetTooManyProblems,
     "問題が多すぎます。1枚のプリントは10000問までです。選ぶ問題の数を減らしてください。", kError},
    {CommandMessage::kSheetTooSmall,
     "用紙に収まりません。1ページの問題数か列の数を減らすか、大きい用紙を選んでください。", kError},
    {CommandMessage::kSheetFontMissing, "日本語のフォントが見つかりません。", kError},
    {CommandMessage::kSheetPdfPrinterMissing,
     "PDFを作るプリンター「Microsoft Print to PDF」が見つかりません。Windowsの機能で有効にしてください。", kError},
    {CommandMessage::kSheetProgramMissing, "プリントを作るプログラムが見つかりません。", kError},
    {CommandMessage::kSheetCountField, "問題数は1から10000までの整数でなければなりません。", kError},
    {CommandMessage::kSheetSeedField, "シードは0から18446744073709551615までの整数でなければなりません。", kError},
    {CommandMessage::kSheetColumnsField, "列の数は1から4までの整数でなければなりません。", kError},
    {CommandMessage::kSheetPerPageField, "1ページの問題数は1から200までの整数でなければなりません。", kError},
    {CommandMessage::kSheetVersionsField, "版の数は1から4までの整数でなければなりません。", kError},
    {CommandMessage::kNoPrinter,
     "プリンターがありません。プリンターを追加してから印刷してください（PDF保存はできます）。", kError},
    {CommandMessage::kPrintFailed, "印刷できませんでした。プリンターの状態を確かめてください。", kError},
    {CommandMessage::kSheetProblemCount, "この設定の問題は %s 問あります", kNotice},
    {CommandMessage::kNoRoom, "出力先の空き容量が足りません（必要: 約 %s、空き: %s）。", kError},
    {CommandMessage::kLargeOutput, "約 %s の問題ファイルを作成します（%s 問）。続けますか？", kError},
    {CommandMessage::kStopped, "中止しました。出力ファイルは途中までです。", kError},
    {CommandMessage::kStopButton, "中止", kError},
    {CommandMessage::kProgressBytes, "書き込み済み: %s", kError},
    {CommandMessage::kProgressShare, "進み具合: %s", kError},
    {CommandMessage::kProgressLine, "書き込み済み %s（%s/秒）、進み具合 %s、残り約 %s", kError},
    {CommandMessage::kPrintStopped, "印刷を中止しました。", kError},
    {CommandMessage::kProgressPages, "印刷済み: %s ページ", kError},
    {CommandMessage::kStepDenomMaxField, "分母の最大は1から99までの整数でなければなりません。", kError},
    {CommandMessage::kStepWholeMaxField, "整数部分の最大は1から99までの整数でなければなりません。", kError},
    {CommandMessage::kStepFactorMaxField, "整数の最大は1から99までの整数でなければなりません。", kError},
    {CommandMessage::kStepCommonDenomMaxField,
     "通分後の分母の最大は2から9999までの整数でなければなりません。", kError},
    {CommandMessage::kPracticePageMissing, "このプログラムには練習ページを作る機能がありません。", kError},
};

// Fails the build when a message is added to the enum without a row, or a row without an enum
// value.
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) ==
              static_cast<size_t>(CommandMessage::kCount));

// Checks that row k carries id k, so indexing the table by an enum value yields that message.
constexpr bool InIdOrder() {
  for (size_t k = 0; k < sizeof(kMessages) / sizeof(kMessages[0]); ++k) {
    if (kMessages[k].id != static_cast<CommandMessage>(k)) return false;
  }
  return true;
}
static_assert(InIdOrder(), "the table is indexed by CommandMessage");

}  // namespace

// Indexes the table directly, so id must be a real message below kCount; kCount itself has no row.
const char* MessageText(CommandMessage id) { return kMessages[static_cast<size_t>(id)].text; }

// Copies the text between placeholders and appends the next argument at each one. Extra arguments
// are ignored, and placeholders past the last argument become empty. For kNoRoom with {"1.00 GB",
// "500 MB"}, the two %s become those sizes in that order.
std::string FormatMessageText(CommandMessage id, std::initializer_list<std::string_view> args) {
  const std::string_view text = MessageText(id);
  std::string result;
  auto next = args.begin();
  size_t from = 0;
  // from moves past each %s just handled, so the search resumes after it, and the final append
  // adds the text after the last one.
  for (size_t at; (at = text.find("%s", from)) != std::string_view::npos; from = at + 2) {
    result.append(text, from, at - from);
    if (next != args.end()) result.append(*next++);
  }
  result.append(text, from);
  return result;
}

// The kind set in the row decides the result: a notice row gives kDone and every error row gives
// kFailed.
CommandResult ShowMessage(CommandMessage id) {
  const MessageEntry& entry = kMessages[static_cast<size_t>(id)];
  ShowCommandMessage(entry.text, entry.kind);
  return entry.kind == MessageKind::kNotice ? CommandResult::kDone : CommandResult::kFailed;
}

// For texts built at run time, such as FormatMessageText's, which have no row and so no kind of
// their own.
CommandResult ShowErrorText(const std::string& text) {
  ShowCommandMessage(text, MessageKind::kError);
  return CommandResult::kFailed;
}

}  // namespace vestro
