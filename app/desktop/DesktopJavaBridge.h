#pragma once

#include <json/json.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "desktop/ServiceMode.h"
#include "desktop/overlay/LeaderboardEntry.h"
#include "desktop/overlay/ServiceOverlay.h"
#include "engine/assets/AtomicFile.h"
#include "engine/base/RefPtr.h"
#include "platform/JavaBridge.h"
#include "platform/NativeCallback.h"

// The Java side as a PC plays it, so that the game's ads and game service
// work on the desktop, drawn over the game by the director's overlay: an
// interstitial loads a second after it is asked for and, when shown, is a
// card with a count-down that the player closes; the banner is a strip
// along the bottom; a silent sign-in succeeds shortly after it is asked
// for, with a local profile, and a sign-in the player asked for shows a
// sheet to continue or cancel; the leaderboard keeps the best distances,
// and the unlocked achievements, in a file in the data directory, and
// shows them in a panel; each new achievement shows a notice. Unattended
// (headless or automatic play) the card closes and the sheet continues by
// themselves. A service that is unavailable or failing shows nothing.
// Every callback arrives on the main thread, never inside the call that
// caused it.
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

  // `dataDirectory` holds the service's file. `attended`: a player is at
  // the screen to close the card and answer the sheet.
  DesktopJavaBridge(ServiceMode mode, std::string dataDirectory, bool attended = false);
  ~DesktopJavaBridge() override;

  bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                            const std::string& signature,
                            const std::vector<JavaValue>& arguments) override;

  // Told whether each write of the service's file worked, and on the first
  // frame when the file cannot be written over at all.
  void setWriteObserver(std::function<void(bool written)> observer) {
    writeObserver_ = std::move(observer);
  }
  engine::AtomicFile& getFile() { return file_; }

  // Asks the player, over the game, whether to end the program; ends it
  // (Director::quit) when they say so.
  void askToQuit();

  bool isBannerShown() const { return bannerShown_; }
  bool isInterstitialLoaded() const { return interstitialLoaded_; }
  bool isSignedIn() const { return signedIn_; }
  // Best first.
  std::vector<int> getLeaderboard() const;
  const std::vector<LeaderboardEntry>& getLeaderboardEntries() const { return leaderboard_; }
  // The row the latest post added, which the board marks as the new best;
  // -1 when that post added none.
  int getNewBestRow() const { return latestRow_; }
  const std::set<std::string>& getUnlockedAchievements() const { return achievements_; }

 private:
  bool callAdMethod(const std::string& methodName);
  bool callServiceMethod(const std::string& methodName, const std::vector<JavaValue>& arguments);
  void preloadInterstitial();
  void showInterstitial();
  void authenticate(bool interactive);
  void signedIn();
  void postScore(int score);
  void showLeaderboard();
  void unlock(const std::string& id);
  // The overlay of the running director, made and installed on first use.
  ServiceOverlay* overlay();
  // Runs `action` after `delay` seconds on the main thread; a later request
  // under the same key replaces a pending one.
  void later(const char* key, float delay, std::function<void()> action);
  void reportWrite(bool written) const;
  void readFile();
  // Each reads its list from the file's document and says where the first
  // value it had to leave out is, "" when there is none.
  std::string readScores(const Json::Value& root);
  std::string readAchievements(const Json::Value& root);
  void writeFile() const;

  ServiceMode mode_;
  std::string dataDirectory_;
  bool attended_ = false;
  engine::AtomicFile file_;
  std::function<void(bool)> writeObserver_;
  engine::RefPtr<ServiceOverlay> overlay_;
  const void* overlayDirector_ = nullptr;
  // The row the latest post added to the leaderboard, -1 when it added none.
  int latestRow_ = -1;
  bool bannerShown_ = false;
  bool interstitialLoaded_ = false;
  bool signedIn_ = false;
  std::vector<LeaderboardEntry> leaderboard_;
  std::set<std::string> achievements_;
  // False when the file exists but could not be read or kept aside: it is
  // then never written over.
  bool writable_ = true;
};
