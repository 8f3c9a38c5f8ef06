/*
 * Plays the Java side of sign-in, leaderboard and ads by delivering callbacks through a recording
 * bridge, and checks which Java calls and events the model makes in answer. Sign-in opens the way
 * for scores and achievements, and a leaderboard asked for earlier is shown once it succeeds. The
 * model receives callbacks as the installed sink and has to take itself out when it is destroyed.
 * Tests clear the bridge before the step they measure, because it keeps recording from the start.
 */
#include <gtest/gtest.h>

#include "RunModelTest.h"
#include "framework/EventCode.h"
#include "platform/GameServiceHelper.h"
#include "platform/PlatformCallbackSink.h"

namespace {

using GameServiceTest = RunModelTest;

// Gives the ids in call order, so the tests can check the order of unlocking as well as the set.
std::vector<std::string> unlockedIds(const RecordingJavaBridge& bridge) {
  std::vector<std::string> ids;
  for (const JavaCall& call : bridge.getCallsTo("unlockAchievement")) {
    ids.push_back(std::get<std::string>(call.arguments.at(0)));
  }
  return ids;
}

TEST_F(GameServiceTest, NothingIsPostedOrUnlockedWhileSignedOut) {
  model_->countAchievement(AchievementType::Deaths, 100000);
  user()->setSoulTotal(5000);
  model_->buyItem(ItemType::Protect);
  model_->upgradeItem(ItemType::Protect);
  startRun();
  model_->giveup();
  EXPECT_EQ(bridge_->countCalls("unlockAchievement"), 0);
  EXPECT_EQ(bridge_->countCalls("postHighScore"), 0);
}

TEST_F(GameServiceTest, SignInPostsTheScoreAndEveryLevelEarned) {
  user()->setHighScore(777);
  Achievement* deaths = model_->findAchievementInList(AchievementType::Deaths);
  // A count of 50 is enough to claim the first two levels. Setting the count to the target then
  // current reaches the third without claiming it, so levels 1, 2 and 3 are all due at sign-in.
  deaths->setCurrentValue(50);
  model_->upgradeAchievement(AchievementType::Deaths);
  model_->upgradeAchievement(AchievementType::Deaths);
  deaths->setCurrentValue(deaths->getTotalValue());
  bridge_->clear();
  bridge_->deliver(NativeCallback::PlayerAuthenticated);
  EXPECT_TRUE(model_->getIsSignedIn());
  const auto posts = bridge_->getCallsTo("postHighScore");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(std::get<int>(posts[0].arguments.at(0)), 777);
  const std::vector<std::string> expected = {GameServiceHelper::getAchievementId(10, 1),
                                             GameServiceHelper::getAchievementId(10, 2),
                                             GameServiceHelper::getAchievementId(10, 3)};
  EXPECT_EQ(unlockedIds(*bridge_), expected);
  // Nobody asked for the leaderboard, so signing in alone must not open it.
  EXPECT_EQ(bridge_->countCalls("showLeaderboard"), 0);

  // Signed in, a purchase looks at the achievements again.
  bridge_->clear();
  user()->setSoulTotal(300);
  model_->buyItem(ItemType::Protect);
  // Levels 1 and 2 are not sent again. Just level 3, reached but still unclaimed, is unlocked once
  // more.
  EXPECT_EQ(unlockedIds(*bridge_),
            std::vector<std::string>{GameServiceHelper::getAchievementId(10, 3)});
}

TEST_F(GameServiceTest, ATamperedLevelUnlocksOnlyTheCatalogueLevels) {
  Achievement* deaths = model_->findAchievementInList(AchievementType::Deaths);
  // The largest 32-bit int, as a damaged save might hold. The unlock loop must stop at the
  // catalogue's top level instead of counting up to this value.
  deaths->setCurrentLevel(2147483647);
  bridge_->clear();
  bridge_->deliver(NativeCallback::PlayerAuthenticated);
  EXPECT_EQ(bridge_->countCalls("unlockAchievement"), deaths->getMaxLevel());
}

TEST_F(GameServiceTest, TheLeaderboardWaitsForOneInteractiveSignIn) {
  model_->showLeaderBoard();
  const auto signIns = bridge_->getCallsTo("authenticatePlayer");
  ASSERT_EQ(signIns.size(), 1u);
  // The argument true asks for the interactive sign-in, which the player has called for by
  // pressing the button.
  EXPECT_EQ(std::get<bool>(signIns[0].arguments.at(0)), true);
  EXPECT_TRUE(model_->getLeaderboardRequested());
  EXPECT_EQ(bridge_->countCalls("showLeaderboard"), 0);
  bridge_->deliver(NativeCallback::PlayerAuthenticated);
  EXPECT_EQ(bridge_->countCalls("showLeaderboard"), 1);
  EXPECT_FALSE(model_->getLeaderboardRequested());
  // The request was used up by the first answer, so a second one must not open the leaderboard
  // again.
  bridge_->deliver(NativeCallback::PlayerAuthenticated);
  EXPECT_EQ(bridge_->countCalls("showLeaderboard"), 1);
  // Signed in, the button opens it at once, after posting again.
  model_->showLeaderBoard();
  EXPECT_EQ(bridge_->countCalls("showLeaderboard"), 2);
  // Two sign-in answers and one button press each post the score.
  EXPECT_EQ(bridge_->countCalls("postHighScore"), 3);
}

TEST_F(GameServiceTest, AfterAFailedSignInTheLeaderboardButtonDoesNothing) {
  bridge_->deliver(NativeCallback::PlayerAuthenticateFailed);
  EXPECT_TRUE(model_->getSignInFailed());
  bridge_->clear();
  model_->showLeaderBoard();
  // After a failure the button makes no Java call at all, not even another attempt to sign in.
  EXPECT_TRUE(bridge_->getCalls().empty());
}

TEST_F(GameServiceTest, GivingUpSignedInPostsTheNewBest) {
  bridge_->deliver(NativeCallback::PlayerAuthenticated);
  startRun();
  // With the objects gone, one very long step has nothing to run into. The last block is dropped
  // as well, so the model does not hold on to a block that has left the list.
  model_->getMapObjectList()->clear();
  model_->setLastMapBlock(nullptr);
  // A single step of 5000 / 580, about 8.6, brings the run to the 50 posted below.
  model_->step(5000.0f / 580.0f);
  bridge_->clear();
  model_->giveup();
  const auto posts = bridge_->getCallsTo("postHighScore");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(std::get<int>(posts[0].arguments.at(0)), 50);
}

TEST_F(GameServiceTest, EveryClosedAdPaysAndSavesAHundredSouls) {
  user()->setSoulTotal(5);
  bridge_->clear();
  bridge_->deliver(NativeCallback::AdLoaded);
  EXPECT_TRUE(model_->getIsAdReady());
  // Each closed ad pays 100 souls, so 5 + 2 * 100 = 205, and each one also starts loading the next
  // ad, which gives two preload calls.
  for (int ad = 0; ad < 2; ++ad) {
    bridge_->deliver(NativeCallback::AdOpened);
    bridge_->deliver(NativeCallback::AdClosed);
  }
  EXPECT_FALSE(model_->getIsAdReady());
  EXPECT_EQ(user()->getSoulTotal(), 205);
  EXPECT_EQ(bridge_->countCalls("preloadInterstitialAd"), 2);
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::AdOpened, EventCode::AdRewardGiven,
                                       EventCode::AdOpened, EventCode::AdRewardGiven}));
  // Saved at once: a fresh read of the store already has them.
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 205);
}

TEST_F(GameServiceTest, AFailedAdLoadClearsTheReadyFlag) {
  bridge_->deliver(NativeCallback::AdLoaded);
  bridge_->deliver(NativeCallback::AdFailedToLoad, 3);
  EXPECT_FALSE(model_->getIsAdReady());
  EXPECT_EQ(codes(), std::vector<int>{EventCode::AdLoadFailed});
  clearEvents();
  bridge_->deliver(NativeCallback::AdLeftApplication);
  // Leaving the application through an ad is accepted without any event.
  EXPECT_TRUE(events_.empty());
}

TEST_F(GameServiceTest, TheModelPreloadsAnAdWhenItIsMade) {
  MainModel::destroyInstance();
  bridge_->clear();
  // The old pointer is dead after destroyInstance, so the fixture's member has to be set to the
  // new model.
  model_ = MainModel::getInstance();
  EXPECT_EQ(bridge_->countCalls("preloadInterstitialAd"), 1);
}

// The helpers never look the model up: a model that is gone has taken
// itself out as their sink, and what the Java side says afterwards (late
// answers are common there) reaches nobody instead of freed memory.
TEST_F(GameServiceTest, CallbacksAfterTheModelIsGoneReachNobody) {
  ASSERT_EQ(PlatformCallbackSink::getInstalled(), model_);
  MainModel::destroyInstance();
  EXPECT_EQ(PlatformCallbackSink::getInstalled(), nullptr);
  for (NativeCallback callback :
       {NativeCallback::AdLoaded, NativeCallback::AdFailedToLoad, NativeCallback::AdOpened,
        NativeCallback::AdLeftApplication, NativeCallback::AdClosed,
        NativeCallback::PlayerAuthenticated, NativeCallback::PlayerAuthenticateFailed}) {
    bridge_->deliver(callback);
  }
  // The new model starts signed out and without an ad, which shows that none of the late answers
  // was kept for it.
  model_ = MainModel::getInstance();
  EXPECT_FALSE(model_->getIsSignedIn());
  EXPECT_FALSE(model_->getIsAdReady());
}

}  // namespace
