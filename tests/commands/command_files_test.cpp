/*
 * Checks the locks the commands' files hold: an open output keeps out a second output and any
 * reader until it is closed, and an open input lets other readers in but no writer.
 */
#include "commands/command_files.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/commands/temp_folder.h"

namespace vestro {
namespace {

TEST(CommandFiles, OutputIsExclusiveUntilClosed) {
  TempFolder folder;
  const std::string path = folder / "out.txt";
  COutputFile first, second;
  ASSERT_TRUE(first.Open(path, nullptr));
  EXPECT_FALSE(second.Open(path, nullptr));
  CInputFile reader;
  EXPECT_FALSE(reader.Open(path));
  ASSERT_TRUE(first.Close());
  EXPECT_TRUE(second.Open(path, nullptr));
}

TEST(CommandFiles, InputIsSharedWithOtherReadersOnly) {
  TempFolder folder;
  const std::string path = folder / "in.txt";
  WriteBytes(path, "abc");
  CInputFile first, second;
  ASSERT_TRUE(first.Open(path));
  EXPECT_TRUE(second.Open(path));
  COutputFile writer;
  // The refused writer must leave the input's bytes as they were, so it may not empty the file
  // before its open fails.
  EXPECT_FALSE(writer.Open(path, nullptr));
  EXPECT_EQ(ReadBytes(path), "abc");
}

}  // namespace
}  // namespace vestro
