// The room of an output as Linux gives it: statvfs and the file's blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "commands/command_files.h"
#include "tests/commands/temp_folder.h"

namespace vestro {
namespace {

TEST(OutputRoom, CountsTheSpaceTheFileHoldsAndSkipsWhatIsNoRegularFile) {
  TempFolder folder;
  EXPECT_EQ(OutputRoom("/dev/null"), std::nullopt);
  EXPECT_EQ(OutputRoom(folder.path()), std::nullopt);
  EXPECT_EQ(OutputRoom(folder / "no-such-folder/p.csv"), std::nullopt);
  const std::string existing = folder / "existing.csv";
  WriteBytes(existing, std::string(4 << 20, 'x'));
  struct stat st;
  ASSERT_EQ(stat(existing.c_str(), &st), 0);
  const uint64_t held = static_cast<uint64_t>(st.st_blocks) * 512;
  ASSERT_GE(held, uint64_t{4} << 20);
  // Others may write to the same file system meanwhile: take a reading
  // that a steady free figure brackets.
  for (int attempt = 0;; ++attempt) {
    const std::optional<uint64_t> before = OutputRoom(folder / "new.csv");
    const std::optional<uint64_t> with = OutputRoom(existing);
    const std::optional<uint64_t> after = OutputRoom(folder / "new.csv");
    ASSERT_TRUE(before && with && after);
    if (*before == *after || attempt == 20) {
      EXPECT_EQ(*with, *before + held);
      break;
    }
  }
}

}  // namespace
}  // namespace vestro
