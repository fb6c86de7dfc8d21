// What the command suites share: a fresh folder, the form's settings, the
// command run on them and the messages it showed, and those messages as a
// person reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/problem_settings.h"
#include "tests/commands/recording_message_box.h"
#include "tests/commands/temp_folder.h"

namespace vestro {

using Messages = std::vector<std::string>;

inline constexpr char kCreated[] = "問題を作成しました。";
inline constexpr char kJ1[] = "J1は9999以下の整数でなければなりません。";
inline constexpr char kJ2[] = "J2は9999以下の整数でなければなりません。";
inline constexpr char kPrimeField[] = "分母の素数素数の最大値は9999以下の整数でなければなりません。";
inline constexpr char kCommonField[] = "通分による分母の最大値は9999以下の整数でなければなりません。";
inline constexpr char kPrimeRange[] = "素数の上限は、2以上で、9999までの正の整数としてください。";
inline constexpr char kCommonRange[] =
    "通分時の分母の上限は、2以上で、9999までの正の整数としてください。";
inline constexpr char kInputMissing[] = "ファイル名が不正、または、ファイルが存在しません。";
inline constexpr char kConvertOutputInvalid[] =
    "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。";

// Each test starts with no message, no stop request, no progress display
// and the file system's own room, and leaves them so.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the suite's command on settings and returns every message it
  // showed, oldest first.
  Messages Run();
  // The command Run runs: generate, unless the suite runs another.
  virtual void RunCommand();

  TempFolder folder;
  ProblemSettings settings;
};

}  // namespace vestro
