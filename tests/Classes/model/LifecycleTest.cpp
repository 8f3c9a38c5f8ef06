/*
 * Drives the run model through its life: reset, prepare and start, then pause, stop, revival, the
 * tutorial and giving up. The cases check three things against each other: the model's getters,
 * the order of the events it fired, and the user record it wrote to the store. A run has to pass
 * through reset, prepare and start in that order, which startRun does before it goes on into the
 * first step of play. Time moves only when a test steps the model or the wave by hand, so frame
 * counts are exact.
 */
#include <gtest/gtest.h>

#include "RunModelTest.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"

namespace {

using LifecycleTest = RunModelTest;

// The run is dirtied first so that reset has something to undo: 5000 souls cover a revival, which
// raises the price, and 50 steps move the world.
TEST_F(LifecycleTest, ResetGivesARunItsStartingValues) {
  user()->setSoulTotal(5000);
  startRun();
  model_->revival();
  stepModel(50);
  model_->reset();

  EXPECT_EQ(model_->getGameState(), GameState::Ready);
  EXPECT_EQ(model_->getCurrentSpeed(), 100.0f);
  EXPECT_EQ(model_->getTempSpeed(), 0.0f);
  EXPECT_EQ(model_->getDistanceAchieved(), 0.0f);
  EXPECT_EQ(model_->getRevivalSoulCost(), 500);
  EXPECT_FALSE(model_->getIsPlaying());
  EXPECT_FALSE(model_->getAllowTranformToWings());
  EXPECT_FALSE(model_->getAllowTranformToPower());
  EXPECT_FALSE(model_->getAllowTranformToTiny());
  EXPECT_EQ(model_->getPrevMapType(), -1);
  EXPECT_EQ(model_->getCurrentMapType(), -1);
  EXPECT_EQ(model_->getNextMapType(), -1);
  EXPECT_EQ(model_->getCurrentRegion(), nullptr);
  EXPECT_EQ(model_->getCurrentMap(), nullptr);
  EXPECT_EQ(model_->getLastMapBlock(), nullptr);
  EXPECT_TRUE(model_->getMapObjectList()->empty());
  EXPECT_EQ(model_->getPlayer(), nullptr);
  EXPECT_EQ(model_->getTsunami(), nullptr);
  EXPECT_EQ(model_->getSoulSum(), 0);
  // Reading a tag also uses it up, so a 1 here shows that reset restarted the counter.
  EXPECT_EQ(model_->getTag(), 1);
}

// The milestone is the largest of 0, 500, 1000, 2000, 3000 and 4000 that the high score has
// reached: 2999 falls back to 2000, and 90000 stays at 4000. Each case sets the score before reset
// and prepare, so that the new run sees it.
TEST_F(LifecycleTest, PrepareTakesTheMilestoneFromTheHighScore) {
  const struct {
    int highScore;
    int milestone;
  } cases[] = {{0, 0},       {499, 0},     {500, 500},   {999, 500},   {1000, 1000},
               {2500, 2000}, {2999, 2000}, {3999, 3000}, {4000, 4000}, {90000, 4000}};
  for (const auto& c : cases) {
    user()->setHighScore(c.highScore);
    model_->reset();
    model_->prepare();
    EXPECT_EQ(model_->getHighScoreMilestone(), c.milestone) << c.highScore;
  }
}

TEST_F(LifecycleTest, PrepareBuildsTheOpeningOfARun) {
  user()->setHighScore(200);
  model_->reset();
  model_->prepare();
  // Under 1000 m of best run the jungle always opens.
  EXPECT_EQ(model_->getCurrentMapType(), MapType::Jungle);
  EXPECT_EQ(model_->getNextMapType(), MapType::Jungle);
  EXPECT_EQ(model_->getPrevMapType(), -1);
  ASSERT_NE(model_->getCurrentMap(), nullptr);
  EXPECT_EQ(model_->getCurrentMap()->getType(), MapType::Jungle);
  ASSERT_NE(model_->getCurrentRegion(), nullptr);
  EXPECT_EQ(model_->getCurrentRegion()->getType(), RegionType::Opening);
  // The opening keeps its own coordinates: its first floor piece is at 0.
  EXPECT_EQ(model_->getMapObjectList()->size(),
            model_->getCurrentRegion()->getMapObjectList()->size());
  ASSERT_NE(model_->getLastMapBlock(), nullptr);
  EXPECT_EQ(model_->getLastMapBlock()->getX(), 1500.0f);
  ASSERT_NE(model_->getPlayer(), nullptr);
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Power);
  ASSERT_NE(model_->getTsunami(), nullptr);
  // The two times vary from run to run, so only their bounds are checked: 25 to 50 for the map
  // change and 20 to 40 for the item.
  EXPECT_GE(model_->getChangeMapTime(), 25.0f);
  EXPECT_LE(model_->getChangeMapTime(), 50.0f);
  EXPECT_GE(model_->getItemTime(), 20.0f);
  EXPECT_LE(model_->getItemTime(), 40.0f);
}

// A size other than the fixture's own shows that both positions are worked out from the size
// given, not from a constant.
TEST_F(LifecycleTest, TheVisibleSizeGivenReachesTheBeastAndTheWave) {
  model_->setVisibleSize(engine::SizeF(1600.0f, 900.0f));
  model_->reset();
  model_->prepare();
  model_->changePlayerType(PlayerType::Wings);
  // The wings form flies at 900 - 160 = 740.
  EXPECT_EQ(model_->getPlayer()->getPosition().y, 740.0f) << "160 below the top";
  TsunamiModel* wave = model_->getTsunamiModel();
  wave->setState(TsunamiState::Advancing);
  // The bound of 100 steps keeps a wave that never stops advancing from hanging the test; the
  // position check below would then fail instead.
  for (int i = 0; i < 100 && wave->getState() == TsunamiState::Advancing; ++i) {
    wave->step(1.0f);
  }
  // The wave comes to rest at three eighths of the width less 790: 1600 * 3 / 8 - 790 = -190, so
  // its origin is left of the screen.
  EXPECT_EQ(wave->getTsunami()->getPosition().x, 1600.0f * 3.0f / 8.0f - 790.0f);
}

TEST_F(LifecycleTest, StartAnnouncesTheRunThenRunsTheStep) {
  model_->reset();
  model_->prepare();
  // Drops whatever reset and prepare fired, so that the list below holds the events of start
  // alone.
  clearEvents();
  model_->start();
  const std::vector<int> expected = {EventCode::MapChanged, EventCode::MapObjectsAdded,
                                     EventCode::RunStartNotice, EventCode::TsunamiCreated,
                                     EventCode::GameStateChanged};
  EXPECT_EQ(codes(), expected);
  // Compares addresses: the second event, MapObjectsAdded, carries the model's own list and not a
  // copy.
  EXPECT_EQ(events_[1].data, model_->getMapObjectList());
  EXPECT_EQ(model_->getGameState(), GameState::Running);
  EXPECT_TRUE(director()->getScheduler().isStepScheduled(model_));

  model_->pause();
  EXPECT_FALSE(director()->getScheduler().isStepScheduled(model_));
  model_->resume();
  EXPECT_TRUE(director()->getScheduler().isStepScheduled(model_));
  clearEvents();
  // The model is already running after resume, and asking for the state it has must not announce a
  // change.
  model_->changeGameState(GameState::Running);
  EXPECT_TRUE(events_.empty());
  model_->stop();
  EXPECT_EQ(model_->getGameState(), GameState::Stopped);
  EXPECT_FALSE(director()->getScheduler().isStepScheduled(model_));
}

// The first call after reset gives 1, so call 5001 gives 5001, the last tag before the counter
// goes round. A tag is therefore unique only among the latest 5001 handed out.
TEST_F(LifecycleTest, TagsWrapFrom5001BackTo1) {
  model_->reset();
  int tag = 0;
  for (int i = 0; i < 5001; ++i) {
    tag = model_->getTag();
  }
  EXPECT_EQ(tag, 5001);
  EXPECT_EQ(model_->getTag(), 1);
  EXPECT_EQ(model_->getTag(), 2);
}

// The balance is the exact sum of three prices, 500 + 1000 + 2000 = 3500, so the last revival also
// tests a balance equal to its cost.
TEST_F(LifecycleTest, RevivalsCostMoreEachTimeWithinARun) {
  user()->setSoulTotal(3500);
  startRun();
  const int costs[] = {500, 1000, 2000};
  int left = 3500;
  for (int cost : costs) {
    model_->stop();
    // Clearing after stop leaves out the state change that stop itself fires, so only the events
    // of the revival are compared.
    clearEvents();
    model_->revival();
    left -= cost;
    EXPECT_EQ(user()->getSoulTotal(), left);
    ASSERT_EQ(codes(), (std::vector<int>{EventCode::SoulsSpent, EventCode::Revived}));
    EXPECT_EQ(events_[0].value, cost);
    EXPECT_FALSE(model_->getPlayer()->getAllowImpactWithImpediment());
    EXPECT_FALSE(model_->getPlayer()->getAllowImpactWithMap());
  }
  // Exactly the cost is enough, and leaves nothing.
  EXPECT_EQ(left, 0);
  EXPECT_EQ(model_->getRevivalSoulCost(), 4000);
  startRun();
  EXPECT_EQ(model_->getRevivalSoulCost(), 500);
}

// One soul short of the first price of 500. The stored text is taken before the call and compared
// after it, so a refusal that wrote a changed record would show even if the user in memory looked
// right.
TEST_F(LifecycleTest, ARefusedRevivalChangesAndSavesNothing) {
  user()->setSoulTotal(499);
  startRun();
  model_->stop();
  const std::string saved = storedUser();
  clearEvents();
  model_->revival();
  EXPECT_EQ(codes(), std::vector<int>{EventCode::RevivalRefused});
  EXPECT_EQ(user()->getSoulTotal(), 499);
  EXPECT_EQ(model_->getRevivalSoulCost(), 500);
  EXPECT_TRUE(model_->getPlayer()->getAllowImpactWithImpediment());
  EXPECT_EQ(storedUser(), saved);
}

TEST_F(LifecycleTest, RevivalProtectionLastsThreeSecondsOfPlay) {
  user()->setSoulTotal(500);
  startRun();
  model_->playGame();
  // The only object left is a floor piece far ahead, so nothing can end the run while the
  // protection is being timed.
  placeOnly(FixtureId::kFloor, 5000.0f, 0.0f);
  model_->stop();
  model_->revival();
  model_->resume();
  // Three seconds are 300 steps. Checking after 299 and after 301 leaves a step on each side, so
  // rounding in the summed time cannot decide the result.
  stepModel(299);
  EXPECT_FALSE(model_->getPlayer()->getAllowImpactWithMap());
  stepModel(2);
  EXPECT_TRUE(model_->getPlayer()->getAllowImpactWithMap());
  EXPECT_TRUE(model_->getPlayer()->getAllowImpactWithImpediment());
}

TEST_F(LifecycleTest, GiveUpPaysTheSoulsWithTheBeastBonusRoundedUp) {
  // Beasts 2 (5 %) and 8 (10 %) give 15 %: 7 souls pay ceiling(8.05) = 9.
  model_->findBeast(2)->setState(BeastState::Owned);
  model_->findBeast(8)->setState(BeastState::Owned);
  model_->selectBeast(model_->findBeast(2));
  model_->selectBeast(model_->findBeast(8));
  user()->setSoulTotal(100);
  startRun();
  model_->playGame();
  // Each pass puts one soul where the beast picks it up within a single step, and placeOnly clears
  // the world before the next.
  for (int i = 0; i < 7; ++i) {
    placeOnly(FixtureId::kSoul, 330.0f, 200.0f);
    stepModel(1);
  }
  ASSERT_EQ(model_->getSoulSum(), 7);
  model_->giveup();
  EXPECT_EQ(user()->getSoulTotal(), 109);
  // The achievement counts the 7 souls picked up, without the bonus that makes the payment 9.
  EXPECT_EQ(model_->findAchievementInList(AchievementType::Souls)->getCurrentValue(), 7);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::Deaths)->getCurrentValue(), 1);
  // Reading the store again proves that giveup saved the new balance and did not only change it in
  // memory.
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 109);
}

TEST_F(LifecycleTest, ARunOf123Point99MetresCountsAs123) {
  const struct {
    int oldHighScore;
    int newHighScore;
  } cases[] = {{100, 123}, {123, 123}, {124, 124}};
  for (const auto& c : cases) {
    user()->setHighScore(c.oldHighScore);
    model_->reset();
    model_->prepare();
    model_->start();
    // At the opening speed of 100 a step of 123.99 s runs 12399 units.
    model_->playGame();
    // With the world empty and no last block, one very long step meets no obstacle and adds no
    // region.
    model_->getMapObjectList()->clear();
    model_->setLastMapBlock(nullptr);
    model_->step(123.99f);
    // The total grows over the three cases, so each is measured from its value just before giveup.
    // 12399 units are 123.99 m, and the fraction is dropped.
    const int before = model_->findAchievementInList(AchievementType::RunTotal)->getCurrentValue();
    model_->giveup();
    EXPECT_EQ(user()->getHighScore(), c.newHighScore) << c.oldHighScore;
    EXPECT_EQ(model_->findAchievementInList(AchievementType::RunTotal)->getCurrentValue(),
              before + 123);
  }
  // Still 123 although the user's high score is 124 by now: this value comes from the runs made,
  // not from the score set by hand.
  EXPECT_EQ(model_->findAchievementInList(AchievementType::BestRun)->getCurrentValue(), 123);
}

TEST_F(LifecycleTest, TheTutorialAcceptsOnlyTheAwaitedSwipe) {
  startRun(false);
  ASSERT_FALSE(model_->getIsPlaying());
  // Each obstacle that comes near raises the next prompt; the first three
  // teach wings, tiny and power.
  const struct {
    int awaited;
    int refused[2];
  } prompts[] = {{PlayerType::Wings, {PlayerType::Tiny, PlayerType::Power}},
                 {PlayerType::Tiny, {PlayerType::Wings, PlayerType::Power}},
                 {PlayerType::Power, {PlayerType::Wings, PlayerType::Tiny}}};
  model_->getMapObjectList()->clear();
  model_->setLastMapBlock(nullptr);
  for (const auto& prompt : prompts) {
    clearEvents();
    // Close enough in x to raise the prompt, but at a height of 2000 it is far above the beast and
    // cannot hit it.
    place(FixtureId::kRock, 800.0f, 2000.0f);
    stepModel(1);
    ASSERT_EQ(model_->getGameState(), GameState::Paused);
    ASSERT_EQ(codesAmong({EventCode::TutorialPrompt}).size(), 1u);
    EXPECT_EQ(events_.back().value, prompt.awaited);
    // The wrong forms go first, because the right one ends the pause and with it the prompt.
    for (int refused : prompt.refused) {
      EXPECT_FALSE(model_->processTutorial(refused));
      EXPECT_EQ(model_->getGameState(), GameState::Paused);
    }
    EXPECT_TRUE(model_->processTutorial(prompt.awaited));
    EXPECT_EQ(model_->getGameState(), GameState::Running);
    EXPECT_TRUE(fired(EventCode::TutorialStepDone));
    EXPECT_FALSE(model_->getAllowTranformToWings());
  }
  EXPECT_EQ(model_->getTutorialCount(), 3);
}

TEST_F(LifecycleTest, APromptOutOfTheUsualOrderAwaitsTheFormItShows) {
  startRun(false);
  model_->getMapObjectList()->clear();
  model_->setLastMapBlock(nullptr);
  // Five obstacles and no terrain: the fourth prompt still asks for wings,
  // as over terrain, and the fifth keeps it.
  const int shown[] = {PlayerType::Wings, PlayerType::Tiny, PlayerType::Power, PlayerType::Wings,
                       PlayerType::Wings};
  for (int form : shown) {
    clearEvents();
    place(FixtureId::kRock, 800.0f, 2000.0f);
    stepModel(1);
    ASSERT_EQ(model_->getGameState(), GameState::Paused);
    ASSERT_EQ(events_.back().code, EventCode::TutorialPrompt);
    EXPECT_EQ(events_.back().value, form);
    // Picks a form that is sure to be wrong: tiny, or wings when tiny is the one awaited.
    EXPECT_FALSE(
        model_->processTutorial(form == PlayerType::Tiny ? PlayerType::Wings : PlayerType::Tiny));
    EXPECT_TRUE(model_->processTutorial(form)) << model_->getTutorialCount();
    EXPECT_EQ(model_->getGameState(), GameState::Running);
  }
}

// Tries every count of prompts from none to all. startRun(false) clears the skip flag each time,
// so the flag seen after playGame comes from this pass only.
TEST_F(LifecycleTest, OnlyATutorialThatShowedEveryPromptIsSkippedNextTime) {
  for (int shown = 0; shown <= TutorialGate::kPrompts; ++shown) {
    startRun(false);
    model_->getMapObjectList()->clear();
    model_->setLastMapBlock(nullptr);
    for (int i = 0; i < shown; ++i) {
      place(FixtureId::kRock, 800.0f, 2000.0f);
      stepModel(1);
      ASSERT_EQ(events_.back().code, EventCode::TutorialPrompt);
      // Answers with the form the prompt itself carried. Without an accepted answer the model
      // would stay paused and the next prompt would not come.
      ASSERT_TRUE(model_->processTutorial(events_.back().value));
    }
    model_->playGame();
    EXPECT_TRUE(model_->getIsPlaying());
    EXPECT_EQ(user()->getIsTutorialSkipped(), shown == TutorialGate::kPrompts) << shown;
  }
}

TEST_F(LifecycleTest, ATutorialSwipeCannotRestartARunThatDied) {
  startRun(false);
  placeOnly(FixtureId::kRock, 800.0f, 2000.0f);
  stepModel(1);
  // Answers the prompt first, so the same swipe below meets a stopped run and not a paused one.
  ASSERT_TRUE(model_->processTutorial(PlayerType::Wings));
  model_->stop();
  EXPECT_FALSE(model_->processTutorial(PlayerType::Wings));
  EXPECT_EQ(model_->getGameState(), GameState::Stopped);
}

TEST_F(LifecycleTest, AFormChangeToTheSameFormFiresNothing) {
  startRun();
  clearEvents();
  // A run opens in the power form, so this asks for the form already held.
  model_->changePlayerType(PlayerType::Power);
  EXPECT_TRUE(events_.empty());
  model_->changePlayerType(PlayerType::Tiny);
  EXPECT_EQ(codes(), std::vector<int>{EventCode::PlayerTypeChanged});
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Tiny);
}

TEST_F(LifecycleTest, SoundSwitchesFlipAndAreSaved) {
  // The starting values are read, not assumed, so the test holds whatever the defaults are.
  const bool music = user()->getIsMusicOn();
  const bool effects = user()->getIsEffectOn();
  model_->setStateMusic();
  model_->setStateEffect();
  EXPECT_EQ(user()->getIsMusicOn(), !music);
  EXPECT_EQ(user()->getIsEffectOn(), !effects);
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->getUser()->getIsMusicOn(), !music);
  EXPECT_EQ(model_->getUser()->getIsEffectOn(), !effects);
}

}  // namespace
