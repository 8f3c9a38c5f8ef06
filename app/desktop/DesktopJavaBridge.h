#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "desktop/ServiceMode.h"
#include "platform/JavaBridge.h"
#include "platform/NativeCallback.h"

// The Java side as a PC plays it, so that the game's ads and game service
// work on the desktop: an interstitial loads a second after it is asked
// for, opens when shown and closes by itself a few seconds later; the
// banner is a flag; sign-in succeeds shortly after it is asked for, with a
// local profile; the leaderboard keeps the best distances, and the unlocked
// achievements, in a file in the data directory. Every callback arrives on
// the main thread through the scheduler, never inside the call that caused
// it.
class DesktopJavaBridge : public JavaBridge {
 public:
  static constexpr float kAdLoadSeconds = 1.0f;
  static constexpr float kAdShownSeconds = 3.0f;
  static constexpr float kSignInSeconds = 0.5f;
  // What a failing ad network reports: no ad to fill the slot.
  static constexpr int kNoFillError = 3;
  static constexpr int kLeaderboardSize = 10;
  static constexpr const char* kFileName = "game_service.json";
  static constexpr const char* kProfileName = "Local player";

  // `dataDirectory` holds the service's file.
  DesktopJavaBridge(ServiceMode mode, std::string dataDirectory);
  ~DesktopJavaBridge() override;

  bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                            const std::string& signature,
                            const std::vector<JavaValue>& arguments) override;

  bool isBannerShown() const { return bannerShown_; }
  bool isInterstitialLoaded() const { return interstitialLoaded_; }
  bool isSignedIn() const { return signedIn_; }
  // Best first.
  const std::vector<int>& getLeaderboard() const { return leaderboard_; }
  const std::set<std::string>& getUnlockedAchievements() const { return achievements_; }

 private:
  bool callAdMethod(const std::string& methodName);
  bool callServiceMethod(const std::string& methodName, const std::vector<JavaValue>& arguments);
  void preloadInterstitial();
  void showInterstitial();
  void authenticate();
  void postScore(int score);
  void logLeaderboard() const;
  void unlock(const std::string& id);
  // Runs `action` after `delay` seconds on the main thread; a later request
  // under the same key replaces a pending one.
  void later(const char* key, float delay, std::function<void()> action);
  std::string filePath() const;
  void readFile();
  void writeFile() const;

  ServiceMode mode_;
  std::string dataDirectory_;
  bool bannerShown_ = false;
  bool interstitialLoaded_ = false;
  bool signedIn_ = false;
  std::vector<int> leaderboard_;
  std::set<std::string> achievements_;
};
