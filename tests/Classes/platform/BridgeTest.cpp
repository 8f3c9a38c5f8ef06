/*
 * Checks the calls that the ad and game service helpers make into Java, without a Java side.
 * Before each test a recording bridge is installed as the shared instance, and the tests read back
 * the class, method, signature and arguments it noted. The banner flag is static, so it keeps its
 * value from one call to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"
#include "platform/RecordingJavaBridge.h"

namespace {

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto bridge = std::make_unique<RecordingJavaBridge>();
    // Ownership moves to JavaBridge on the next line, so this plain pointer is good only while
    // that bridge stays installed.
    bridge_ = bridge.get();
    JavaBridge::setInstance(std::move(bridge));
  }
  RecordingJavaBridge* bridge_ = nullptr;
};

TEST_F(BridgeTest, TheBannerFlagFollowsOnlyCallsThatWereMade) {
  EXPECT_TRUE(AdmobHelper::isAdShowing);
  AdmobHelper::hideAd();
  EXPECT_FALSE(AdmobHelper::isAdShowing);
  AdmobHelper::showAd();
  EXPECT_TRUE(AdmobHelper::isAdShowing);
  // A Java side without the method leaves the flag as it was.
  bridge_->setMissing("hideAd");
  AdmobHelper::hideAd();
  EXPECT_TRUE(AdmobHelper::isAdShowing);
  // Only the first hideAd was recorded. The call refused for a missing method does not count.
  EXPECT_EQ(bridge_->countCalls("hideAd"), 1);
  // With no bridge at all the helper still has to return quietly and leave the flag alone.
  JavaBridge::setInstance(nullptr);
  AdmobHelper::hideAd();
  EXPECT_TRUE(AdmobHelper::isAdShowing);
}

TEST_F(BridgeTest, EveryCallNamesItsJavaMethodAndSignature) {
  AdmobHelper::showAd();
  AdmobHelper::hideAd();
  AdmobHelper::preloadInterstitialAd();
  AdmobHelper::showInterstitialAd();
  GameServiceHelper::authenticatePlayer(false);
  GameServiceHelper::postHighScore(1234);
  GameServiceHelper::showLeaderboard();
  GameServiceHelper::unlockAchievement("");
  const struct {
    const char* className;
    const char* method;
    const char* signature;
    std::vector<JavaValue> arguments;
  } expected[] = {
      {AdmobHelper::kClassName, "showAd", "()V", {}},
      {AdmobHelper::kClassName, "hideAd", "()V", {}},
      {AdmobHelper::kClassName, "preloadInterstitialAd", "()V", {}},
      {AdmobHelper::kClassName, "showInterstitialAd", "()V", {}},
      {GameServiceHelper::kClassName, "authenticatePlayer", "(Z)V", {false}},
      {GameServiceHelper::kClassName, "postHighScore", "(I)V", {1234}},
      {GameServiceHelper::kClassName, "showLeaderboard", "()V", {}},
      // An empty identifier still makes the call.
      {GameServiceHelper::kClassName,
       "unlockAchievement",
       "(Ljava/lang/String;)V",
       {std::string()}},
  };
  const std::vector<JavaCall>& calls = bridge_->getCalls();
  // The loop indexes both lists by the number of calls, so a mismatch has to stop the test here.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].className, expected[i].className);
    EXPECT_EQ(calls[i].methodName, expected[i].method);
    EXPECT_EQ(calls[i].signature, expected[i].signature);
    EXPECT_EQ(calls[i].arguments, expected[i].arguments) << calls[i].methodName;
  }
}

TEST(AchievementIdTest, FiftySlotsWithTheLastFormLevelsEmpty) {
  std::set<std::string> ids;
  for (int type = 1; type <= 10; ++type) {
    for (int level = 1; level <= 5; ++level) {
      const std::string& id = GameServiceHelper::getAchievementId(type, level);
      // Types 3, 4 and 5 have no fifth level, which leaves 50 - 3 = 47 identifiers. The set drops
      // duplicates, so its size also proves them distinct.
      const bool empty = type >= 3 && type <= 5 && level == 5;
      EXPECT_EQ(id.empty(), empty) << type << " " << level;
      if (!empty) {
        ids.insert(id);
      }
    }
  }
  EXPECT_EQ(ids.size(), 47u);
  // A type or level outside the table gives an empty identifier.
  EXPECT_TRUE(GameServiceHelper::getAchievementId(0, 1).empty());
  EXPECT_TRUE(GameServiceHelper::getAchievementId(1, 6).empty());
}

}  // namespace
