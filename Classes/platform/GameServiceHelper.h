#pragma once

#include <string>

#include "platform/JavaMethod.h"

// The platform game service of the Java side: sign-in, the one leaderboard
// of best distances and the achievements. Holds no state; the Java side's
// callbacks come in here, on the main thread, and go on to the installed
// PlatformCallbackSink.
class GameServiceHelper {
 public:
  static constexpr const char* kClassName = JavaMethods::kGameService;
  static constexpr int kLevelsPerAchievement = 5;

  // `interactive` is false for the silent attempt at launch.
  static void authenticatePlayer(bool interactive);
  static void postHighScore(int score);
  static void showLeaderboard();
  static void unlockAchievement(const std::string& id);

  static void onPlayerAuthenticated();
  static void onPlayerAuthenticateFailed();

  // The service's identifier of an achievement level (type 1 to 10, level
  // 1 to 5); the last level of the three form achievements has none and
  // gives "", as does anything out of range.
  static const std::string& getAchievementId(int type, int level);
};
