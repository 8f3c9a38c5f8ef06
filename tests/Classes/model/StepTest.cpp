/*
 * Drives the run model tick by tick and checks what a step does to the world, the beast, its items
 * and the wave, largely through the events it fires. The fixture starts a run and empties the
 * event list, after which a test places objects by hand, steps and compares the recorded codes.
 * The comparisons often include the order of the events, so reordering work inside a step can
 * break them. clearEvents() separates the events of one phase from those of the next.
 */
#include <gtest/gtest.h>

#include "RunModelTest.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "support/LogCapture.h"
#include "world/Impediment.h"

namespace {

class StepTest : public RunModelTest {
 protected:
  void SetUp() override {
    RunModelTest::SetUp();
    startRun();
    clearEvents();
  }
  ItemShop* item(int type) const { return model_->findItemShop(type); }
  // The search result is used directly, so the type has to be in the achievement list.
  int achievement(int type) const { return model_->findAchievementInList(type)->getCurrentValue(); }
  // Steps until `done` holds, at most `frames` times; false if it never did.
  template <typename Done>
  bool stepUntil(Done done, int frames) {
    // The condition is tested before each step, so one that already holds costs no step. The test
    // after the loop lets the last allowed step count.
    for (int i = 0; i < frames && !done(); ++i) {
      model_->step(kTick);
    }
    return done();
  }
};

TEST_F(StepTest, TheWorldMovesByTheFrameDistance) {
  GameObject* soul = placeOnly(FixtureId::kSoul, 900.0f, 600.0f);
  stepModel(1);
  // At the starting speed of 580 units a second, a tick of 0.01 s moves the world 5.8 units to the
  // left. The distance counter grows by the same amount.
  EXPECT_FLOAT_EQ(soul->getX(), 900.0f - 5.8f);
  EXPECT_FLOAT_EQ(model_->getDistanceAchieved(), 5.8f);
  EXPECT_FLOAT_EQ(model_->getCurrentSpeed(), 580.0f);
}

TEST_F(StepTest, SoulsAreCountedThenTakenOrAttracted) {
  placeOnly(FixtureId::kSoul, 330.0f, 200.0f);
  stepModel(1);
  EXPECT_EQ(
      codesAmong({EventCode::SoulCountChanged, EventCode::SoulCollected, EventCode::SoulAttracted}),
      (std::vector<int>{EventCode::SoulCountChanged, EventCode::SoulCollected}));
  EXPECT_EQ(model_->getSoulSum(), 1);
  // A taken soul is never counted again.
  stepModel(1);
  EXPECT_EQ(model_->getSoulSum(), 1);

  // 80 units from a wings-form beast's centre is out of its 72.5 reach...
  model_->changePlayerType(PlayerType::Wings);
  const engine::PointF centre = model_->getPlayer()->getCenterPosition();
  // The extra 5.8 is used up by the step itself, so the soul is 80 units away when it is tested.
  placeOnly(FixtureId::kSoul, centre.x + 80.0f + 5.8f, centre.y);
  clearEvents();
  stepModel(1);
  EXPECT_FALSE(fired(EventCode::SoulCountChanged));
  // ...and well inside the magnet's 572.5.
  model_->getPlayerModel()->changePlayerRadius(500.0f);
  clearEvents();
  stepModel(1);
  EXPECT_EQ(
      codesAmong({EventCode::SoulCountChanged, EventCode::SoulCollected, EventCode::SoulAttracted}),
      (std::vector<int>{EventCode::SoulCountChanged, EventCode::SoulAttracted}));
  EXPECT_EQ(model_->getSoulSum(), 2);
}

TEST_F(StepTest, APickupStartsItsItem) {
  placeOnly(FixtureId::kMagnet, 320.0f, 150.0f);
  stepModel(1);
  ASSERT_TRUE(fired(EventCode::ItemCollected));
  EXPECT_EQ(achievement(AchievementType::ItemsUsed), 1);
  ASSERT_EQ(model_->getReceivedItemList()->size(), 1u);
  EXPECT_EQ(model_->getReceivedItemList()->at(0)->getValue(), ItemType::Magnet);
  // Picking up and taking effect are two steps: the first puts the item in the received list, the
  // second starts it.
  stepModel(1);
  EXPECT_TRUE(fired(EventCode::ItemEffectStarted));
  EXPECT_FLOAT_EQ(model_->getPlayer()->getRadius(), 600.0f);
  // Ten seconds later the magnet is over.
  ASSERT_TRUE(stepUntil([&] { return fired(EventCode::ItemEffectEnded); }, 1100));
  EXPECT_FLOAT_EQ(model_->getPlayer()->getRadius(), 100.0f);
  EXPECT_TRUE(model_->getReceivedItemList()->empty());
}

TEST_F(StepTest, ThePowerFormSmashesBreakableObstacles) {
  GameObject* totem = placeOnly(FixtureId::kTotem, 300.0f, 120.0f);
  stepModel(1);
  // The whole list is compared, so this also shows that no death or state change came with the
  // hit.
  EXPECT_EQ(codes(), std::vector<int>{EventCode::ImpedimentDestroyed});
  EXPECT_EQ(achievement(AchievementType::Obstacles), 1);
  EXPECT_EQ(model_->getGameState(), GameState::Running);
  // A smashed obstacle stays until it is a screen's width off the left edge.
  const float width = director()->getVisibleSize().width;
  // The wait ends with the totem between 4.2 and 10 units short of the limit, so it must still be
  // listed. Three more steps move it 17.4 units, which puts it past the limit in either case.
  ASSERT_TRUE(stepUntil([&] { return totem->getX() < -width + 10.0f; }, 1000));
  EXPECT_TRUE(model_->getMapObjectList()->contains(totem));
  stepModel(3);
  EXPECT_FALSE(model_->getMapObjectList()->contains(totem));
  EXPECT_TRUE(fired(EventCode::ImpedimentPassed));
}

TEST_F(StepTest, AFatalObstacleEndsTheRunAndItsPickedUpItems) {
  // One item goes in each list, so the end of the run can be seen to clear the picked-up one and
  // spare the bought one.
  model_->getGameObjectModel()->addReceivedItem(item(ItemType::Magnet));
  model_->getGameObjectModel()->addBoughtItem(ItemType::Double);
  placeOnly(FixtureId::kRock, 300.0f, 120.0f);
  stepModel(1);
  // The order is part of the check: the item's effect ends before the state changes, and the death
  // is announced last.
  const std::vector<int> expected = {EventCode::ItemEffectEnded, EventCode::GameStateChanged,
                                     EventCode::PlayerDied};
  EXPECT_EQ(
      codesAmong({EventCode::ItemEffectEnded, EventCode::GameStateChanged, EventCode::PlayerDied}),
      expected);
  EXPECT_EQ(model_->getGameState(), GameState::Stopped);
  EXPECT_TRUE(model_->getReceivedItemList()->empty());
  EXPECT_EQ(item(ItemType::Magnet)->getState(), ItemShop::Idle);
  // Items bought before the run keep their entries.
  EXPECT_EQ(model_->getBoughtItemList()->size(), 1u);
}

TEST_F(StepTest, TerrainKillsUnlessTheMapFlagIsOff) {
  placeOnly(FixtureId::kCliff, 300.0f, 0.0f);
  model_->getPlayerModel()->allowImpactWithMap(false);
  stepModel(1);
  EXPECT_EQ(model_->getGameState(), GameState::Running);
  model_->getPlayerModel()->allowImpactWithMap(true);
  // The same cliff is still under the beast after moving another 5.8 units, so the flag is the
  // only thing that changed between the two steps.
  stepModel(1);
  EXPECT_EQ(model_->getGameState(), GameState::Stopped);
  EXPECT_EQ(codesAmong({EventCode::PlayerDied}).size(), 1u);
}

TEST_F(StepTest, TheShieldIsSpentOnTheFirstObstacleOnly) {
  model_->getGameObjectModel()->addReceivedItem(item(ItemType::Protect));
  // The soul is far out of reach, so this step starts the shield without anything touching the
  // beast.
  placeOnly(FixtureId::kSoul, 5000.0f, 0.0f);
  stepModel(1);
  ASSERT_TRUE(fired(EventCode::ItemEffectStarted));
  clearEvents();
  place(FixtureId::kRock, 300.0f, 120.0f);
  stepModel(1);
  // The shield's end is the only event: the rock is neither reported as destroyed nor fatal.
  EXPECT_EQ(codes(), std::vector<int>{EventCode::ItemEffectEnded});
  // The event carries the shop entry itself, so the pointers can be compared.
  EXPECT_EQ(events_[0].data, item(ItemType::Protect));
  // The obstacle that took the shield never kills, however long it touches.
  stepModel(5);
  EXPECT_EQ(model_->getGameState(), GameState::Running);
  // A second rock shows that the protection belonged to the first one and not to the beast.
  place(FixtureId::kRock, 320.0f, 120.0f);
  stepModel(1);
  EXPECT_EQ(model_->getGameState(), GameState::Stopped);
}

TEST_F(StepTest, AnInvulnerableBeastDestroysWhatItTouches) {
  const struct {
    const char* id;
    bool smashed;
  } cases[] = {{FixtureId::kTotem, true}, {FixtureId::kRock, false}};
  for (const auto& c : cases) {
    model_->getPlayerModel()->allowImpactWithImpediment(false);
    // The count carries over from one case to the next, so it is read anew and only the difference
    // is checked.
    const int before = achievement(AchievementType::Obstacles);
    auto* obstacle = static_cast<Impediment*>(placeOnly(c.id, 300.0f, 120.0f));
    clearEvents();
    stepModel(1);
    EXPECT_TRUE(obstacle->getIsDestroyed()) << c.id;
    // Both obstacles end up marked as destroyed, but only the totem fires the event and raises the
    // achievement. The rock's hit is silent.
    EXPECT_EQ(fired(EventCode::ImpedimentDestroyed), c.smashed) << c.id;
    EXPECT_EQ(achievement(AchievementType::Obstacles), before + (c.smashed ? 1 : 0)) << c.id;
    // Even a hit that counts for nothing can no longer kill.
    model_->getPlayerModel()->allowImpactWithImpediment(true);
    stepModel(1);
    EXPECT_EQ(model_->getGameState(), GameState::Running) << c.id;
  }
}

TEST_F(StepTest, AGateAnnouncesTheMapTypeLeftBehind) {
  // A minute of play expires the map change clock; the run's own 3000 m
  // milestone opens every map to the rolls.
  placeOnly(FixtureId::kSoul, 900000.0f, 0.0f);
  // This single step moves the world 60 x 580 = 34800 units, and the soul at 900000 is still far
  // ahead afterwards.
  model_->step(60.0f);
  model_->changeMilestone(3000);
  bool announced = false;
  bool silent = false;
  // The map types come from random rolls, so the loop goes on until both outcomes were seen, with
  // 60 rolls as the limit.
  for (int roll = 0; roll < 60 && !(announced && silent); ++roll) {
    model_->changeMap();
    const int prev = model_->getPrevMapType();
    // The previous type counts as left only if it is neither the current nor the next one. If
    // either roll brings it back, nothing is announced.
    const bool left = prev != model_->getCurrentMapType() && prev != model_->getNextMapType();
    // A plain region with the clock expired: the next region opens the gate.
    model_->setCurrentRegion(model_->findRegions(RegionType::Plain)->at(0));
    // This floor becomes the end of the world, and it is close enough for the single step below to
    // append a region.
    model_->setLastMapBlock(static_cast<MapBlock*>(placeOnly(FixtureId::kFloor, 900.0f, 0.0f)));
    clearEvents();
    stepModel(1);
    const std::vector<int> expected =
        left ? std::vector<int>{EventCode::MapGateAdded, EventCode::MapTypeLeft,
                                EventCode::MapObjectsAdded}
             : std::vector<int>{EventCode::MapGateAdded, EventCode::MapObjectsAdded};
    ASSERT_EQ(
        codesAmong({EventCode::MapGateAdded, EventCode::MapTypeLeft, EventCode::MapObjectsAdded}),
        expected);
    for (const FiredEvent& event : events_) {
      if (event.code == EventCode::MapTypeLeft) {
        EXPECT_EQ(event.value, prev);
      }
    }
    announced = announced || left;
    silent = silent || !left;
  }
  // Without these two checks the test could pass on rolls that showed one outcome only.
  EXPECT_TRUE(announced);
  EXPECT_TRUE(silent);
}

TEST_F(StepTest, PassedObjectsAreRemovedWithTheirEvent) {
  // One step takes these to -100.8, -1004.8 and -204.8, where all three are dropped. The events
  // follow the order of placing. A rock that was not smashed goes here already, while a smashed
  // obstacle stays for a whole screen's width.
  placeOnly(FixtureId::kSoul, -95.0f, 600.0f);
  place(FixtureId::kFloor, -999.0f, 0.0f);
  place(FixtureId::kRock, -199.0f, 600.0f);
  stepModel(1);
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::SoulPassed, EventCode::MapBlockPassed,
                                       EventCode::ImpedimentPassed}));
  EXPECT_TRUE(model_->getMapObjectList()->empty());
}

TEST_F(StepTest, TheInvisibleSpeedSurvivesAMilestone) {
  placeOnly(FixtureId::kSoul, 900000.0f, 0.0f);
  // 498 m into the run, then the invisible item.
  model_->step(49800.0f / 580.0f);
  ASSERT_EQ(model_->getMilestone(), 0);
  model_->getGameObjectModel()->addBoughtItem(ItemType::Invisible);
  stepModel(1);
  EXPECT_EQ(model_->getCurrentSpeed(), 2000.0f);
  // While the item runs, the normal speed is parked in the temporary one. The milestone therefore
  // raises that value, 580 x 1.1 = 638, and leaves the 2000 alone.
  EXPECT_EQ(model_->getTempSpeed(), 580.0f);
  EXPECT_FALSE(model_->getPlayer()->getAllowImpactWithImpediment());
  ASSERT_TRUE(stepUntil([&] { return model_->getMilestone() == 500; }, 100));
  EXPECT_EQ(model_->getCurrentSpeed(), 2000.0f);
  EXPECT_FLOAT_EQ(model_->getTempSpeed(), 638.0f);
  // Its last three seconds run at the saved speed, raised by the milestone.
  ASSERT_TRUE(stepUntil([&] { return fired(EventCode::ItemEffectEnding); }, 1000));
  EXPECT_FLOAT_EQ(model_->getCurrentSpeed(), 638.0f);
  ASSERT_TRUE(stepUntil([&] { return fired(EventCode::ItemEffectEnded); }, 1000));
  EXPECT_TRUE(model_->getPlayer()->getAllowImpactWithImpediment());
  EXPECT_TRUE(model_->getBoughtItemList()->empty());
}

TEST_F(StepTest, TheTsunamiItemStopsTheWaveItsLevelsNumberOfTimes) {
  placeOnly(FixtureId::kSoul, 90000.0f, 0.0f);
  // Level 2 stands for two freezes, so the item has to survive the first and end with the second.
  item(ItemType::Tsunami)->setCurrentLevel(2);
  model_->getGameObjectModel()->addBoughtItem(ItemType::Tsunami);
  TsunamiModel* tsunami = model_->getTsunamiModel();
  const std::vector<int> watched = {EventCode::TsunamiFrozen, EventCode::ItemEffectEnded};
  tsunami->setState(TsunamiState::Holding);
  stepModel(1);
  EXPECT_EQ(codesAmong(watched), std::vector<int>{EventCode::TsunamiFrozen});
  EXPECT_EQ(tsunami->getState(), TsunamiState::Frozen);
  clearEvents();
  // The state is forced back by hand, so the test need not wait for the wave to come round again.
  tsunami->setState(TsunamiState::Holding);
  stepModel(1);
  // The second freeze uses up the item in the same step, and the freeze is reported before the
  // item's end.
  EXPECT_EQ(codesAmong(watched), watched);
  EXPECT_EQ(model_->getFreezeTsunamiTimes(), 2);
  EXPECT_TRUE(model_->getBoughtItemList()->empty());
  clearEvents();
  tsunami->setState(TsunamiState::Holding);
  stepModel(1);
  EXPECT_TRUE(codesAmong(watched).empty());
}

TEST_F(StepTest, TheWaveCarriesTheBeastAndLetsItFallBack) {
  placeOnly(FixtureId::kSoul, 90000.0f, 0.0f);
  TsunamiModel* tsunami = model_->getTsunamiModel();
  tsunami->getTsunami()->setPosition(engine::PointF(-500.0f, 0.0f));
  tsunami->setState(TsunamiState::Advancing);
  stepModel(1);
  // The beast stands at x = 250 by default, so one advancing step has carried it by one unit.
  EXPECT_FLOAT_EQ(model_->getPlayer()->getPosition().x, 251.0f);
  tsunami->setState(TsunamiState::Retreating);
  stepModel(3);
  EXPECT_FLOAT_EQ(model_->getPlayer()->getPosition().x, 250.0f);
  tsunami->setState(TsunamiState::WarningStart);
  clearEvents();
  stepModel(1);
  EXPECT_TRUE(fired(EventCode::TsunamiWarning));
}

TEST_F(StepTest, MilestonesRaiseTheSpeedAndAnnounceRecords) {
  // Each milestone multiplies the speed by 1.1, so reaching 3000 takes four raises: 580, 638,
  // 701.8, 771.98, 849.178. Passing the high score is not enough for a record: with a score of
  // 500, milestones 1000 and 3000 announce one, but 2000 and 4000 do not.
  const struct {
    int highScore;
    int milestone;
    float speed;
    bool record;
  } cases[] = {{500, 500, 638.0f, false},     {500, 1000, 701.8f, true},
               {500, 2000, 771.98f, false},   {500, 3000, 849.178f, true},
               {500, 4000, 934.0958f, false}, {1500, 1000, 701.8f, false},
               {1500, 3000, 849.178f, true}};
  for (const auto& c : cases) {
    startRun();
    // The earlier milestones are replayed first because the raises build on each other. Their
    // events are cleared before the one under test.
    for (int m : {500, 1000, 2000, 3000, 4000}) {
      if (m < c.milestone) {
        model_->changeMilestone(m);
      }
    }
    user()->setHighScore(c.highScore);
    clearEvents();
    model_->changeMilestone(c.milestone);
    EXPECT_FLOAT_EQ(model_->getCurrentSpeed(), c.speed) << c.milestone;
    EXPECT_EQ(fired(EventCode::MilestoneRecord), c.record) << c.highScore << " " << c.milestone;
    // Reaching the same milestone again must not raise the speed a second time.
    model_->changeMilestone(c.milestone);
    EXPECT_FLOAT_EQ(model_->getCurrentSpeed(), c.speed);
  }
}

TEST_F(StepTest, TheTutorialMovesNoClockDistanceOrWave) {
  startRun(false);
  placeOnly(FixtureId::kSoul, 90000.0f, 0.0f);
  stepModel(1000);
  EXPECT_EQ(model_->getDistanceAchieved(), 0.0f);
  EXPECT_EQ(model_->getTsunamiState(), TsunamiState::Waiting);
  EXPECT_EQ(model_->getTsunamiModel()->getWaitTimer(), 0.0f);
}

TEST_F(StepTest, RegionsAreAppendedAfterTheWorldBuiltSoFar) {
  LogCapture log;
  // The reference keeps the old block alive, so its position can still be read once the model has
  // a newer last block.
  engine::RefPtr<MapBlock> last = model_->getLastMapBlock();
  ASSERT_TRUE(stepUntil([&] { return fired(EventCode::MapObjectsAdded); }, 1000));
  EXPECT_TRUE(log.contains("region: 1 - 10"));
  // This relies on the added objects being the last event recorded. Constness is removed first,
  // since dynamic_cast cannot do that.
  auto* clones = dynamic_cast<engine::RefList<GameObject>*>(
      const_cast<engine::RefCounted*>(events_.back().data));
  ASSERT_NE(clones, nullptr);
  // The start value lies beyond any real position, so if no floor is found the comparison below
  // fails.
  float firstFloor = 1e9f;
  for (const auto& clone : *clones) {
    if (clone->getGameObjectType() == GameObjectType::MapBlock && clone->getX() < firstFloor) {
      firstFloor = clone->getX();
    }
  }
  EXPECT_FLOAT_EQ(firstFloor, last->getX() + last->getWidth());
  EXPECT_NE(model_->getLastMapBlock(), last.get());
}

}  // namespace
