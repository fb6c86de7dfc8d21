// vestro-cli's count and generate --pick as commands: their reports, files
// and messages, with the field checks generate makes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/count_command.h"
#include "commands/stop_request.h"
#include "engine/memory_stream.h"
#include "engine/problem_pick.h"
#include "engine/text_stream.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

// The report count should give, worked out from the compact file's lines.
std::string ReportOf(const std::string& compact, const std::string* bytes) {
  // std::map keeps its keys in byte order, so walking it gives the report's order with no sort.
  // Each key counts the lines that share an operator and the line's first and third characters.
  std::map<std::string, uint64_t> combinations;  // "o\tT\tR" in the report's order
  uint64_t total = 0;
  // Walks CRLF-ended lines only: text after the last CRLF is dropped, and an empty compact string
  // gives total 0 and no combination lines.
  for (size_t start = 0, end; (end = compact.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    const std::string line = compact.substr(start, end - start);
    // A line holding ",-," anywhere counts as subtraction; every other line counts as addition.
    const char op = line.find(",-,") != std::string::npos ? '-' : '+';
    // '+' sorts before '-' in ASCII, as the report orders them.
    ++combinations[std::string{op, '\t', line[0], '\t', line[2]}];
    ++total;
  }
  // The report's lines end in LF, unlike the problem file's CRLF.
  std::string report = "problems\t" + std::to_string(total) + "\n";
  if (bytes) report += "bytes\t" + *bytes + "\n";
  for (const auto& [key, n] : combinations) report += key + "\t" + std::to_string(n) + "\n";
  return report;
}

using CountCommand = CommandTest;

// The report always has a problems line, then a bytes line only when the second argument is true,
// then the combination lines. The combination lines come from the compact lines in all three runs,
// so the line form changes only the bytes figure: full.size() while m_bCompact is unset,
// compact.size() once it is set.
TEST_F(CountCommand, ReportsEachCombinationAndTheBytesOfEitherLineForm) {
  settings.m_strDenom1Max = "12";
  settings.m_strDenom2Max = "10";
  settings.m_strPrimeDenomMax = "7";
  settings.m_strCommonDenomMax = "60";
  // The arguments follow the fields set above: denom1 12, denom2 10, every option bit, prime 7,
  // common 60, then the compact flag.
  const std::string compact = Generated(12, 10, 0xFF, 7, 60, 1);
  const std::string full = Generated(12, 10, 0xFF, 7, 60, 0);
  std::string report;
  ASSERT_TRUE(RunCount(settings, false, &report));
  EXPECT_EQ(report, ReportOf(compact, nullptr));
  const std::string fullBytes = std::to_string(full.size());
  ASSERT_TRUE(RunCount(settings, true, &report));
  EXPECT_EQ(report, ReportOf(compact, &fullBytes));
  settings.m_bCompact = true;
  const std::string compactBytes = std::to_string(compact.size());
  ASSERT_TRUE(RunCount(settings, true, &report));
  EXPECT_EQ(report, ReportOf(compact, &compactBytes));
  EXPECT_EQ(TakeShownMessages(), Messages{});
  // The form's defaults.
  ASSERT_TRUE(RunCount(ProblemSettings{}, false, &report));
  EXPECT_EQ(report.substr(0, 15), "problems\t6674\n+");
}

// Count checks the fields in generate's order, and the first refusal is the only message. Field
// refusals are shown only, while range refusals are also printed on standard output.
TEST_F(CountCommand, RefusesAsGenerateDoesInTheSameOrder) {
  const struct {
    const char* denom1;
    const char* prime;
    const char* common;
    const char* message;
    bool echoed;  // the range line printed on standard output too
  } cases[] = {
      {"x", "1", "1", kJ1, false},         {"20", "1", "99999", kCommonField, false},
      {"20", "1", "81", kPrimeRange, true}, {"20", "10", "1", kCommonRange, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    settings.m_strDenom1Max = c.denom1;
    settings.m_strPrimeDenomMax = c.prime;
    settings.m_strCommonDenomMax = c.common;
    std::string report;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(RunCount(settings, true, &report));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              c.echoed ? std::string(c.message) + "\n" : "");
    EXPECT_EQ(TakeShownMessages(), Messages{c.message});
    // A refused count leaves the report empty.
    EXPECT_EQ(report, "");
  }
}

// With all four fields at 9999 the byte count is long, and a stop requested beforehand makes
// RunCount return false with no message shown.
TEST_F(CountCommand, StopEndsTheByteCountWithoutAMessage) {
  for (std::string* field : {&settings.m_strDenom1Max, &settings.m_strDenom2Max,
                             &settings.m_strPrimeDenomMax, &settings.m_strCommonDenomMax}) {
    *field = "9999";
  }
  RequestStop();
  std::string report;
  EXPECT_FALSE(RunCount(settings, true, &report));
  // Clears the stop request so it does not carry into the later runs.
  ClearStopRequest();
  EXPECT_EQ(TakeShownMessages(), Messages{});
}

// Run stores the pick request, and RunCommand passes it to generate, so every Run here is a pick.
class PickCommand : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    settings.m_strOutputFile = output;
  }
  Messages Run(uint64_t count, uint64_t seed) {
    pick = {count, seed};
    return CommandTest::Run();
  }
  void RunCommand() override { RunGenerate(settings, &pick); }
  // The writer sits in its own scope so it is flushed and gone before the sink's bytes are read.
  static std::string Lines(const PickOutcome& outcome, int compact) {
    StringSink sink;
    {
      TextWriter out(sink, 4096);
      WritePickedProblems(out, outcome.problems, compact);
      EXPECT_TRUE(out.Flush());
    }
    return sink.bytes;
  }

  PickRequest pick{};
  const std::string output = folder / "picked.csv";
};

TEST_F(PickCommand, WritesTheHeaderAndThePickedLines) {
  for (const bool compact : {true, false}) {
    settings.m_bCompact = compact;
    // The file is a CRLF header, "# pick N of total, seed S", followed by the lines PickProblems
    // gives for the default limits with the same count and seed.
    EXPECT_EQ(Run(40, 7), Messages{kCreated});
    EXPECT_EQ(ReadBytes(output), "# pick 40 of 6674, seed 7\r\n" +
                                     Lines(PickProblems(20, 20, 0xFF, 10, 81, 40, 7), compact));
  }
  // Fewer admitted than asked for: all of them, and N says how many.
  settings.m_strDenom1Max = "4";
  settings.m_strDenom2Max = "4";
  EXPECT_EQ(Run(100000, 0), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), "# pick 50 of 50, seed 0\r\n" + Generated(4, 4, 0xFF, 10, 81, 0));
}

TEST_F(PickCommand, RefusesAsGenerateDoes) {
  settings.m_strDenom1Max = "x";
  EXPECT_EQ(Run(40, 1), Messages{kJ1});
  settings.m_strDenom1Max = "20";
  settings.m_strPrimeDenomMax = "1";
  // The old contents show whether the refusal empties the file.
  WriteBytes(output, "old contents\r\n");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Run(40, 1), Messages{kPrimeRange});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string(kPrimeRange) + "\n");
  EXPECT_EQ(ReadBytes(output), "");
}

// The converter passes over the header line: the worksheet of a picked
// file is the worksheet of its problem lines.
TEST_F(PickCommand, ConverterSkipsTheHeaderLine) {
  settings.m_bCompact = true;
  EXPECT_EQ(Run(40, 3), Messages{kCreated});
  const std::string picked = ReadBytes(output);
  // Drops everything through the first CRLF, which is the header line.
  const std::string lines = picked.substr(picked.find("\r\n") + 2);
  EXPECT_EQ(Converted(picked, 1), Converted(lines, 1));
}

}  // namespace
}  // namespace vestro
