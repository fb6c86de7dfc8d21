// The curriculum's commands: the list of steps, a step's problems and
// answers as lines of UTF-8, and where those lines go.
#include "commands/problems_command.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_files.h"
#include "commands/count_command.h"
#include "commands/stop_request.h"
#include "engine/memory_stream.h"
#include "tests/commands/command_fixture.h"

namespace vestro {
namespace {

// The step with its default limits, each of changes then set.
std::unique_ptr<Step> StepAt(const char* id, std::vector<std::pair<StepLimit, int>> changes = {}) {
  const StepInfo* info = FindStep(id);
  EXPECT_NE(info, nullptr) << id;
  StepLimits limits = DefaultLimits(*info);
  for (const auto& [limit, value] : changes) limits[limit] = value;
  return MakeStep(id, limits);
}

// Everything WriteStepProblems writes, and in *lines the lines it counted.
std::string Written(const Step& step, const PickRequest* pick, uint64_t* lines = nullptr) {
  StringSink sink;
  uint64_t counted = 0;
  {
    TextWriter writer(sink);
    WriteStepProblems(writer, step, pick, &counted);
    EXPECT_TRUE(writer.Flush());
  }
  if (lines) *lines = counted;
  return sink.bytes;
}

// The lines of text, each with its LF; what follows the last LF is dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end + 1 - start));
  }
  return lines;
}

TEST(StepList, HasALineForEveryStepInTheCurriculumsOrder) {
  const std::vector<std::string> lines = Lines(StepListText());
  ASSERT_EQ(lines.size(), StepInfos().size());
  for (size_t k = 0; k < lines.size(); ++k) {
    EXPECT_TRUE(lines[k].starts_with(std::string(StepInfos()[k]->id) + "\t")) << lines[k];
  }
  EXPECT_EQ(lines[9], "4-6\t4年\t4年 帯分数のひき算（くり下がりあり）\n");
}

// Small limits, so that every line can be written out: answers of one form
// (below 1, whole), the improper fraction first where every term is a
// fraction, the mixed number first where one is mixed or whole, a step
// with no problem at its limits.
TEST(StepProblems, ListEveryProblemWithItsAnswerFormsInTheFixedOrder) {
  const struct {
    const char* id;
    std::vector<std::pair<StepLimit, int>> limits;
    const char* lines;
  } cases[] = {
      {"3-1",
       {{StepLimit::kDenomMax, 4}},
       "# 3-1 3年 同分母のたし算（答えが1より小さい）, all 4\n"
       "3-1,1/3 + 1/3,2/3,2/3\n"
       "3-1,1/4 + 1/4,2/4,2/4\n"
       "3-1,1/4 + 2/4,3/4,3/4\n"
       "3-1,2/4 + 1/4,3/4,3/4\n"},
      {"4-1",
       {{StepLimit::kDenomMax, 3}},
       "# 4-1 4年 真分数のたし算（答えが1より大きい）, all 1\n"
       "4-1,2/3 + 2/3,4/3,1 1/3\n"},
      {"4-6",
       {{StepLimit::kDenomMax, 3}, {StepLimit::kWholeMax, 2}},
       "# 4-6 4年 帯分数のひき算（くり下がりあり）, all 3\n"
       "4-6,1 1/3 - 2/3,2/3,2/3\n"
       "4-6,2 1/3 - 2/3,1 2/3,5/3\n"
       "4-6,2 1/3 - 1 2/3,2/3,2/3\n"},
      {"4-7",
       {{StepLimit::kDenomMax, 2}, {StepLimit::kWholeMax, 2}},
       "# 4-7 4年 整数－分数, all 3\n"
       "4-7,1 - 1/2,1/2,1/2\n"
       "4-7,2 - 1/2,1 1/2,3/2\n"
       "4-7,2 - 1 1/2,1/2,1/2\n"},
      {"3-1", {{StepLimit::kDenomMax, 2}}, "# 3-1 3年 同分母のたし算（答えが1より小さい）, all 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::unique_ptr<Step> step = StepAt(c.id, c.limits);
    ASSERT_NE(step, nullptr);
    uint64_t lines = 0;
    EXPECT_EQ(Written(*step, nullptr, &lines), c.lines);
    EXPECT_EQ(lines, step->Count());
  }
}

TEST(StepProblems, APickIsItsHeaderAndPartOfTheFullListInItsOrder) {
  const std::unique_ptr<Step> step = StepAt("4-6");
  ASSERT_NE(step, nullptr);
  const std::vector<std::string> all = Lines(Written(*step, nullptr));
  ASSERT_EQ(all.size(), step->Count() + 1);
  const PickRequest pick{20, 42};
  uint64_t lines = 0;
  const std::string bytes = Written(*step, &pick, &lines);
  const std::vector<std::string> picked = Lines(bytes);
  ASSERT_EQ(picked.size(), 21u);
  EXPECT_EQ(lines, 20u);
  EXPECT_EQ(picked[0], "# 4-6 4年 帯分数のひき算（くり下がりあり）, pick 20 of " +
                           std::to_string(step->Count()) + ", seed 42\n");
  // Each picked line is a later line of the full list than the one before.
  size_t at = 1;
  for (size_t k = 1; k < picked.size(); ++k) {
    while (at < all.size() && all[at] != picked[k]) ++at;
    EXPECT_LT(at, all.size()) << picked[k];
    ++at;
  }
  EXPECT_EQ(Written(*step, &pick), bytes);
  const PickRequest other{20, 43};
  EXPECT_NE(Written(*step, &other), bytes);
}

TEST(StepProblems, APickOfMoreThanTheStepHasIsEveryProblem) {
  const std::unique_ptr<Step> step = StepAt("3-1", {{StepLimit::kDenomMax, 4}});
  ASSERT_NE(step, nullptr);
  const PickRequest pick{100000, 7};
  const std::string all = Written(*step, nullptr);
  EXPECT_EQ(Written(*step, &pick),
            "# 3-1 3年 同分母のたし算（答えが1より小さい）, pick 4 of 4, seed 7\n" +
                all.substr(all.find('\n') + 1));
}

// A stop ends the list after a whole line, and the step is not listed on.
TEST(StepProblems, AStoppedListEndsAfterAWholeLine) {
  const std::unique_ptr<Step> step = StepAt("5-5");
  ASSERT_NE(step, nullptr);
  const std::string all = Written(*step, nullptr);
  ASSERT_GT(all.size(), 8 * TextWriter::kMinCapacity);
  const std::atomic<bool> stop{true};
  StringSink sink;
  uint64_t lines = 0;
  std::vector<char> buffer(4 * TextWriter::kMinCapacity);
  {
    TextWriter writer(sink, buffer);
    writer.StopWhen(stop);
    WriteStepProblems(writer, *step, nullptr, &lines);
    (void)writer.Flush();
    EXPECT_TRUE(writer.Stopped());
  }
  ASSERT_FALSE(sink.bytes.empty());
  EXPECT_EQ(sink.bytes.back(), '\n');
  EXPECT_EQ(all.substr(0, sink.bytes.size()), sink.bytes);
  EXPECT_LT(lines, 200u);
}

TEST(StepCount, IsTheStepsProblemsLine) {
  std::string report;
  StepChoice choice{"3-1", DefaultLimits(*FindStep("3-1"))};
  choice.limits[StepLimit::kDenomMax] = 4;
  ASSERT_TRUE(RunStepCount(choice, &report));
  EXPECT_EQ(report, "problems\t4\n");
  choice = {"5-1", DefaultLimits(*FindStep("5-1"))};
  ASSERT_TRUE(RunStepCount(choice, &report));
  EXPECT_EQ(report, "problems\t" + std::to_string(MakeStep("5-1", choice.limits)->Count()) + "\n");
  choice.id = "9-9";
  EXPECT_FALSE(RunStepCount(choice, &report));
}

// Standard output for the command: what it was given, or a sink that
// fails every write.
class ProblemsCommand : public CommandTest {
 protected:
  void RunCommand() override {
    result = RunProblems(choice, pick, output, failing ? static_cast<ByteSink&>(full) : out);
  }

  struct FullSink final : ByteSink {
    bool Write(const char*, size_t) override { return false; }
  };

  StepChoice choice{"3-1", DefaultLimits(*FindStep("3-1"))};
  const PickRequest* pick = nullptr;
  std::string output;  // empty: standard output
  StringSink out;
  FullSink full;
  bool failing = false;
  ProblemsResult result = ProblemsResult::kWritten;
};

TEST_F(ProblemsCommand, WritesTheSameLinesToAFileOrStandardOutput) {
  choice.limits[StepLimit::kDenomMax] = 4;
  const std::unique_ptr<Step> step = MakeStep(choice.id, choice.limits);
  const PickRequest picks[] = {{2, 5}};
  for (const PickRequest* p : {static_cast<const PickRequest*>(nullptr), &picks[0]}) {
    SCOPED_TRACE(p ? "pick" : "all");
    pick = p;
    const std::string expected = Written(*step, p);
    output.clear();
    out.bytes.clear();
    EXPECT_EQ(Run(), Messages{});
    EXPECT_EQ(result, ProblemsResult::kWritten);
    EXPECT_EQ(out.bytes, expected);
    output = folder / "problems.csv";
    out.bytes.clear();
    EXPECT_EQ(Run(), Messages{kCreated});
    EXPECT_EQ(result, ProblemsResult::kWritten);
    EXPECT_EQ(ReadBytes(output), expected);
    EXPECT_EQ(out.bytes, "");
  }
}

TEST_F(ProblemsCommand, ReportsAnOutputItCannotOpenOrWrite) {
  const char kOutputInvalid[] = "出力ファイル名が不正です。";
  const char kWriteFailed[] = "出力ファイルへの書き込みに失敗しました。";
  output = folder.path();
  EXPECT_EQ(Run(), Messages{kOutputInvalid});
  EXPECT_EQ(result, ProblemsResult::kOutputInvalid);
  // A file another command still writes is refused and keeps its bytes.
  output = folder / "held.csv";
  COutputFile held;
  ASSERT_TRUE(held.Open(output, nullptr));
  ASSERT_TRUE(held.Write("partial", 7));
  EXPECT_EQ(Run(), Messages{kOutputInvalid});
  EXPECT_EQ(result, ProblemsResult::kOutputInvalid);
  ASSERT_TRUE(held.Close());
  EXPECT_EQ(ReadBytes(output), "partial");
  output.clear();
  failing = true;
  EXPECT_EQ(Run(), Messages{kWriteFailed});
  EXPECT_EQ(result, ProblemsResult::kWriteFailed);
}

TEST_F(ProblemsCommand, AStopEndsItWithoutAMessage) {
  choice = {"5-5", DefaultLimits(*FindStep("5-5"))};
  RequestStop();
  EXPECT_EQ(Run(), Messages{});
  EXPECT_EQ(result, ProblemsResult::kStopped);
  ASSERT_FALSE(out.bytes.empty());
  EXPECT_EQ(out.bytes.back(), '\n');
}

TEST_F(ProblemsCommand, AnIdOfNoStepWritesNothing) {
  choice.id = "9-9";
  output = folder / "none.csv";
  EXPECT_EQ(Run(), Messages{});
  EXPECT_EQ(result, ProblemsResult::kNoStep);
  EXPECT_FALSE(Exists(output));
}

}  // namespace
}  // namespace vestro
