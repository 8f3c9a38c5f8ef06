/*
 * Checks the text that RunSimulator makes from a batch of finished runs, and the cause of death it
 * reads from a model after a fatal hit. The summary is fed hand-built results, so it needs no
 * game; the cause needs a live model stepped until the player dies.
 */
#include <gtest/gtest.h>

#include "RunModelTest.h"
#include "desktop/RunSimulator.h"
#include "framework/EventCode.h"

namespace {

SimulatedRun runOf(int metres, const std::string& cause) {
  SimulatedRun run;
  run.metres = metres;
  run.cause = cause;
  return run;
}

TEST(RunSimulatorSummaryTest, RunsAtTheTimeLimitAreNotCountedAsDeaths) {
  // A run stopped by the time limit still counts in the distances: 900 and 100 give a mean of 500,
  // while only terrain is listed under deaths.
  const struct {
    std::vector<SimulatedRun> runs;
    std::vector<std::string> lines;
  } cases[] = {
      {{runOf(100, "terrain"), runOf(300, "impediment type 2"), runOf(200, "impediment type 2")},
       {"3 runs: mean 200.0 m, median 200.0 m, 90th percentile 300 m",
        "deaths: impediment type 2 2, terrain 1"}},
      {{runOf(900, RunSimulator::kTimeLimit), runOf(100, "terrain")},
       {"2 runs: mean 500.0 m, median 500.0 m, 90th percentile 900 m", "deaths: terrain 1",
        "alive at the 3600 s time limit: 1"}},
      {{runOf(900, RunSimulator::kTimeLimit), runOf(900, RunSimulator::kTimeLimit)},
       {"2 runs: mean 900.0 m, median 900.0 m, 90th percentile 900 m", "deaths: none",
        "alive at the 3600 s time limit: 2"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunSimulator::summarize(c.runs), c.lines);
  }
}

using RunSimulatorCauseTest = RunModelTest;

TEST_F(RunSimulatorCauseTest, TheObstacleThatTookTheShieldIsNotTheKiller) {
  startRun();
  model_->getGameObjectModel()->addReceivedItem(model_->findItemShop(ItemType::Protect));
  placeOnly(FixtureId::kSoul, 5000.0f, 0.0f);
  stepModel(1);
  // The shield takes this hit, so the run has to be still going before the vine is placed.
  place(FixtureId::kRock, 300.0f, 120.0f);
  stepModel(1);
  ASSERT_EQ(model_->getGameState(), GameState::Running);
  place(FixtureId::kVine, 320.0f, 120.0f);
  // Without this, a death event from an earlier step could satisfy the check below.
  clearEvents();
  stepModel(1);
  ASSERT_TRUE(fired(EventCode::PlayerDied));
  EXPECT_EQ(RunSimulator::findCauseOfDeath(model_), "impediment type 5");
}

}  // namespace
