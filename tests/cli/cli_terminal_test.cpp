// vestro-cli's progress line: on a terminal (a pseudo-terminal here) after a
// second of work, rewritten in place and cleared at the end; nothing at all
// when standard error is not a terminal.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"
#include "tests/support/slow_fifo.h"

namespace vestro {
namespace {

using namespace std::chrono_literals;

// Runs vestro-cli with args, a pseudo-terminal as its standard input,
// output and error; returns everything the terminal received and sets
// *status.
std::string RunOnTerminal(const std::vector<std::string>& args, int* status) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(VESTRO_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  EXPECT_GT(pid, 0);
  std::string seen;
  char buffer[4096];
  // The terminal reports an error once the child has closed its side.
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<size_t>(n));
  close(master);
  EXPECT_EQ(waitpid(pid, status, 0), pid);
  return seen;
}

TEST(CliTerminal, ProgressLineOnATerminalOnly) {
  TempFolder folder;
  const std::string output = folder / "output";
  const std::string problems = folder / "problems.csv";
  WriteBytes(problems, PickedCompact(60, 60, 0xFF, 9999, 9999, 2000, 1));
  const std::string compact = Generated(60, 60, 0xFF, 9999, 9999, 1);
  // Runs of well over a second: 45 MB of compact lines into a pipe read at
  // about 30 MB/s, and the 0.6 MB PDF of 2000 problems into one read at
  // about 0.2 MB/s, so that its first 256 KiB block (about 80 of its 200
  // pages) takes more than the second the line waits for.
  const struct {
    const char* name;
    std::vector<std::string> args;
    size_t chunk;
    std::chrono::milliseconds pause;
    std::function<void(const std::string& written)> check;
  } cases[] = {
      {"generate",
       {"generate", "--compact", "--denom1-max", "60", "--denom2-max", "60", "--common-denom-max", "9999",
        "--prime-denom-max", "9999", "-o", output},
       1 << 16, 2ms,
       [&](const std::string& written) { EXPECT_EQ(written.size(), compact.size()); }},
      {"sheet",
       {"sheet", "-i", problems, "-o", output},
       1 << 12, 20ms,
       [](const std::string& written) { EXPECT_TRUE(written.ends_with("%%EOF\n")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string terminal;
    {
      SlowFifo fifo(output, c.chunk, c.pause);
      int status = 0;
      terminal = RunOnTerminal(c.args, &status);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      c.check(fifo.Bytes());
    }
    // "\r<line>\e[K" at least once, then "\r\e[K" and the message on a
    // clean line (the terminal turns "\n" into CR LF).
    const std::string line = "\r書き込み済み ";
    const size_t first = terminal.find(line);
    ASSERT_NE(first, std::string::npos) << terminal;
    // The share done, and the time left from it.
    EXPECT_NE(terminal.find("/秒）、進み具合 ", first), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("%、残り約 0:00:", first), std::string::npos) << terminal;
    const std::string end = "\r\x1B[K問題を作成しました。\r\n";
    ASSERT_GE(terminal.size(), end.size());
    EXPECT_EQ(terminal.substr(terminal.size() - end.size()), end) << terminal;
    EXPECT_EQ(terminal.find(line, terminal.size() - end.size()), std::string::npos);

    SlowFifo fifo(output, c.chunk, c.pause);
    const Outcome plain = RunProgram(folder / "plain", VESTRO_CLI, c.args);
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "問題を作成しました。\n");
    EXPECT_EQ(plain.err, "");
    c.check(fifo.Bytes());
  }
}

}  // namespace
}  // namespace vestro
