// A command's progress on a clock the test turns: when the display first
// shows, how often after that, and the figures it is given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/command_progress.h"
#include "commands/stop_request.h"
#include "tests/commands/recording_message_box.h"

namespace vestro {
namespace {

constexpr int64_t kMs = 1'000'000;

int64_t g_now = 0;
int64_t FakeNow() { return g_now; }

struct Shown {
  int64_t at;
  ProgressReport report;
};

class RecordingDisplay final : public ProgressDisplay {
 public:
  RecordingDisplay(int64_t showAfter, int64_t interval, std::vector<Shown>* shown, bool stop)
      : m_showAfter(showAfter), m_interval(interval), m_pShown(shown), m_bStop(stop) {}
  int64_t ShowAfter() const override { return m_showAfter; }
  int64_t UpdateInterval() const override { return m_interval; }
  bool Update(const ProgressReport& report) override {
    m_pShown->push_back({g_now, report});
    return m_bStop ? true : false;
  }

 private:
  int64_t m_showAfter, m_interval;
  std::vector<Shown>* m_pShown;
  bool m_bStop;
};

class CommandProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 1000 * kMs;
    ClearStopRequest();
  }
  void TearDown() override {
    SetProgressDisplayFactory(nullptr);
    ClearStopRequest();
  }
  void UseDisplay(int64_t showAfter, int64_t interval, bool stop = false) {
    SetProgressDisplayFactory([=, this] {
      return std::make_unique<RecordingDisplay>(showAfter, interval, &m_shown, stop);
    });
  }
  std::vector<Shown> m_shown;
};

// Blocks every 10 ms for a second, the display due after 500 ms and then
// every 200 ms: shown at 500, 700 and 900 ms, each time with what was
// written by then.
TEST_F(CommandProgress, ShowsAfterItsDelayThenAtItsInterval) {
  UseDisplay(500 * kMs, 200 * kMs);
  const int64_t start = g_now;
  {
    CCommandProgress progress([](uint64_t bytes) { return static_cast<int>(bytes / 1000); }, FakeNow);
    for (int block = 1; block <= 100; ++block) {
      g_now = start + block * 10 * kMs;
      progress.OnBlockWritten(static_cast<uint64_t>(block) * 10'000);
    }
  }
  ASSERT_EQ(m_shown.size(), 3u);
  const int64_t at[] = {500, 700, 900};
  const int permille[] = {500, 700, 900};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m_shown[k].at - start, at[k] * kMs);
    EXPECT_EQ(m_shown[k].report.permille, permille[k]);
  }
  // 500 000 bytes in half a second, half done: as long again to go.
  EXPECT_EQ(m_shown[0].report.shareText, "進み具合: 50%");
  EXPECT_EQ(m_shown[0].report.lineText, "書き込み済み 500 KB（1.00 MB/秒）、進み具合 50%、残り約 0:00:01");
  EXPECT_FALSE(StopRequested());
}

// A display that shows at once is due before any time has passed: no rate
// and no time left to tell yet, and no division by zero.
TEST_F(CommandProgress, ADisplayDueAtTheStartHasNoRateYet) {
  UseDisplay(0, 0);
  {
    CCommandProgress progress([](uint64_t) { return 0; }, FakeNow);
    progress.OnBlockWritten(4096);
    g_now += 1;  // one nanosecond: a rate far past what a file system writes
    progress.OnBlockWritten(1ull << 40);
  }
  ASSERT_EQ(m_shown.size(), 2u);
  EXPECT_EQ(m_shown[0].report.lineText, "書き込み済み 4.10 KB（-/秒）、進み具合 0%、残り約 -");
  EXPECT_NE(m_shown[1].report.lineText.find("/秒）"), std::string::npos);
}

// The display's stop becomes the command's stop request; with no display
// nothing is read or shown.
TEST_F(CommandProgress, AStopOnTheDisplayIsTheCommandsStopRequest) {
  UseDisplay(0, 0, /*stop=*/true);
  {
    CCommandProgress progress({}, FakeNow);
    g_now += kMs;
    progress.OnBlockWritten(1);
  }
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown[0].report.permille, -1);
  EXPECT_TRUE(StopRequested());

  ClearStopRequest();
  m_shown.clear();
  SetProgressDisplayFactory(nullptr);
  {
    CCommandProgress progress({}, FakeNow);
    g_now += 1000 * kMs;
    progress.OnBlockWritten(1);
  }
  EXPECT_TRUE(m_shown.empty());
  EXPECT_FALSE(StopRequested());
}

}  // namespace
}  // namespace vestro
