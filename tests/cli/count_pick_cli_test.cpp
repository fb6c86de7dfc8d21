// vestro-cli count and generate --pick as a script sees them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "commands/command_files.h"
#include "tests/cli/cli_interrupt.h"
#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

using namespace std::chrono_literals;

// Each test gets a fresh fixture with its own TempFolder; Cli runs the built vestro-cli once and
// returns its exit status and its captured standard output and error.
class CountPickCli : public ::testing::Test {
 protected:
  Outcome Cli(const std::vector<std::string>& args) {
    return RunProgram(folder / "cli", VESTRO_CLI, args);
  }
  TempFolder folder;
};

// Limits small enough to check the count table row by row: denominators up to 4 on both sides,
// additions only, types a and c.
const std::vector<std::string> kSmall = {"--denom1-max", "4",  "--denom2-max", "4",
                                         "--ops",        "add", "--types",      "a,c"};

TEST_F(CountPickCli, CountPrintsTheTableAndExits0) {
  std::vector<std::string> args = {"count", "--bytes"};
  args.insert(args.end(), kSmall.begin(), kSmall.end());
  const Outcome outcome = Cli(args);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // 4/4, additions of types a and c (full lines): 1/2+1/2 whole; over 3
  // the sums 2/3, 3/3, 3/3, 4/3; over 4 the sums 2/4, 4/4, 4/4, 6/4; and
  // 2 + 2 + 4 + 4 problems of coprime pairs 2/3, 3/2, 3/4, 4/3.
  const std::string full = Generated(4, 4, GEN_ADD | GEN_SAME_DENOM | GEN_PRODUCT_DENOM | 3, 10,
                                     81, 0);
  // The four rows after bytes add up to the problems line, 2 + 2 + 5 + 12 = 21, and bytes must
  // equal the size of the text Generated builds, so count reports what generate would write
  // without writing it.
  EXPECT_EQ(outcome.out, "problems\t21\n"
                         "bytes\t" + std::to_string(full.size()) + "\n"
                         "+\ta\tA\t2\n"
                         "+\ta\tB\t2\n"
                         "+\ta\tC\t5\n"
                         "+\tc\tA\t12\n");
}

TEST_F(CountPickCli, BytesAreTheSizeGenerateWritesInEitherForm) {
  // Compact and full lines differ in length, so a byte count that is right for only one form fails
  // here.
  for (const bool compact : {true, false}) {
    std::vector<std::string> flags = {"--denom1-max", "30", "--prime-denom-max", "13",
                                      "--reduce", "needed"};
    if (compact) flags.push_back("--compact");
    std::vector<std::string> count = {"count", "--bytes"}, generate = {"generate", "-o"};
    generate.push_back(folder / "all.csv");
    count.insert(count.end(), flags.begin(), flags.end());
    generate.insert(generate.end(), flags.begin(), flags.end());
    ASSERT_EQ(Cli(generate).status, 0);
    const Outcome outcome = Cli(count);
    ASSERT_EQ(outcome.status, 0);
    const size_t at = outcome.out.find("bytes\t");
    ASSERT_NE(at, std::string::npos);
    // at + 6 skips the six characters of "bytes\t", and stoull stops at the newline after the
    // digits; streaming compact names the form whose sizes differ.
    EXPECT_EQ(std::stoull(outcome.out.substr(at + 6)), ReadBytes(folder / "all.csv").size())
        << compact;
  }
}

TEST_F(CountPickCli, PickReproducesItsFileFromTheSeedInItsHeader) {
  const std::string first = folder / "first.csv", again = folder / "again.csv";
  // No seed: one is drawn, and the header tells it.
  ASSERT_EQ(Cli({"generate", "--compact", "--pick", "40", "-o", first}).status, 0);
  const std::string bytes = ReadBytes(first);
  ASSERT_TRUE(bytes.starts_with("# pick 40 of 6674, seed ")) << bytes.substr(0, 60);
  // The header prefix checked above is 24 characters long, so the seed is the digits from there to
  // the CR LF that ends the header.
  const std::string seed = bytes.substr(24, bytes.find("\r\n") - 24);
  // --pick=40 is the joined spelling of the flag; with the header's seed it must rebuild the file
  // byte for byte.
  ASSERT_EQ(Cli({"generate", "--compact", "--pick=40", "--seed", seed, "-o", again}).status, 0);
  EXPECT_EQ(ReadBytes(again), bytes);
  // 41 line ends: one for the header and one for each of the 40 picked problems.
  EXPECT_EQ(CountLineEnds(bytes), 41u);
  // Two draws from the system differ (a chance of one in 2^64 that they do not).
  ASSERT_EQ(Cli({"generate", "--compact", "--pick", "40", "-o", again}).status, 0);
  EXPECT_NE(ReadBytes(again), bytes);
}

TEST_F(CountPickCli, BadPickOrSeedIsAUsageError) {
  const std::string out = folder / "x.csv";
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"generate", "--pick", "0", "-o", out}, "--pick takes a whole number from 1 to 100000, not '0'"},
      {{"generate", "--pick", "100001"}, "--pick takes a whole number from 1 to 100000, not '100001'"},
      {{"generate", "--pick", "+5"}, "--pick takes a whole number from 1 to 100000, not '+5'"},
      {{"generate", "--pick="}, "--pick takes a whole number from 1 to 100000, not ''"},
      {{"generate", "--pick", "4", "--seed", "-1"},
       "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"generate", "--pick", "4", "--seed", "18446744073709551616"},
       "--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"generate", "--seed", "5"}, "'--seed' needs '--pick'"},
      {{"generate", "--bytes"}, "unknown flag '--bytes' for generate"},
      {{"count", "--pick", "4"}, "unknown flag '--pick' for count"},
      {{"count", "-o", out}, "unknown flag '-o' for count"},
  };
  // Every case is a usage error: exit status 2, nothing on standard output, and a first line of
  // standard error that is the program name plus the message; later lines are not compared.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const Outcome outcome = Cli(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), std::string("vestro-cli: ") + c.error);
  }
  // The largest seed is accepted.
  EXPECT_EQ(Cli({"generate", "--pick", "1", "--seed", "18446744073709551615", "-o", out}).status, 0);
  // The 48 bytes are the 45-byte header with its CR LF, followed by the start of the first problem
  // line.
  EXPECT_EQ(ReadBytes(out).substr(0, 48), "# pick 1 of 6674, seed 18446744073709551615\r\n(a)");
}

// Values that the flags accept but the settings refuse exit with 1, not the usage status 2: the J2
// message goes only to standard error, and the limit message appears on both streams.
TEST_F(CountPickCli, RefusedFieldOrLimitExits1) {
  const Outcome field = Cli({"count", "--denom2-max", "12345"});
  EXPECT_EQ(field.status, 1);
  EXPECT_EQ(field.out, "");
  EXPECT_EQ(field.err, "J2は9999以下の整数でなければなりません。\n");
  const Outcome limit = Cli({"count", "--common-denom-max", "1"});
  EXPECT_EQ(limit.status, 1);
  const char kRange[] = "通分時の分母の上限は、2以上で、9999までの正の整数としてください。\n";
  EXPECT_EQ(limit.out, kRange);
  EXPECT_EQ(limit.err, kRange);
}

// With every limit at 9999, the byte count runs far past the 50 ms before the interrupt, so Ctrl-C
// must end it with nothing printed, not even a partial table.
TEST_F(CountPickCli, CtrlCEndsALongByteCount) {
  ChildProcess cli(folder / "long", VESTRO_CLI,
                   {"count", "--bytes", "--denom1-max", "9999", "--denom2-max", "9999",
                    "--prime-denom-max", "9999", "--common-denom-max", "9999"});
  InterruptAndExpectTheEnd(cli, 50ms);
  // InterruptAndExpectTheEnd can fail fatally; returning then keeps the output checks away from a
  // process that was not seen to end.
  if (HasFatalFailure()) return;
  EXPECT_EQ(cli.out(), "");
  EXPECT_EQ(cli.err(), "");
}

}  // namespace
}  // namespace vestro
