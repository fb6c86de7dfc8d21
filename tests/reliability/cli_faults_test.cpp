// vestro-cli under faults a test can only make from outside the process:
// Ctrl-C in the middle of an endless generation, and two conversions
// writing the same worksheet at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"
#include "tests/support/ext4_folder.h"
#include "tests/support/stopped_pdf.h"

namespace vestro {
namespace {

using namespace std::chrono_literals;

const char kConvertOutputMessage[] =
    "出力ファイル名が不正です。または、フォルダが存在しません（作成してください）。\n";

// vestro-cli started with args; standard output and error go to files of folder.
class CliProcess : public ChildProcess {
 public:
  CliProcess(const TempFolder& folder, const std::string& name, const std::vector<std::string>& args)
      : ChildProcess(folder / name, VESTRO_CLI, args) {}
};

off_t FileSize(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// True while some process named by pid holds a flock lock on the file.
bool HoldsLock(pid_t pid, const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  const std::string inode = ":" + std::to_string(st.st_ino);
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, owner, file;
    fields >> number >> kind >> advisory >> mode >> owner >> file;
    if (kind == "FLOCK" && owner == std::to_string(pid) && file.ends_with(inode)) return true;
  }
  return false;
}

std::string DrawnAlone(const char* line) {
  StringSink sink;
  {
    TextWriter out(sink);
    EXPECT_EQ(ConvertProblemLine(out, 0, line), 1) << line;
  }
  return sink.bytes;
}

// 150/150 writes a gigabyte (every limit at 9999 would be terabytes, which
// no disk here has room for); Ctrl-C must stop it at once and leave a file
// that is the beginning of the problem file, cut at a line end.
TEST(CliFaults, InterruptedGeneratorLeavesWholeCorrectLines) {
  std::string notExt4;
  TempFolder folder(Ext4Base(&notExt4));
  const std::string output = folder / "endless.csv";
  CliProcess cli(folder, "generate",
                 {"generate", "--compact", "--denom1-max", "150", "--denom2-max", "150",
                  "--common-denom-max", "9999", "--prime-denom-max", "9999", "-o", output});
  // Let it get well past the first flushes.
  for (int k = 0; k < 3000 && FileSize(output) < (4 << 20); ++k) std::this_thread::sleep_for(10ms);
  ASSERT_GE(FileSize(output), 4 << 20) << "the generator wrote too little";
  ASSERT_EQ(kill(cli.pid(), SIGINT), 0);
  ASSERT_TRUE(cli.WaitFor(10s)) << "still running after Ctrl-C";
  EXPECT_TRUE(WIFSIGNALED(cli.status()) && WTERMSIG(cli.status()) == SIGINT)
      << "status " << cli.status();

  const std::string bytes = ReadBytes(output);
  ASSERT_TRUE(bytes.ends_with("\r\n")) << "the file ends inside a line";
  StringSink sink;
  TextWriter worksheet(sink);
  size_t lines = 0;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = bytes.substr(start, end - start);
    ASSERT_EQ(ConvertProblemLine(worksheet, 0, line.c_str()), 1) << "line " << lines << ": " << line;
    ++lines;
    start = end + 2;
  }
  EXPECT_GT(lines, 100000u);
  // Nor does it keep disk space allocated past its end.
  if (!notExt4.empty()) GTEST_SKIP() << notExt4;
  struct stat st;
  ASSERT_EQ(stat(output.c_str(), &st), 0);
  EXPECT_LE(static_cast<long long>(st.st_blocks) * 512,
            (st.st_size + st.st_blksize - 1) / st.st_blksize * st.st_blksize);
}

// A Ctrl-C at any moment leaves exactly the beginning of the full output,
// ending after a whole unit: a line of a problem file, a drawing (eight
// lines) of a worksheet. Each command is interrupted at several moments of
// a run that takes longer than all of them.
class InterruptedOutput : public ::testing::Test {
 protected:
  // Runs vestro-cli with args, Ctrl-C once its output has grown `growths`
  // more times after its first bytes reached the file (each poll with a
  // deadline, so the moment is a point in the output, not on the clock),
  // and returns what it wrote.
  std::string Interrupted(const std::vector<std::string>& args, int growths) {
    std::remove(output.c_str());
    CliProcess cli(folder, "interrupted", args);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    int64_t size = 0;
    for (int seen = -1; seen < growths && std::chrono::steady_clock::now() < deadline;) {
      const int64_t now = FileSize(output);
      if (now > size) {
        size = now;
        ++seen;
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    EXPECT_GT(size, 0) << "nothing written";
    EXPECT_EQ(kill(cli.pid(), SIGINT), 0);
    EXPECT_TRUE(cli.WaitFor(10s)) << "still running after Ctrl-C";
    EXPECT_TRUE(WIFSIGNALED(cli.status()) && WTERMSIG(cli.status()) == SIGINT)
        << "status " << cli.status() << ": the run ended before its Ctrl-C";
    EXPECT_EQ(cli.out(), "");
    EXPECT_EQ(cli.err(), "");
    return ReadBytes(output);
  }

  // How many times the output grows past its first bytes before Ctrl-C.
  static constexpr int kMoments[] = {0, 1, 3};
  TempFolder folder;
  const std::string output = folder / "interrupted.out";
};

TEST_F(InterruptedOutput, ProblemFileEndsAfterAWholeLine) {
  for (const bool compact : {true, false}) {
    for (const auto after : kMoments) {
      SCOPED_TRACE(testing::Message() << (compact ? "compact" : "full") << " lines, Ctrl-C after "
                                      << after << " more writes");
      // About a gigabyte in either form, which takes longer than every
      // moment and fits on the disk.
      const std::string limit = compact ? "150" : "80";
      std::vector<std::string> args{"generate", "--denom1-max", limit, "--denom2-max", limit,
                                    "--common-denom-max", "9999", "--prime-denom-max", "9999",
                                    "-o", output};
      if (compact) args.push_back("--compact");
      const std::string bytes = Interrupted(args, after);
      ASSERT_GT(bytes.size(), 0u);
      EXPECT_TRUE(bytes.ends_with("\r\n")) << "the file ends inside a line";
      const int max = compact ? 150 : 80;
      const std::string full = GeneratedBeginning(bytes.size(), max, max, 0xFF, 9999, 9999, compact);
      ASSERT_GE(full.size(), bytes.size());
      EXPECT_TRUE(full.compare(0, bytes.size(), bytes) == 0)
          << "the file is not the beginning of the problem file";
    }
  }
}

TEST_F(InterruptedOutput, WorksheetEndsAfterAWholeDrawing) {
  const std::string problems = folder / "problems.csv";
  ASSERT_EQ(RunProgram(folder / "generate", VESTRO_CLI,
                       {"generate", "--compact", "--denom1-max", "80", "--denom2-max", "80",
                        "--common-denom-max", "9999", "--prime-denom-max", "9999", "-o", problems})
                .status,
            0);
  const std::string input = ReadBytes(problems);
  for (const bool answers : {true, false}) {
    for (const auto after : kMoments) {
      SCOPED_TRACE(testing::Message() << (answers ? "answers" : "no answers") << ", Ctrl-C after "
                                      << after << " more writes");
      std::vector<std::string> args{"convert", "-i", problems, "-o", output};
      if (answers) args.push_back("--answers");
      const std::string bytes = Interrupted(args, after);
      ASSERT_GT(bytes.size(), 0u);
      EXPECT_EQ(CountLineEnds(bytes) % 8, 0u) << "the file ends inside a drawing";
      EXPECT_TRUE(bytes.ends_with("\r\n\r\n\r\n\r\n\r\n"));
      const std::string full = ConvertedBeginning(bytes.size(), input, answers);
      ASSERT_GE(full.size(), bytes.size());
      EXPECT_TRUE(full.compare(0, bytes.size(), bytes) == 0)
          << "the file is not the beginning of the worksheet";
    }
  }
}

TEST_F(InterruptedOutput, SheetEndsAfterAWholePage) {
  // 10000 problems, 500 pages and their key: seconds of work.
  const std::string problems = folder / "problems.csv";
  WriteBytes(problems, PickedCompact(60, 60, 0xFF, 9999, 9999, 10000, 1));
  for (const auto after : kMoments) {
    SCOPED_TRACE(testing::Message() << "Ctrl-C after " << after << " more writes");
    (void)Interrupted({"sheet", "-i", problems, "-o", output}, after);
    ExpectStoppedSheetPdf(output, 1000);
  }
}

// The first conversion holds its worksheet for exclusive use while it reads
// its input (a pipe that the test keeps open); a second conversion to the
// same worksheet must be refused, and the first must finish unharmed.
TEST(CliFaults, SecondConvertToTheSameOutputIsRefused) {
  TempFolder folder;
  const std::string pipe = folder / "slow-input";
  const std::string input = folder / "problems.csv";
  const std::string output = folder / "worksheet.txt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  WriteBytes(input, "d,A,7,12,+,11,18\r\n");
  WriteBytes(output, "old worksheet");
  // Open for reading and writing, so neither side waits for the other to open.
  const int feed = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(feed, 0);

  CliProcess first(folder, "first", {"convert", "-i", pipe, "-o", output});
  for (int k = 0; k < 1000 && !HoldsLock(first.pid(), output); ++k) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(HoldsLock(first.pid(), output)) << "the first conversion never took its output";

  CliProcess second(folder, "second", {"convert", "-i", input, "-o", output});
  ASSERT_TRUE(second.WaitFor(10s));
  EXPECT_TRUE(WIFEXITED(second.status()) && WEXITSTATUS(second.status()) == 1);
  EXPECT_EQ(second.err(), kConvertOutputMessage);
  EXPECT_EQ(second.out(), "");

  const char line[] = "c,A,1,2,+,1,3\r\n";
  ASSERT_EQ(write(feed, line, sizeof line - 1), static_cast<ssize_t>(sizeof line - 1));
  ASSERT_EQ(close(feed), 0);
  ASSERT_TRUE(first.WaitFor(10s));
  EXPECT_TRUE(WIFEXITED(first.status()) && WEXITSTATUS(first.status()) == 0);
  EXPECT_EQ(first.out(), "問題を作成しました。\n");
  EXPECT_EQ(ReadBytes(output), DrawnAlone("c,A,1,2,+,1,3"));
}

}  // namespace
}  // namespace vestro
