// A page made in memory written to its output: the bytes exactly as given,
// and the output's refusals with the messages of the commands' files.
#include "commands/page_file.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/command_files.h"
#include "tests/commands/command_fixture.h"

namespace vestro {
namespace {

class PageFile : public CommandTest {
 protected:
  void RunCommand() override { result = RunWritePage(output, page); }

  std::string output;
  std::string page;
  PageFileResult result = PageFileResult::kWritten;
};

const char kOutputMissing[] = "出力ファイル名を指定してください。";
const char kOutputInvalid[] = "出力ファイル名が不正です。";

// Every byte as it is, none turned into a line end or dropped: a file
// that held more before is left with the page alone.
TEST_F(PageFile, WritesTheBytesAsTheyAreInPlaceOfWhatTheFileHeld) {
  output = folder / "page.html";
  WriteBytes(output, std::string(100000, 'x'));
  page = "<!doctype html>\n\r\n\x1a";
  page += '\0';
  page += "練習\r";
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(result, PageFileResult::kWritten);
  EXPECT_EQ(ReadBytes(output), page);
}

TEST_F(PageFile, AnOutputItCannotTakeIsRefusedAndKeepsItsBytes) {
  page = "<p>page</p>";
  EXPECT_EQ(Run(), Messages{kOutputMissing});
  EXPECT_EQ(result, PageFileResult::kOutputMissing);
  output = folder.path();
  EXPECT_EQ(Run(), Messages{kOutputInvalid});
  EXPECT_EQ(result, PageFileResult::kOutputInvalid);
  output = folder / "no-such-folder/page.html";
  EXPECT_EQ(Run(), Messages{kOutputInvalid});
  // A file another command still writes is refused and keeps its bytes.
  output = folder / "held.html";
  COutputFile held;
  ASSERT_TRUE(held.Open(output, nullptr));
  ASSERT_TRUE(held.Write("partial", 7));
  EXPECT_EQ(Run(), Messages{kOutputInvalid});
  EXPECT_EQ(result, PageFileResult::kOutputInvalid);
  ASSERT_TRUE(held.Close());
  EXPECT_EQ(ReadBytes(output), "partial");
}

}  // namespace
}  // namespace vestro
