/*
 * Runs the convert command through the shared fixture on a compact problem file written fresh for
 * each test, and checks the messages it shows and the bytes it leaves. It covers the worksheet
 * with and without answers, the order in which paths are checked, inputs and outputs that cannot
 * be opened, the input reached under other names as output, files held by another writer, read and
 * write errors, devices, a stop request and long paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/stop_request.h"
#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

// Four lines, one starting with '#'; most tests compare against Converted of these same bytes
// rather than spelling the worksheet out.
const char kCompactFile[] =
    "c,A,1,2,+,1,3\r\n"
    "#c,A,1,2,+,1,3\r\n"
    "b,A,1,2,+,1,3\r\n"
    "d,A,7,12,+,11,18\r\n";

class ConvertCommand : public CommandTest {
 protected:
  // The base SetUp runs first so messages and stop requests are cleared before the input is
  // written and both paths are set.
  void SetUp() override {
    CommandTest::SetUp();
    WriteBytes(input, kCompactFile);
    settings.m_strInputFile = input;
    settings.m_strOutputFile = output;
  }
  void RunCommand() override { RunConvert(settings); }

  const std::string input = folder / "problems.csv";
  const std::string output = folder / "worksheet.txt";
};

TEST_F(ConvertCommand, DrawsTheCompactFileWithAndWithoutAnswers) {
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers);
    // A longer old output is written first, so a convert that left its tail would fail the
    // comparison.
    WriteBytes(output, std::string(100000, 'x'));
    settings.m_bShowAnswers = answers;
    EXPECT_EQ(Run(), Messages{kCreated});
    EXPECT_EQ(ReadBytes(output), Converted(kCompactFile, answers));
  }
  // A one-line input, compared byte for byte, and the input itself must stay as it was.
  WriteBytes(input, "c,A,1,2,+,1,3\r\n");
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output),
            "  1      1      5 \r\n"
            " --- \x81\x7B --- \x81\x81 ---\r\n"
            "  2      3      6 \r\n"
            "\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(ReadBytes(input), "c,A,1,2,+,1,3\r\n");
}

// The generate's own message is taken first so Run returns only the convert's.
TEST_F(ConvertCommand, FullFormFileGivesAnEmptyWorksheetAndSuccess) {
  ProblemSettings generate;
  generate.m_strOutputFile = input;
  RunGenerate(generate);
  ASSERT_EQ(TakeShownMessages(), Messages{kCreated});
  ASSERT_NE(ReadBytes(input), "");
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), "");
}

// With no input named, the input message wins even when the output is missing too, and the output
// is never created.
TEST_F(ConvertCommand, PathsAreCheckedInputFirst) {
  settings.m_strInputFile.clear();
  settings.m_strOutputFile.clear();
  EXPECT_EQ(Run(), Messages{"読み込みファイル名を指定してください。"});
  settings.m_strInputFile = input;
  EXPECT_EQ(Run(), Messages{"出力ファイル名を指定してください。"});
  settings.m_strInputFile.clear();
  settings.m_strOutputFile = output;
  EXPECT_EQ(Run(), Messages{"読み込みファイル名を指定してください。"});
  EXPECT_FALSE(Exists(output));
}

// A missing file, a folder and a file under a missing folder all give one message, and the output
// is not created, since the input is opened first.
TEST_F(ConvertCommand, UnopenableInputCreatesNoOutput) {
  const std::string cases[] = {folder / "missing.csv", folder.path(),
                               folder / "no-such-folder/problems.csv"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    settings.m_strInputFile = path;
    EXPECT_EQ(Run(), Messages{kInputMissing});
    EXPECT_FALSE(Exists(output));
  }
}

TEST_F(ConvertCommand, UnopenableOutputShowsTheOutputMessage) {
  const std::string cases[] = {folder.path(), folder / "no-such-folder/worksheet.txt"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    settings.m_strOutputFile = path;
    EXPECT_EQ(Run(), Messages{kConvertOutputInvalid});
    EXPECT_EQ(ReadBytes(input), kCompactFile);
  }
}

// Each spelling is tried as output with the real input, then as input with the real output; the
// input's bytes must survive both.
TEST_F(ConvertCommand, SameFileAsInputAndOutputIsRefusedAndLeftUnchanged) {
  std::filesystem::create_directory(FsPath(folder / "sub"));
  std::filesystem::create_hard_link(FsPath(input), FsPath(folder / "hard-link.csv"));
  std::filesystem::create_symlink(FsPath(input), FsPath(folder / "symbolic-link.csv"));
  const std::string spellings[] = {
      input,
      folder.path() + "/./problems.csv",
      folder.path() + "//problems.csv",
      folder / "sub/../problems.csv",
      folder / "hard-link.csv",
      folder / "symbolic-link.csv",
  };
  for (const std::string& spelling : spellings) {
    SCOPED_TRACE(spelling);
    settings.m_strOutputFile = spelling;
    EXPECT_EQ(Run(), Messages{kConvertOutputInvalid});
    EXPECT_EQ(ReadBytes(input), kCompactFile);
    // Input through the link, output through the real name: refused the same way.
    settings.m_strInputFile = spelling;
    settings.m_strOutputFile = input;
    EXPECT_EQ(Run(), Messages{kConvertOutputInvalid});
    EXPECT_EQ(ReadBytes(input), kCompactFile);
    settings.m_strInputFile = input;
  }
}

// The holder's open emptied the file; the refused convert must neither empty nor write it, and it
// succeeds once the holder closes.
TEST_F(ConvertCommand, OutputHeldByAnotherConvertIsRefusedAndKept) {
  WriteBytes(output, "being written");
  COutputFile other;  // what a convert running at the same time holds
  ASSERT_TRUE(other.Open(output, nullptr));
  EXPECT_EQ(Run(), Messages{kConvertOutputInvalid});
  EXPECT_EQ(ReadBytes(output), "");  // emptied by the holder, not by the refused convert
  ASSERT_TRUE(other.Write("kept", 4));
  EXPECT_EQ(Run(), Messages{kConvertOutputInvalid});
  EXPECT_EQ(ReadBytes(output), "kept");
  ASSERT_TRUE(other.Close());
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), Converted(kCompactFile, false));
}

// An input another output holds cannot be opened for reading, so it is reported like a missing
// one.
TEST_F(ConvertCommand, InputHeldForWritingCountsAsMissing) {
  COutputFile writer;
  ASSERT_TRUE(writer.Open(input, nullptr));
  EXPECT_EQ(Run(), Messages{kInputMissing});
  EXPECT_FALSE(Exists(output));
}

TEST_F(ConvertCommand, ReadErrorIsReportedInsteadOfSuccess) {
  // Reading this process's memory from address 0 fails with EIO.
  settings.m_strInputFile = "/proc/self/mem";
  EXPECT_EQ(Run(), Messages{"読み込みファイルの読み込みに失敗しました。"});
}

// Every write to this device fails, and the input must stay untouched.
TEST_F(ConvertCommand, WriteErrorIsReportedInsteadOfSuccess) {
  settings.m_strOutputFile = "/dev/full";
  EXPECT_EQ(Run(), Messages{"出力ファイルへの書き込みに失敗しました。"});
  EXPECT_EQ(ReadBytes(input), kCompactFile);
}

// The second run has both sides on the same device; devices are not compared, so it is not refused
// as one file.
TEST_F(ConvertCommand, DevicesAreUsableOnBothSides) {
  settings.m_strOutputFile = "/dev/null";
  EXPECT_EQ(Run(), Messages{kCreated});
  settings.m_strInputFile = "/dev/null";
  EXPECT_EQ(Run(), Messages{kCreated});
}

// A stop that comes when the whole worksheet is buffered still writes all
// of it, since it ends after a whole drawing; the command shows no message.
TEST_F(ConvertCommand, StoppedRunShowsNoMessage) {
  // The stop is requested before the run starts.
  RequestStop();
  EXPECT_EQ(Run(), Messages{});
  ClearStopRequest();
  EXPECT_EQ(ReadBytes(output), Converted(kCompactFile, false));
  EXPECT_EQ(Run(), Messages{kCreated});
}

// A 200-character folder plus 150-character names pushes both paths past 259 bytes, as the
// assertion checks.
TEST_F(ConvertCommand, AcceptsPathsLongerThan259Bytes) {
  const std::string deep = folder / std::string(200, 'd');
  ASSERT_TRUE(std::filesystem::create_directory(FsPath(deep)));
  settings.m_strInputFile = deep + "/" + std::string(150, 'i');
  settings.m_strOutputFile = deep + "/" + std::string(150, 'o');
  ASSERT_GT(settings.m_strOutputFile.size(), 259u);
  WriteBytes(settings.m_strInputFile, kCompactFile);
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(ReadBytes(settings.m_strOutputFile), Converted(kCompactFile, false));
}

}  // namespace
}  // namespace vestro
