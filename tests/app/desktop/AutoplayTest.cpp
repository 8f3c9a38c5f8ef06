#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/Autoplayer.h"
#include "desktop/FrameStats.h"
#include "framework/EventCode.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

std::string headless(const TempDir& save) {
  return "--headless --mute --save-dir '" + save.path() + "' --resources '" KOVA_RESOURCES_DIR "' ";
}

// The events of a trace, in order, from the first line that has `first`.
std::vector<std::string> eventsOf(const std::string& output) {
  std::vector<std::string> events;
  size_t at = 0;
  while ((at = output.find("event ", at)) != std::string::npos) {
    const size_t end = output.find('\n', at);
    events.push_back(output.substr(at, end - at));
    at = end;
  }
  return events;
}

// Whether `wanted` appear in `events` in this order, others between them.
bool inOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
  size_t next = 0;
  for (const std::string& event : events) {
    if (next < wanted.size() && event == wanted[next]) {
      ++next;
    }
  }
  return next == wanted.size();
}

TEST(AutoplayTest, MenuScenesArePressedOnByTheirButtonsEvent) {
  const struct {
    int target;
    int32_t code;
  } cases[] = {{1, EventCode::PlayPressed},
               {6, EventCode::TryAgainPressed},
               {2, 0},
               {3, 0},
               {4, 0},
               {5, 0},
               {0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Autoplayer::pressFor(c.target), c.code) << c.target;
  }
}

TEST(AutoplayTest, FramePercentileAndLine) {
  std::vector<double> hundred;
  for (int i = 1; i <= 100; ++i) {
    hundred.push_back(101 - i);
  }
  // Times are kept to the 0.01 ms the line prints up to 100 ms, to 1 ms
  // beyond and to 10 s at most; the mean and the longest frame are exact.
  std::vector<double> slow(200, 0.25);
  slow.push_back(250.4);
  slow.push_back(250.4);
  slow.push_back(250.4);
  const struct {
    std::vector<double> frameMs;
    double p99;
    double mean;
    double max;
  } cases[] = {
      {hundred, 99.0, 50.5, 100.0},
      {{}, 0.0, 0.0, 0.0},
      {{4.0}, 4.0, 4.0, 4.0},
      {{0.004, 0.016}, 0.02, 0.01, 0.016},
      {slow, 250.0, (200 * 0.25 + 3 * 250.4) / 203, 250.4},
      {{20000.0}, 10000.0, 20000.0, 20000.0},
  };
  for (const auto& c : cases) {
    FrameStats stats;
    for (double ms : c.frameMs) {
      stats.addFrameTime(ms);
    }
    const FrameStats::Summary summary = stats.summarize();
    EXPECT_DOUBLE_EQ(summary.p99Ms, c.p99) << c.frameMs.size();
    EXPECT_DOUBLE_EQ(summary.meanMs, c.mean) << c.frameMs.size();
    EXPECT_DOUBLE_EQ(summary.maxMs, c.max) << c.frameMs.size();
  }
  FrameStats::Summary s;
  s.frames = 600;
  s.meanMs = 0.42;
  s.p99Ms = 1.1;
  s.maxMs = 3.2;
  s.textureBytes = 123;
  s.texturePeak = 456;
  s.liveNodes = 78;
  s.nodePeak = 90;
  s.residentKb = 51200;
  s.residentPeakKb = 52000;
  s.heapKb = 12000;
  EXPECT_EQ(FrameStats::describe(s),
            "frames 600, frame time mean 0.42 ms, p99 1.10 ms, max 3.20 ms, texture bytes 123 "
            "now, 456 peak, live nodes 78 now, 90 peak, resident 51200 kB now, 52000 kB peak, "
            "heap 12000 kB in use");
}

TEST(AutoplayTest, ResidentMemoryFromTheStatusText) {
  const struct {
    const char* status;
    bool read;
    size_t now;
    size_t peak;
  } cases[] = {
      {"Name:\tkova-running\nVmHWM:\t   74408 kB\nVmRSS:\t   70012 kB\nThreads:\t3\n", true, 70012,
       74408},
      {"VmRSS:\t1 kB\nVmHWM:\t2 kB", true, 1, 2},
      // A field whose name only ends like the wanted one is another field.
      {"XVmRSS:\t5 kB\nVmHWM:\t9 kB\n", false, 0, 0},
      {"VmRSS:\t5 kB\n", false, 0, 0},
      {"VmRSS:\tmany kB\nVmHWM:\t9 kB\n", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    FrameStats::Summary summary;
    EXPECT_EQ(FrameStats::readResident(c.status, summary), c.read) << c.status;
    EXPECT_EQ(summary.residentKb, c.now) << c.status;
    EXPECT_EQ(summary.residentPeakKb, c.peak) << c.status;
  }
}

// A new player is shown every form, in order, before the run is played, and
// the beast cannot die on the way, whatever the screen and the draws.
TEST(AutoplayTest, AFreshSaveIsTaughtEveryFormBeforePlayOnEveryScreen) {
  const std::vector<std::string> taught = {"event 109 1", "event 109 3", "event 109 2",
                                           "event 109 1", "event 110"};
  for (const char* window : {"1366x768", "1024x768", "960x540"}) {
    for (int seed = 1; seed <= 5; ++seed) {
      TempDir save;
      const Outcome run =
          runProgram(headless(save) + "--window " + window + " --seed " + std::to_string(seed) +
                     " --scene run --autoplay --frames 3000 --trace-events");
      ASSERT_EQ(run.status, 0) << run.output;
      std::vector<std::string> events;
      for (const std::string& event : eventsOf(run.output)) {
        if (event.rfind("event 109", 0) == 0 || event == "event 110" || event == "event 115")
          events.push_back(event);
      }
      if (events.size() > taught.size())
        events.resize(taught.size());
      EXPECT_EQ(events, taught) << window << ", seed " << seed;
    }
  }
}

// A slow pilot loses its first run soon after the tutorial: the start
// sequence, the prompts answered by swipes, the death, giving up and the
// way to the game over scene.
TEST(AutoplayTest, ThePilotPlaysARunToTheGameOverScreen) {
  TempDir save;
  const std::string options =
      headless(save) +
      "--scene run --seed 3 --autoplay --reaction 1500 --frames 4300 --trace-events --stats";
  const Outcome run = runProgram(options);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> events = eventsOf(run.output);
  EXPECT_TRUE(inOrder(
      events, {"event 400 5", "event 212", "event 201", "event 109 1", "event 202", "event 114",
               "event 109 3", "event 203", "event 109 2", "event 204", "event 109 1", "event 202",
               "event 110", "event 115", "event 214", "event 400 6"}))
      << run.output;
  EXPECT_NE(run.output.find("frames 4300, frame time mean "), std::string::npos);
  // The figures of the run's end come once, when its game over screen is on.
  const size_t over = run.output.find("run 1 over: frames ");
  ASSERT_NE(over, std::string::npos) << run.output;
  EXPECT_GT(over, run.output.find("event 400 6"));
  EXPECT_EQ(run.output.find("run 2 over"), std::string::npos);
  EXPECT_EQ(run.output.find("resident 0 kB", over), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("heap 0 kB", over), std::string::npos) << run.output;
  // The same options play the same game.
  TempDir again;
  const Outcome second =
      runProgram(headless(again) +
                 "--scene run --seed 3 --autoplay --reaction 1500 --frames 4300 --trace-events");
  EXPECT_EQ(eventsOf(second.output), events);
}

}  // namespace
