// vestro-cli on a file system too small for the problem file or the sheet:
// refused, exit 1, the existing file as it was. The file system is a 64 KiB tmpfs in
// a mount namespace of the test's own, where the system allows one.
#include <gtest/gtest.h>

#include <string>

#include "commands/output_size.h"
#include "engine/problem_count.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

TEST(CliRoom, RefusedOnASmallFileSystemWithTheFileLeftAsItWas) {
  // The defaults' full lines into 64 KiB; a default sheet (20 problems: a
  // page and its key) into 4 KiB, which the file's own page fills. The
  // room counts that page, as the file is emptied before writing.
  const struct {
    const char* command;
    const char* size;
    uint64_t least;
    const char* room;
  } cases[] = {
      {"generate", "64k", BoundProblemFileSize(CountProblems(20, 20, 0xFF, 10, 81), 0).least, "65.5 KB"},
      {"sheet", "4k", BoundSheetFileSize(2).least, "4.10 KB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TempFolder folder;
    // Mounts the tmpfs over $1, puts a file there and runs vestro-cli ($2)
    // with the command $3 on it; prints its status, its standard error
    // (kept in memory: the tmpfs may have no room for it) and the file
    // afterwards.
    const std::string script = std::string("mount -t tmpfs -o size=") + c.size + " tmpfs \"$1\" || exit 99\n" +
                               "printf 'old\\r\\n' > \"$1/p.csv\"\n"
                               "err=$(\"$2\" \"$3\" -o \"$1/p.csv\" 2>&1 >/dev/null)\n"
                               "echo \"status $?\"; echo \"$err\"; od -An -c \"$1/p.csv\"\n";
    const Outcome outcome = RunProgram(folder / "run", "/usr/bin/unshare",
                                       {"-rm", "sh", "-c", script, "sh", folder.path(), VESTRO_CLI, c.command});
    if (outcome.status != 0) GTEST_SKIP() << "no mount namespace here: " << outcome.err;
    const std::string message =
        "出力先の空き容量が足りません（必要: 約 " + FormatSize(c.least) + "、空き: " + c.room + "）。";
    EXPECT_EQ(outcome.out, "status 1\n" + message + "\n   o   l   d  \\r  \\n\n");
  }
}

}  // namespace
}  // namespace vestro
