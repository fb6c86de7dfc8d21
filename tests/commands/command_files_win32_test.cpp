// The commands' files on Windows: the share modes of CreateFileW, the names
// the wide API takes, the room from GetDiskFreeSpaceExW.
#include "commands/command_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "commands/wide_text_win32.h"
#include "tests/commands/allocation_test_util.h"
#include "tests/commands/temp_folder.h"

namespace vestro {
namespace {

// A file opened by another program, with the access and sharing it asks
// for; closed when the object goes.
class OtherOpener {
 public:
  OtherOpener(const std::string& path, DWORD access, DWORD share)
      : m_hFile(CreateFileW(SystemPath(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OtherOpener() {
    if (opened()) CloseHandle(m_hFile);
  }
  bool opened() const { return m_hFile != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_hFile;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What other programs may do while a command holds its files: read its
// input, nothing else; and which of their own holds keep a command out.
TEST(CommandFilesWin32, ShareModesAreThoseOfTheCommandsFiles) {
  TempFolder folder;
  const std::string path = folder / "file.csv";
  WriteBytes(path, "abc");
  {
    CInputFile input;
    ASSERT_TRUE(input.Open(path));
    EXPECT_TRUE(OtherOpener(path, GENERIC_READ, kShareAll).opened()) << "a reader";
    EXPECT_FALSE(OtherOpener(path, GENERIC_WRITE, kShareAll).opened()) << "a writer";
    EXPECT_FALSE(OtherOpener(path, DELETE, kShareAll).opened()) << "a deleter";
  }
  {
    COutputFile output;
    ASSERT_TRUE(output.Open(path, nullptr));
    EXPECT_FALSE(OtherOpener(path, GENERIC_READ, kShareAll).opened()) << "a reader";
    ASSERT_TRUE(output.Close());
  }
  WriteBytes(path, "abc");
  // The output shares nothing: any other holder keeps it out, and the
  // refused output keeps its bytes.
  const struct {
    const char* other;
    DWORD access, share;
    bool inputOpens;
  } holds[] = {
      {"a reader sharing everything", GENERIC_READ, kShareAll, true},
      {"a reader sharing reading only", GENERIC_READ, FILE_SHARE_READ, true},
      {"a writer sharing reading", GENERIC_WRITE, FILE_SHARE_READ, false},
      {"a writer sharing everything", GENERIC_WRITE, kShareAll, false},
  };
  for (const auto& h : holds) {
    SCOPED_TRACE(h.other);
    OtherOpener other(path, h.access, h.share);
    ASSERT_TRUE(other.opened());
    CInputFile input;
    EXPECT_EQ(input.Open(path), h.inputOpens);
    input.Close();
    COutputFile output;
    EXPECT_FALSE(output.Open(path, nullptr));
    EXPECT_EQ(ReadBytes(path), "abc");
  }
}

TEST(CommandFilesWin32, NulIsADeviceNeitherComparedNorEmptied) {
  CInputFile input;
  ASSERT_TRUE(input.Open("NUL"));
  char byte;
  EXPECT_EQ(input.Read(&byte, 1), 0);
  EXPECT_EQ(input.Size(), 0u);
  COutputFile first, second;
  EXPECT_TRUE(first.Open("NUL", &input));
  EXPECT_TRUE(second.Open("NUL", &input));
  EXPECT_TRUE(first.Write("x", 1));
}

TEST(CommandFilesWin32, AllocatingAheadStopsAtItsFirstFailure) {
  TempFolder folder;
  ExpectAllocatingStopsAtItsFirstFailure(folder / "big.txt", false, [](const std::string&) {});
}

// The room is what GetDiskFreeSpaceExW gives this user, plus what an
// existing file holds; anything but a file or a new name in a folder has
// none to check.
TEST(CommandFilesWin32, RoomComesFromTheVolumeOfTheFolder) {
  TempFolder folder;
  WriteBytes(folder / "held.txt", std::string(100000, 'x'));
  ULARGE_INTEGER free;
  ASSERT_TRUE(GetDiskFreeSpaceExW(SystemPath(folder.path()).c_str(), &free, nullptr, nullptr));
  const double slack = 64 << 20;  // others write to the disk meanwhile
  const std::optional<uint64_t> fresh = OutputRoom(folder / "new.csv");
  ASSERT_TRUE(fresh.has_value());
  EXPECT_NEAR(static_cast<double>(*fresh), static_cast<double>(free.QuadPart), slack);
  const std::optional<uint64_t> held = OutputRoom(folder / "held.txt");
  ASSERT_TRUE(held.has_value());
  EXPECT_NEAR(static_cast<double>(*held), static_cast<double>(free.QuadPart) + 100000, slack);
  EXPECT_GE(*held, *fresh + 100000 - (4 << 10)) << "the file's clusters count as room";
  for (const std::string& none : {folder.path(), folder / "no-folder/new.csv", std::string("NUL")}) {
    EXPECT_FALSE(OutputRoom(none).has_value()) << none;
  }
}

// Paths longer than the classic 259 characters get the \\?\ prefix on a
// full path; shorter ones stay exactly as given; bytes that are not UTF-8
// name no file.
TEST(CommandFilesWin32, SystemPathLiftsTheLengthLimit) {
  EXPECT_EQ(SystemPath("a/b\\..\\c.csv"), L"a/b\\..\\c.csv");
  EXPECT_EQ(SystemPath("分数.csv"), L"分数.csv");
  EXPECT_EQ(SystemPath("\xF0\xA0\xAE\xB7.csv"), L"\U00020BB7.csv");
  EXPECT_EQ(SystemPath("NUL"), L"NUL");
  EXPECT_EQ(SystemPath(""), L"");
  EXPECT_EQ(SystemPath("bad\x82\xA0.csv"), L"") << "Shift_JIS bytes are not UTF-8";
  const std::string longName = "C:/work/" + std::string(150, 'd') + "/./x/../" + std::string(150, 'f');
  EXPECT_EQ(SystemPath(longName),
            L"\\\\?\\C:\\work\\" + std::wstring(150, L'd') + L"\\" + std::wstring(150, L'f'));
  const std::string longShare = "//server/share/" + std::string(250, 'f');
  EXPECT_EQ(SystemPath(longShare), L"\\\\?\\UNC\\server\\share\\" + std::wstring(250, L'f'));
}

}  // namespace
}  // namespace vestro
