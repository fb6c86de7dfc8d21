// The convert command on Windows: the input under any other spelling is
// still the input, names outside code page 932, the NUL device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/wide_text_win32.h"
#include "tests/commands/recording_message_box.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/engine_output.h"

// After the platform's headers, which name constants <windows.h> defines as
// macros.
#include <windows.h>

namespace vestro {
namespace {

using Messages = std::vector<std::string>;

const char kCreated[] = "問題を作成しました。";
const char kOutputInvalid[] =
    "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。";
const char kCompactFile[] = "c,A,1,2,+,1,3\r\nd,A,7,12,+,11,18\r\n";

Messages Convert(const std::string& input, const std::string& output, bool answers = false) {
  (void)TakeShownMessages();
  ProblemSettings settings;
  settings.m_strInputFile = input;
  settings.m_strOutputFile = output;
  settings.m_bShowAnswers = answers;
  RunConvert(settings);
  return TakeShownMessages();
}

// The 8.3 name the file system gives path, or "" when it keeps none.
std::string ShortName(const std::string& path) {
  wchar_t name[MAX_PATH];
  const ::DWORD n = GetShortPathNameW(SystemPath(path).c_str(), name, MAX_PATH);
  return n == 0 || n >= MAX_PATH ? std::string() : Utf8Text(name);
}

// The share modes refuse the output whatever name it is given, so the input
// is never emptied: other case, "." and "..", either slash, the 8.3 name,
// the \\?\ form, a hard link; each one as input and as output.
TEST(ConvertCommandWin32, InputUnderAnotherSpellingIsRefusedAndKept) {
  TempFolder folder;
  const std::string input = folder / "problem-file-long-name.csv";
  WriteBytes(input, kCompactFile);
  ASSERT_TRUE(std::filesystem::create_directory(FsPath(folder / "sub")));
  ASSERT_TRUE(CreateHardLinkW(SystemPath(folder / "hard-link.csv").c_str(), SystemPath(input).c_str(), nullptr));
  std::string backslashed = input;
  for (char& ch : backslashed) ch = ch == '/' ? '\\' : ch;
  std::string upper = input;
  const size_t name = upper.rfind('/') + 1;
  for (size_t k = name; k < upper.size(); ++k) upper[k] = static_cast<char>(toupper(upper[k]));
  const std::string shortName = ShortName(input);
  ASSERT_NE(shortName, "");
  ASSERT_NE(shortName.substr(shortName.find_last_of("\\/") + 1), "problem-file-long-name.csv");
  const std::string spellings[] = {
      input,
      upper,
      backslashed,
      folder.path() + "\\.\\problem-file-long-name.csv",
      folder / "sub/../problem-file-long-name.csv",
      shortName,
      "\\\\?\\" + Utf8Text(std::filesystem::absolute(FsPath(backslashed)).wstring()),
      folder / "hard-link.csv",
  };
  for (const std::string& spelling : spellings) {
    SCOPED_TRACE(spelling);
    EXPECT_EQ(Convert(input, spelling), Messages{kOutputInvalid});
    EXPECT_EQ(ReadBytes(input), kCompactFile);
    EXPECT_EQ(Convert(spelling, input), Messages{kOutputInvalid});
    EXPECT_EQ(ReadBytes(input), kCompactFile);
  }
  EXPECT_EQ(Convert(upper, folder / "worksheet.txt"), Messages{kCreated});
  EXPECT_EQ(ReadBytes(folder / "worksheet.txt"), Converted(kCompactFile, false));
}

// Names are UTF-8 in the program and UTF-16 for the system: a folder with
// a Japanese name, a file with a Korean one, and a character beyond the
// BMP, none of which code page 932 could carry whole.
TEST(ConvertCommandWin32, NamesOutsideCodePage932AreKept) {
  TempFolder folder;
  const std::string japanese = folder / "分数の問題";
  ASSERT_TRUE(std::filesystem::create_directory(FsPath(japanese)));
  const std::string input = japanese + "\\분수 문제.csv";
  const std::string output = folder / "𠮷.csv";
  WriteBytes(input, kCompactFile);
  EXPECT_EQ(Convert(input, output, true), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), Converted(kCompactFile, true));
  std::vector<std::u8string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder.path()))) {
    names.push_back(entry.path().filename().u8string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u8string>{u8"分数の問題", u8"𠮷.csv"}));
  EXPECT_EQ(Convert(output, input), Messages{kCreated}) << "the folder's file as output";
}

// An output another convert holds: nobody may even read it meanwhile, the
// refused convert leaves it to its holder, and once it is closed it holds
// what the holder wrote until the next convert replaces it.
TEST(ConvertCommandWin32, OutputHeldByAnotherConvertIsRefusedAndKept) {
  TempFolder folder;
  const std::string input = folder / "problems.csv";
  const std::string output = folder / "worksheet.txt";
  WriteBytes(input, kCompactFile);
  WriteBytes(output, "being written");
  {
    COutputFile other;
    ASSERT_TRUE(other.Open(output, nullptr));
    EXPECT_EQ(ReadBytes(output), "<missing>");
    ASSERT_TRUE(other.Write("kept", 4));
    EXPECT_EQ(Convert(input, output), Messages{kOutputInvalid});
    ASSERT_TRUE(other.Close());
  }
  EXPECT_EQ(ReadBytes(output), "kept");
  EXPECT_EQ(Convert(input, output), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), Converted(kCompactFile, false));
}

TEST(ConvertCommandWin32, NulIsUsableOnBothSides) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", kCompactFile);
  EXPECT_EQ(Convert(folder / "in.csv", "NUL"), Messages{kCreated});
  EXPECT_EQ(Convert("NUL", folder / "out.txt"), Messages{kCreated});
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "");
}

}  // namespace
}  // namespace vestro
