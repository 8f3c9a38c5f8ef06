/*
 * Tests the smaller parts of the run model on their own, without the engine or the fixture
 * content: the milestone table, the map clock, the tutorial's prompts and the price and protection
 * of a revival. Each object is fed times, tags and region types by hand, so a whole sequence can
 * be followed call by call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "model/MapSchedule.h"
#include "model/Revival.h"
#include "model/RunStatistics.h"
#include "model/TutorialGate.h"
#include "world/MapRegion.h"
#include "world/Player.h"

namespace {

// A milestone holds from its exact distance up to the next: 499.99 still gives 0 and 500 gives
// 500. Negative distances give 0, and there is nothing above 4000.
TEST(RunStatisticsTest, MilestonesStartAtTheirDistance) {
  const struct {
    float metres;
    int milestone;
  } cases[] = {{0.0f, 0},       {499.99f, 0},    {500.0f, 500},   {999.0f, 500},
               {1000.0f, 1000}, {1999.9f, 1000}, {2000.0f, 2000}, {3000.0f, 3000},
               {3999.0f, 3000}, {4000.0f, 4000}, {1e9f, 4000},    {-5.0f, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(RunStatistics::milestoneOf(c.metres), c.milestone) << c.metres;
  }
  RunStatistics statistics;
  statistics.setHighScore(2999);
  EXPECT_EQ(statistics.getHighScoreMilestone(), 2000);
  statistics.setHighScore(3000);
  EXPECT_EQ(statistics.getHighScoreMilestone(), 3000);
}

// wantedRegionType is a pure question, while regionWanted records the answer. Asking twice must
// give the same answers and leave the clock and the pending gate as they were.
TEST(MapScheduleTest, AskingForTheRegionTypeMovesNothing) {
  srand48(3);
  MapSchedule schedule;
  schedule.begin(1);
  const float time = schedule.getChangeMapTime();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(schedule.wantedRegionType(true, RegionType::Plain, true), RegionType::Plain);
    EXPECT_EQ(schedule.wantedRegionType(true, RegionType::Entrance, false), RegionType::Tutorial);
  }
  EXPECT_EQ(schedule.getChangeMapTime(), time);
  EXPECT_FALSE(schedule.takePendingGate());
}

TEST(MapScheduleTest, TheClockBringsAGateThenTheRollThenRestarts) {
  srand48(3);
  MapSchedule schedule;
  schedule.begin(1);
  // The time is read from the schedule because it is drawn at random; the steps below are measured
  // from it.
  const float time = schedule.getChangeMapTime();
  EXPECT_FALSE(schedule.advance(time - 1.0f));
  EXPECT_TRUE(schedule.advance(1.0f));
  const int wanted = schedule.wantedRegionType(true, RegionType::Plain, true);
  ASSERT_EQ(wanted, RegionType::Entrance);
  schedule.regionWanted(RegionType::Plain, wanted);
  // Taking the gate also clears it, so one entrance yields one gate.
  EXPECT_TRUE(schedule.takePendingGate());
  EXPECT_FALSE(schedule.takePendingGate());
  // Moves the types along by one: begin(1) left current and next at 1, so previous and current
  // become 1 and next becomes 2.
  schedule.shift(2);
  schedule.markRolled();
  EXPECT_EQ(schedule.getPrevMapType(), 1);
  EXPECT_EQ(schedule.getCurrentMapType(), 1);
  EXPECT_EQ(schedule.getNextMapType(), 2);
  // Once the roll is marked, the elapsed clock no longer reports one as due.
  EXPECT_FALSE(schedule.advance(0.01f));
  // Past the gate the clock starts again.
  schedule.regionWanted(RegionType::Entrance, RegionType::Entrance);
  EXPECT_FALSE(schedule.advance(0.01f));
  EXPECT_EQ(schedule.wantedRegionType(true, RegionType::Entrance, true), RegionType::Plain);
}

TEST(MapScheduleTest, TheEndOfTheTutorialMakesTheRollDueAtOnce) {
  MapSchedule schedule;
  schedule.begin(1);
  schedule.regionWanted(RegionType::Tutorial, RegionType::Entrance);
  EXPECT_TRUE(schedule.takePendingGate());
  // No time needs to pass: going from the tutorial to an entrance is enough to make the roll due.
  EXPECT_TRUE(schedule.advance(0.0f));
}

TEST(TutorialGateTest, PromptsTeachTheFormsInOrderAndEachObjectPromptsOnce) {
  TutorialGate gate;
  // Before the first prompt no form is awaited, not even the one a run opens in.
  EXPECT_FALSE(gate.isAwaited(PlayerType::Power));
  const struct {
    bool terrain;
    int unlocked;
    int form;
  } steps[] = {
      {false, PlayerType::Wings, PlayerType::Wings},
      {false, PlayerType::Tiny, PlayerType::Tiny},
      {false, PlayerType::Power, PlayerType::Power},
      {true, PlayerType::Wings, PlayerType::Wings},
      {false, 0, PlayerType::Wings},
      {true, 0, PlayerType::Wings},
  };
  int tag = 10;
  for (const auto& step : steps) {
    EXPECT_TRUE(gate.canPrompt(tag));
    // The count returns the form it unlocks, or 0 once there is nothing new to teach; the awaited
    // form then stays at wings.
    const int unlocked = step.terrain ? gate.countTerrain(tag) : gate.countObstacle(tag);
    EXPECT_EQ(unlocked, step.unlocked) << gate.getCount();
    EXPECT_EQ(gate.getForm(), step.form) << gate.getCount();
    EXPECT_TRUE(gate.isAwaited(step.form));
    // A tag that has prompted is refused, so an obstacle that stays near for many frames raises
    // one prompt.
    EXPECT_FALSE(gate.canPrompt(tag));
    ++tag;
  }
  gate.reset();
  EXPECT_TRUE(gate.canPrompt(10));
  EXPECT_EQ(gate.getCount(), 0);
}

TEST(RevivalTest, TheCostDoublesUpToTheLargestIntAndProtectionRunsOut) {
  Revival revival;
  EXPECT_EQ(revival.getCost(), Revival::kFirstCost);
  revival.raiseCost();
  EXPECT_EQ(revival.getCost(), 2 * Revival::kFirstCost);
  // Far more doublings than an int can hold: from 500 the 22nd gives 2097152000 and the next would
  // overflow, so the price stops at INT_MAX.
  for (int i = 0; i < 40; ++i) {
    revival.raiseCost();
  }
  EXPECT_EQ(revival.getCost(), INT_MAX);
  EXPECT_FALSE(revival.stepProtection(1.0f));
  revival.startProtection();
  // stepProtection returns true only in the step that ends the protection: half a second is left
  // here, the next step uses it up, and the one after finds none running.
  EXPECT_FALSE(revival.stepProtection(Revival::kProtectSeconds - 0.5f));
  EXPECT_TRUE(revival.stepProtection(1.0f));
  EXPECT_FALSE(revival.stepProtection(1.0f));
}

}  // namespace
