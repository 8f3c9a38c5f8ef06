/*
 * Passes sign-in, score and achievement requests to the Java side and hands the sign-in results to
 * the installed PlatformCallbackSink, dropping them when there is none. The requests ignore
 * whether the Java method was found, so callers get no sign of failure. Achievement identifiers
 * come from a table built on first use.
 */
#include "platform/GameServiceHelper.h"

#include <array>

#include "platform/JavaBridge.h"
#include "platform/PlatformCallbackSink.h"

namespace {

const int kAchievementTypes = 10;
const int kIdCount = kAchievementTypes * GameServiceHelper::kLevelsPerAchievement;

// Indexed by (type - 1) * 5 + (level - 1), as the service's table is laid out.
const std::array<std::string, kIdCount>& achievementIds() {
  static const std::array<std::string, kIdCount> ids = [] {
    const char* const names[kAchievementTypes] = {"run_total", "best_run", "wings_run", "power_run",
                                                  "tiny_run",  "souls",    "smasher",   "upgrades",
                                                  "items",     "deaths"};
    std::array<std::string, kIdCount> table;
    for (int type = 1; type <= kAchievementTypes; ++type) {
      for (int level = 1; level <= GameServiceHelper::kLevelsPerAchievement; ++level) {
        // Types 3 to 5 are the wings, power and tiny runs. Their level 5 entry is left as the
        // empty string it was constructed with.
        const bool formRunTop = type >= 3 && type <= 5 && level == 5;
        if (!formRunTop) {
          // Type 7, level 2 goes to (7 - 1) * 5 + 2 - 1 = 31 and ends in "smasher.2".
          table[(type - 1) * GameServiceHelper::kLevelsPerAchievement + level - 1] =
              std::string("kova.achievement.") + names[type - 1] + "." + std::to_string(level);
        }
      }
    }
    return table;
  }();
  return ids;
}

}  // namespace

void GameServiceHelper::authenticatePlayer(bool interactive) {
  JavaBridge::call(JavaMethods::kAuthenticatePlayer, {interactive});
}

void GameServiceHelper::postHighScore(int score) {
  JavaBridge::call(JavaMethods::kPostHighScore, {score});
}

void GameServiceHelper::showLeaderboard() {
  JavaBridge::call(JavaMethods::kShowLeaderboard);
}

void GameServiceHelper::unlockAchievement(const std::string& id) {
  JavaBridge::call(JavaMethods::kUnlockAchievement, {id});
}

void GameServiceHelper::onPlayerAuthenticated() {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onPlayerAuthenticated();
  }
}

void GameServiceHelper::onPlayerAuthenticateFailed() {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onPlayerAuthenticateFailed();
  }
}

const std::string& GameServiceHelper::getAchievementId(int type, int level) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  // Checked before indexing: type 11, level 1 would give 50, one past the last entry, and type 0 a
  // negative index.
  if (type < 1 || type > kAchievementTypes || level < 1 || level > kLevelsPerAchievement) {
    return none;
  }
  return achievementIds()[(type - 1) * kLevelsPerAchievement + level - 1];
}
