/*
 * Reports scores and achievements to the platform's game service and turns advertisement callbacks
 * into a flag, events and a reward. A successful sign-in posts the current standing, and a
 * leaderboard asked for earlier waits in leaderboardRequested_ until then. isAdReady_ follows the
 * load, failure and close callbacks. The reward goes to the user's stored soul total, not to the
 * run's own count.
 */
#include <algorithm>

#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"

// The platform's advertisements and game service as the run model sees
// them. The callbacks arrive on the main thread through the bridge.

void MainModel::unlockGameCenterCHM() {
  if (!isSignedIn_) {
    return;
  }
  if (DataModel::AchievementList* achievements = getAchievementList()) {
    for (const auto& achievement : *achievements) {
      if (achievement->isClaimable()) {
        GameServiceHelper::unlockAchievement(GameServiceHelper::getAchievementId(
            achievement->getType(), achievement->getCurrentLevel()));
      }
    }
  }
}

void MainModel::unlockClaimedAchievements() {
  DataModel::AchievementList* achievements = getAchievementList();
  if (achievements == nullptr) {
    return;
  }
  for (const auto& achievement : *achievements) {
    const int type = achievement->getType();
    // A tampered save may hold any level; only the catalogue's levels exist.
    const int passed = std::min(achievement->getCurrentLevel(), achievement->getMaxLevel() + 1);
    // Levels below the current one are already passed, so the loop stops short of it. With current
    // level 3 and maximum 5 it submits 1 and 2; a stored 9 is cut to 6 and gives 1 to 5.
    for (int level = 1; level < passed; ++level) {
      GameServiceHelper::unlockAchievement(GameServiceHelper::getAchievementId(type, level));
    }
    if (achievement->isClaimable()) {
      GameServiceHelper::unlockAchievement(
          GameServiceHelper::getAchievementId(type, achievement->getCurrentLevel()));
    }
  }
}

void MainModel::postAchievementsAndScore() {
  if (const User* user = getUser()) {
    GameServiceHelper::postHighScore(user->getHighScore());
  }
  unlockClaimedAchievements();
}

void MainModel::onPlayerAuthenticated() {
  isSignedIn_ = true;
  // Posting comes first, so the score is sent before a waiting leaderboard opens.
  postAchievementsAndScore();
  if (leaderboardRequested_) {
    GameServiceHelper::showLeaderboard();
    leaderboardRequested_ = false;
  }
}

void MainModel::onPlayerAuthenticateFailed() {
  signInFailed_ = true;
}

void MainModel::showLeaderBoard() {
  if (!isSignedIn_) {
    // While signInFailed_ is set, no new sign-in is tried and the request is dropped.
    if (!signInFailed_) {
      leaderboardRequested_ = true;
      GameServiceHelper::authenticatePlayer(true);
    }
    return;
  }
  postAchievementsAndScore();
  GameServiceHelper::showLeaderboard();
}

void MainModel::showInterstitialAd() {
  AdmobHelper::showInterstitialAd();
}

void MainModel::onAdLoaded() {
  isAdReady_ = true;
}

void MainModel::onAdFailedToLoad(int errorCode) {
  (void)errorCode;
  isAdReady_ = false;
  fire(EventCode::AdLoadFailed);
}

void MainModel::onAdOpened() {
  fire(EventCode::AdOpened);
}

void MainModel::onAdLeftApplication() {}

void MainModel::onAdClosed() {
  isAdReady_ = false;
  AdmobHelper::preloadInterstitialAd();
  if (User* user = getUser()) {
    user->setSoulTotal(user->getSoulTotal() + kAdReward);
    // Saved at once: closing the game before the next save must not lose it.
    saveDatas();
  }
  fire(EventCode::AdRewardGiven);
}
