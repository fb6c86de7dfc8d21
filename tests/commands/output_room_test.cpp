// Before a problem file is written: its size from the problem counts, the
// room of its file system, the refusal when it cannot fit and the question
// before a large one. And the sizes as the messages write them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/output_size.h"
#include "commands/stop_request.h"
#include "engine/problem_count.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

const char kOld[] = "the file as it was\r\n";

// A display that stops the command at its first block, so a setting of
// gigabytes writes only its beginning.
class StopAtOnce final : public ProgressDisplay {
 public:
  int64_t ShowAfter() const override { return 0; }
  int64_t UpdateInterval() const override { return 0; }
  bool Update(const ProgressReport&) override { return true; }
};

class RoomBeforeWriting : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    WriteBytes(output, kOld);
  }

  // Generates with these limits into output, the file system having room
  // bytes free.
  Messages Run(const std::string& d1, const std::string& d2, const std::string& common,
               const std::string& prime, bool compact, std::optional<uint64_t> room) {
    SetOutputRoomProbe([room](const std::string&) { return room; });
    settings.m_strDenom1Max = d1;
    settings.m_strDenom2Max = d2;
    settings.m_strCommonDenomMax = common;
    settings.m_strPrimeDenomMax = prime;
    settings.m_bCompact = compact;
    settings.m_strOutputFile = output;
    return CommandTest::Run();
  }

  const std::string output = folder / "problems.csv";
};

TEST_F(RoomBeforeWriting, BoundsHoldTheFileGenerateWrites) {
  const struct {
    int d1, d2, prime, common;
    GenOptions options;
  } cases[] = {
      {20, 20, 10, 81, 0xFF},  {2, 2, 2, 2, 0xFF},     {30, 12, 9999, 9999, 0xFF},
      {40, 40, 7, 200, 0x5D},  {15, 60, 13, 9999, 0xAA}, {9, 9, 3, 9999, 0x00},
  };
  for (const auto& c : cases) {
    for (const int compact : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.d1 << "/" << c.d2 << " prime " << c.prime << " common "
                                      << c.common << " options " << int{c.options} << " compact " << compact);
      const CountOutcome count = CountProblems(c.d1, c.d2, c.options, c.prime, c.common);
      ASSERT_TRUE(count.accepted);
      const COutputSize size = BoundProblemFileSize(count, compact);
      const uint64_t actual = Generated(c.d1, c.d2, c.options, c.prime, c.common, compact).size();
      EXPECT_LE(size.least, actual);
      EXPECT_GE(size.most, actual);
      EXPECT_LE(size.least, size.Estimate());
      EXPECT_LE(size.Estimate(), size.most);
      EXPECT_EQ(actual == 0, size.least == 0);
    }
  }
}

TEST_F(RoomBeforeWriting, RefusedBeforeTheFileIsEmptiedWhenEvenTheSmallestDoesNotFit) {
  // The defaults' 6674 problems: at least 100110 bytes as compact lines.
  const CountOutcome count = CountProblems(20, 20, 0xFF, 10, 81);
  const uint64_t least = BoundProblemFileSize(count, 1).least;
  ASSERT_EQ(least, 15u * 6674);
  EXPECT_EQ(Run("20", "20", "81", "10", true, least - 1),
            Messages{"出力先の空き容量が足りません（必要: 約 100 KB、空き: 100 KB）。"});
  EXPECT_EQ(ReadBytes(output), kOld);
  EXPECT_EQ(Run("20", "20", "81", "10", true, 5'000),
            Messages{"出力先の空き容量が足りません（必要: 約 100 KB、空き: 5.00 KB）。"});
  EXPECT_EQ(ReadBytes(output), kOld);
  // Full lines are longer: the same room is far too small for them.
  EXPECT_EQ(Run("20", "20", "81", "10", false, least).size(), 1u);
  EXPECT_EQ(ReadBytes(output), kOld);

  EXPECT_EQ(Run("20", "20", "81", "10", true, least), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), Generated(20, 20, 0xFF, 10, 81, 1));
  // Not a regular file (a device, a missing folder): nothing to check.
  EXPECT_EQ(Run("20", "20", "81", "10", true, std::nullopt), Messages{kCreated});
}

TEST_F(RoomBeforeWriting, AFileThatMayPassAGigabyteIsAskedForFirst) {
  SetProgressDisplayFactory([] { return std::make_unique<StopAtOnce>(); });
  const uint64_t plenty = uint64_t{1} << 50;
  // 348 MB of compact lines: at most a gigabyte, written without a question.
  const CountOutcome small = CountProblems(100, 100, 0xFF, 9999, 9999);
  ASSERT_LE(BoundProblemFileSize(small, 1).most, kLargeOutputBytes);
  EXPECT_EQ(Run("100", "100", "9999", "9999", true, plenty), Messages{});
  EXPECT_TRUE(StopRequested());
  EXPECT_NE(ReadBytes(output), kOld);

  // 4 GB: the question, with the size and the number of problems.
  const CountOutcome large = CountProblems(300, 300, 0xFF, 3, 9999);
  const COutputSize size = BoundProblemFileSize(large, 1);
  ASSERT_GT(size.most, kLargeOutputBytes);
  const std::string question = "約 " + FormatSize(size.Estimate()) + " の問題ファイルを作成します（" +
                               FormatCount(size.problems) + " 問）。続けますか？";
  WriteBytes(output, kOld);
  ClearStopRequest();
  AnswerNextQuestion(false);
  EXPECT_EQ(Run("300", "300", "9999", "3", true, plenty), Messages{question});
  EXPECT_EQ(ReadBytes(output), kOld);
  EXPECT_FALSE(StopRequested());

  AnswerNextQuestion(true);
  EXPECT_EQ(Run("300", "300", "9999", "3", true, plenty), Messages{question});
  EXPECT_TRUE(StopRequested());
  const std::string written = ReadBytes(output);
  ASSERT_GT(written.size(), 0u);
  EXPECT_EQ(written, GeneratedBeginning(written.size(), 300, 300, 0xFF, 3, 9999, 1).substr(0, written.size()));
}

TEST(OutputRoom, SizesAndCountsAsTheMessagesWriteThem) {
  const struct {
    uint64_t bytes;
    const char* text;
  } sizes[] = {
      {0, "0.00 KB"},          {999, "1.00 KB"},       {15'000, "15.0 KB"},
      {999'499, "999 KB"},     {999'500, "1.00 MB"},   {4'143'900'000, "4.14 GB"},
      {8'000'000'000'000, "8.00 TB"}, {2'000'000'000'000'000, "2000 TB"},
  };
  for (const auto& c : sizes) EXPECT_EQ(FormatSize(c.bytes), c.text) << c.bytes;
  const struct {
    uint64_t count;
    const char* text;
  } counts[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {276480000, "276,480,000"}};
  for (const auto& c : counts) EXPECT_EQ(FormatCount(c.count), c.text) << c.count;
  EXPECT_EQ(FormatDuration(3725.4), "1:02:05");
  EXPECT_EQ(FormatDuration(59.6), "0:01:00");
}

}  // namespace
}  // namespace vestro
