// The commands' files on Linux: the identity check, ext4's allocating
// ahead, devices.
#include "commands/command_files.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/commands/allocation_test_util.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/ext4_folder.h"

namespace vestro {
namespace {

// The check that keeps an output from emptying its own input, on its own:
// it must hold even where the file system gives no locks.
TEST(CommandFiles, SameFileIsRecognisedByDeviceAndInode) {
  TempFolder folder;
  const std::string path = folder / "in.txt";
  WriteBytes(path, "abc");
  WriteBytes(folder / "other.txt", "abc");
  ASSERT_EQ(link(path.c_str(), (folder / "link.txt").c_str()), 0);
  CInputFile input;
  ASSERT_TRUE(input.Open(folder.path() + "/./in.txt"));
  const struct {
    std::string path;
    bool same;
  } cases[] = {{path, true}, {folder / "link.txt", true}, {folder / "other.txt", false}};
  for (const auto& c : cases) {
    struct stat st;
    ASSERT_EQ(stat(c.path.c_str(), &st), 0);
    EXPECT_EQ(input.IsSameFile(st.st_dev, st.st_ino), c.same) << c.path;
  }
  input.Close();
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_FALSE(input.IsSameFile(st.st_dev, st.st_ino));
}

// Space allocated ahead of the bytes must not outlive the file's close: the
// file holds its bytes and no more disk space than they need, whether the
// last write ends on a block or not. An allocation that fails (no room)
// ends the allocating ahead and costs no byte.
TEST(CommandFiles, OutputKeepsNoSpacePastItsBytes) {
  std::string why;
  const std::string base = Ext4Base(&why);
  if (base.empty()) GTEST_SKIP() << why;
  TempFolder folder(base);
  const std::string path = folder / "big.txt";
  ExpectAllocatingStopsAtItsFirstFailure(path, true, [&path](const std::string& expected) {
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(static_cast<size_t>(st.st_size), expected.size());
    const long long blockSize = st.st_blksize;
    const long long needed = (st.st_size + blockSize - 1) / blockSize * blockSize;
    EXPECT_LE(static_cast<long long>(st.st_blocks) * 512, needed);
  });
}

// Opening an output empties it only when it holds something: truncating an
// empty file anyway would make ext4 write the whole new output to disk at
// close. A truncation, even to the same size, sets the time of change.
TEST(CommandFiles, AnEmptyOutputIsNotTruncatedAgain) {
  TempFolder folder;
  const struct {
    const char* bytes;
    bool truncated;
  } cases[] = {{"", false}, {"old bytes", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string path = folder / "out.txt";
    WriteBytes(path, c.bytes);
    const struct timespec old[2] = {{946684800, 0}, {946684800, 0}};  // 2000-01-01
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    COutputFile out;
    ASSERT_TRUE(out.Open(path, nullptr));
    ASSERT_TRUE(out.Close());
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mtim.tv_sec != old[1].tv_sec, c.truncated);
  }
}

TEST(CommandFiles, DevicesAreNeitherLockedNorComparedNorEmptied) {
  CInputFile input;
  ASSERT_TRUE(input.Open("/dev/null"));
  COutputFile first, second;
  EXPECT_TRUE(first.Open("/dev/null", &input));
  EXPECT_TRUE(second.Open("/dev/null", &input));
  COutputFile full;
  ASSERT_TRUE(full.Open("/dev/full", &input));
  EXPECT_FALSE(full.Write("x", 1));
}

}  // namespace
}  // namespace vestro
