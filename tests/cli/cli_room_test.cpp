// vestro-cli on a file system too small for the problem file: refused,
// exit 1, the existing file as it was. The file system is a 64 KiB tmpfs in
// a mount namespace of the test's own, where the system allows one.
#include <gtest/gtest.h>

#include <string>

#include "app/output_size.h"
#include "engine/problem_count.h"
#include "tests/app/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

TEST(CliRoom, RefusedOnASmallFileSystemWithTheFileLeftAsItWas) {
  TempFolder folder;
  // Mounts the tmpfs over $1, puts a file there and runs vestro-cli ($2) on
  // it; prints its standard error, its status and the file afterwards.
  const char* script =
      "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99\n"
      "printf 'old\\r\\n' > \"$1/p.csv\"\n"
      "\"$2\" generate -o \"$1/p.csv\" 2>\"$1/err\"\n"
      "echo \"status $?\"; cat \"$1/err\"; od -An -c \"$1/p.csv\"\n";
  const Outcome outcome = RunProgram(folder / "run", "/usr/bin/unshare",
                                     {"-rm", "sh", "-c", script, "sh", folder.path(), VESTRO_CLI});
  if (outcome.status != 0) GTEST_SKIP() << "no mount namespace here: " << outcome.err;
  // The defaults' full lines; the tmpfs has its 64 KiB, the file's page
  // counted, as the file is emptied before writing.
  const uint64_t least = BoundProblemFileSize(CountProblems(20, 20, 0xFF, 10, 81), 0).least;
  const std::string message =
      "出力先の空き容量が足りません（必要: 約 " + FormatSize(least) + "、空き: 65.5 KB）。";
  EXPECT_EQ(outcome.out, "status 1\n" + message + "\n   o   l   d  \\r  \\n\n");
}

}  // namespace
}  // namespace vestro
