/*
 * Maps each CommandMessage to its Japanese text through a table indexed by the enum's value, and
 * shows that text in a message box. Two compile-time checks keep the table at one entry per
 * enumerator, in enumerator order.
 */
#include "app/messages.h"

#include <cstddef>

#include "platform/afx_message_box.h"

namespace vestro {
namespace {

struct MessageEntry {
  CommandMessage id;
  const char* text;
};

// Entry k must carry the enumerator whose value is k, so a new message goes into the enum and into
// this table at the same position.
constexpr MessageEntry kMessages[] = {
    {CommandMessage::kCreated, "問題を作成しました。"},
    {CommandMessage::kMystery, "残念でした！！"},
    {CommandMessage::kDenom1Field, "J1は9999以下の整数でなければなりません。"},
    {CommandMessage::kDenom2Field, "J2は9999以下の整数でなければなりません。"},
    {CommandMessage::kPrimeDenomField,
     "分母の素数素数の最大値は9999以下の整数でなければなりません。"},
    {CommandMessage::kCommonDenomField,
     "通分による分母の最大値は9999以下の整数でなければなりません。"},
    {CommandMessage::kInputNameMissing, "読み込みファイル名を指定してください。"},
    {CommandMessage::kOutputNameMissing, "出力ファイル名を指定してください。"},
    {CommandMessage::kOutputNameInvalid, "出力ファイル名が不正です。"},
    {CommandMessage::kInputFileMissing, "ファイル名が不正、または、ファイルが存在しません。"},
    {CommandMessage::kConvertOutputInvalid,
     "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。"},
    {CommandMessage::kWriteFailed, "出力ファイルへの書き込みに失敗しました。"},
    {CommandMessage::kReadFailed, "読み込みファイルの読み込みに失敗しました。"},
    {CommandMessage::kSheetNoProblems, "プリントにできる問題がありません。"},
    {CommandMessage::kSheetTooManyProblems,
     "問題が多すぎます。1枚のプリントは10000問までです。選ぶ問題の数を減らしてください。"},
    {CommandMessage::kSheetTooSmall,
     "用紙に収まりません。1ページの問題数か列の数を減らすか、大きい用紙を選んでください。"},
    {CommandMessage::kSheetFontMissing, "日本語のフォントが見つかりません。"},
    {CommandMessage::kSheetProgramMissing, "プリントを作るプログラムが見つかりません。"},
};

// Fails the build when an enumerator before kCount has no entry, or when the table has one entry
// too many.
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) ==
              static_cast<size_t>(CommandMessage::kCount));

// Checked at compile time, entry by entry: entry k's id must have the value k.
constexpr bool InIdOrder() {
  for (size_t k = 0; k < sizeof(kMessages) / sizeof(kMessages[0]); ++k) {
    if (kMessages[k].id != static_cast<CommandMessage>(k)) return false;
  }
  return true;
}
static_assert(InIdOrder(), "the table is indexed by CommandMessage");

}  // namespace

// id must be an enumerator below kCount, which is the table's length.
const char* MessageText(CommandMessage id) { return kMessages[static_cast<size_t>(id)].text; }

void ShowMessage(CommandMessage id) { (void)AfxMessageBox(MessageText(id)); }

}  // namespace vestro
