/*
 * Plays the part of the Java side on the desktop: a static call by name is checked against the
 * declared methods, passed to the ads or the game service, and answered later through a native
 * callback. Answers come from a timer on the director's scheduler or from a panel on the overlay,
 * and the service mode decides between success, failure and no answer at all. Scores and
 * achievements are read once at construction, kept in memory and written out whole after an
 * addition. A file that could not be read or set aside blocks writing for the life of the object.
 */
#include "desktop/DesktopJavaBridge.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <iterator>

#include "desktop/overlay/InterstitialCard.h"
#include "desktop/overlay/LeaderboardPanel.h"
#include "desktop/overlay/QuitPrompt.h"
#include "desktop/overlay/SignInSheet.h"
#include "engine/assets/AtomicFile.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"

namespace {

// As with JNI, a look-up by a name or a signature the Java side does not
// declare finds nothing.
bool isDeclared(const std::string& className, const std::string& name,
                const std::string& signature) {
  // A method must be in JavaMethods::kAll as well as in the branches of the call functions below;
  // with only one of the two, the call returns false.
  return std::any_of(JavaMethods::kAll.begin(), JavaMethods::kAll.end(),
                     [&](const JavaMethod& method) {
                       return className == method.className && name == method.name &&
                              signature == method.signature;
                     });
}

// The titles the service gives the game's achievements, by the middle part
// of their ids ("kova.achievement.<part>.<level>").
std::string achievementTitle(const std::string& id) {
  static const std::pair<const char*, const char*> kTitles[] = {
      {"run_total", "Distance runner"}, {"best_run", "Long run"},    {"wings_run", "Sky runner"},
      {"power_run", "Power runner"},    {"tiny_run", "Tiny runner"}, {"souls", "Soul collector"},
      {"smasher", "Smasher"},           {"upgrades", "Tinkerer"},    {"items", "Item user"},
      {"deaths", "Never give up"},
  };
  const std::string prefix = "kova.achievement.";
  const size_t dot = id.rfind('.');
  // The first test asks whether the id starts with the prefix. The last one keeps the subtraction
  // below from wrapping: in "kova.achievement.3" the last dot is the prefix's own, at 16, before
  // the prefix's length of 17. Such ids are shown as they are.
  if (id.rfind(prefix, 0) != 0 || dot == std::string::npos || dot <= prefix.size()) {
    return id;
  }
  // For "kova.achievement.souls.3" the last dot is at 22, so the part is the 5 characters "souls"
  // and the title becomes "Soul collector 3". An unknown part falls through to the bare id.
  const std::string part = id.substr(prefix.size(), dot - prefix.size());
  for (const auto& title : kTitles) {
    if (part == title.first) {
      return std::string(title.second) + " " + id.substr(dot + 1);
    }
  }
  return id;
}

// The list under `key`; `damaged` names it when it is there but is no list.
const Json::Value& listOf(const Json::Value& root, const char* key, std::string& damaged) {
  // A missing key is not damage and leaves the caller's text as it was.
  const Json::Value* list = engine::JsonField::find(root, key);
  if (list != nullptr && !list->isArray()) {
    damaged = "\"" + std::string(key) + "\"";
  }
  return engine::JsonField::getArray(root, key);
}

// Best first, and of equal distances the earlier first.
void sortByDistance(std::vector<LeaderboardEntry>& entries) {
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.distance > b.distance; });
}

// The local date, such as 2024-05-01: 10 characters, which fit the buffer. If the time cannot be
// converted the text stays empty, the same as for an entry without a date.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[16] = "";
  if (localtime_r(&now, &local) != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  }
  return text;
}

}  // namespace

// The file's path is built from the member, because the parameter has been moved from by then.
// This relies on dataDirectory_ being declared before file_ in the class, as members are set up in
// that order.
DesktopJavaBridge::DesktopJavaBridge(ServiceMode mode, std::string dataDirectory, bool attended)
    : mode_(mode),
      dataDirectory_(std::move(dataDirectory)),
      attended_(attended),
      file_(dataDirectory_ + "/" + kFileName) {
  readFile();
  // Going through the scheduler also lets an observer that is set after construction hear the
  // report.
  if (!writable_) {
    // Said once the game is on screen, where the player sees it.
    later("unwritable", 0.0f, [this] { reportWrite(false); });
  }
}

// The waiting actions hold a pointer to this object, so they must leave the scheduler before it
// goes. The overlay is taken down only if it is still the one on screen, so another's is left
// alone.
DesktopJavaBridge::~DesktopJavaBridge() {
  engine::Director* director = engine::Director::getInstanceIfAlive();
  if (director == nullptr) {
    return;
  }
  director->getScheduler().unscheduleAllForTarget(this);
  if (overlay_ && director->getOverlay() == overlay_.get()) {
    director->setOverlay(nullptr);
  }
}

std::vector<int> DesktopJavaBridge::getLeaderboard() const {
  std::vector<int> distances;
  for (const LeaderboardEntry& entry : leaderboard_) {
    distances.push_back(entry.distance);
  }
  return distances;
}

// Made at first use and put back on the director if something else took its place. Callers must
// expect null, as when there is no director.
ServiceOverlay* DesktopJavaBridge::overlay() {
  engine::Director* director = engine::Director::getInstanceIfAlive();
  if (director == nullptr) {
    return nullptr;
  }
  // A director made afresh (tests) has a dispatcher that knows nothing of
  // the old overlay's listeners: make a new one.
  if (!overlay_ || overlayDirector_ != director) {
    overlay_ = ServiceOverlay::create();
    overlayDirector_ = director;
  }
  if (director->getOverlay() != overlay_.get()) {
    director->setOverlay(overlay_.get());
  }
  return overlay_.get();
}

// True means that the method exists and its arguments fit, not that anything came of it: showing
// an interstitial with none loaded also returns true.
bool DesktopJavaBridge::callStaticVoidMethod(const std::string& className,
                                             const std::string& methodName,
                                             const std::string& signature,
                                             const std::vector<JavaValue>& arguments) {
  if (!isDeclared(className, methodName, signature)) {
    return false;
  }
  if (className == AdmobHelper::kClassName) {
    return callAdMethod(methodName);
  }
  if (className == GameServiceHelper::kClassName) {
    return callServiceMethod(methodName, arguments);
  }
  return false;
}

bool DesktopJavaBridge::callAdMethod(const std::string& methodName) {
  if (methodName == "showAd" || methodName == "hideAd") {
    bannerShown_ = methodName == "showAd";
    if (ServiceOverlay* shown = overlay()) {
      // The wish is remembered in every mode, but the banner appears only when the services are
      // available.
      shown->setBannerShown(bannerShown_ && mode_ == ServiceMode::Available);
    }
  } else if (methodName == "preloadInterstitialAd") {
    preloadInterstitial();
  } else if (methodName == "showInterstitialAd") {
    showInterstitial();
  } else {
    return false;
  }
  return true;
}

// The number and type of the arguments are tested before std::get, which throws when the variant
// holds another type. A mismatch returns false and has no effect.
bool DesktopJavaBridge::callServiceMethod(const std::string& methodName,
                                          const std::vector<JavaValue>& arguments) {
  if (methodName == "authenticatePlayer") {
    if (arguments.size() != 1 || !std::holds_alternative<bool>(arguments[0])) {
      return false;
    }
    authenticate(std::get<bool>(arguments[0]));
  } else if (methodName == "postHighScore") {
    if (arguments.size() != 1 || !std::holds_alternative<int>(arguments[0])) {
      return false;
    }
    postScore(std::get<int>(arguments[0]));
  } else if (methodName == "showLeaderboard") {
    showLeaderboard();
  } else if (methodName == "unlockAchievement") {
    if (arguments.size() != 1 || !std::holds_alternative<std::string>(arguments[0])) {
      return false;
    }
    unlock(std::get<std::string>(arguments[0]));
  } else {
    return false;
  }
  return true;
}

// When the services are unavailable neither branch runs, so the game gets no callback and must not
// wait for one.
void DesktopJavaBridge::preloadInterstitial() {
  if (mode_ == ServiceMode::Available) {
    later("interstitial", kAdLoadSeconds, [this] {
      // Set before the callback, so that a handler which shows the ad straight away finds it
      // loaded.
      interstitialLoaded_ = true;
      deliverNativeCallback(NativeCallback::AdLoaded);
    });
  } else if (mode_ == ServiceMode::Failing) {
    later("interstitial", kAdLoadSeconds,
          [] { deliverNativeCallback(NativeCallback::AdFailedToLoad, kNoFillError); });
  }
}

// Without a loaded ad nothing happens: neither AdOpened nor AdClosed is sent.
void DesktopJavaBridge::showInterstitial() {
  if (!interstitialLoaded_) {
    return;
  }
  // A shown ad is used up; the next one must be preloaded again.
  interstitialLoaded_ = false;
  later("interstitial", 0.0f, [] { deliverNativeCallback(NativeCallback::AdOpened); });
  ServiceOverlay* shown = overlay();
  if (shown == nullptr) {
    // With no card to close, a timer sends AdClosed. It has a key of its own because AdOpened is
    // still waiting under "interstitial".
    later("interstitialClose", kAdShownSeconds,
          [] { deliverNativeCallback(NativeCallback::AdClosed); });
    return;
  }
  shown->showPanel(InterstitialCard::create(static_cast<int>(kAdShownSeconds), !attended_, [] {
    deliverNativeCallback(NativeCallback::AdClosed);
  }));
}

// A sign-in that is not interactive succeeds after the delay without asking. An interactive one
// shows a sheet whose answer decides, and falls back to the delay when there is no overlay. In
// failing mode both kinds fail, and when unavailable neither is answered.
void DesktopJavaBridge::authenticate(bool interactive) {
  if (mode_ == ServiceMode::Available) {
    ServiceOverlay* shown = interactive ? overlay() : nullptr;
    if (shown == nullptr) {
      later("signIn", kSignInSeconds, [this] { signedIn(); });
      return;
    }
    shown->showPanel(
        SignInSheet::create(kProfileName, !attended_, kSignInSeconds, [this](bool accepted) {
          if (accepted) {
            signedIn();
          } else {
            deliverNativeCallback(NativeCallback::PlayerAuthenticateFailed);
          }
        }));
  } else if (mode_ == ServiceMode::Failing) {
    later("signIn", kSignInSeconds,
          [] { deliverNativeCallback(NativeCallback::PlayerAuthenticateFailed); });
  }
}

void DesktopJavaBridge::signedIn() {
  // Set before the callback, because a handler may post a score at once, and postScore ignores
  // scores while signed out.
  signedIn_ = true;
  deliverNativeCallback(NativeCallback::PlayerAuthenticated);
}

// With 900 and 700 on the board, a post of 800 sorts to 900, 800, 700 and makes latestRow_ 1.
// Posting 700 again changes nothing on the board, writes nothing and makes it -1.
void DesktopJavaBridge::postScore(int score) {
  const auto same = [score](const LeaderboardEntry& entry) { return entry.distance == score; };
  if (!signedIn_) {
    return;
  }
  // The board holds best distances only: a post that adds none (the best
  // again, after a run that did not beat it) leaves no row the latest run set.
  if (score <= 0 || std::any_of(leaderboard_.begin(), leaderboard_.end(), same)) {
    latestRow_ = -1;
    return;
  }
  leaderboard_.push_back(LeaderboardEntry{score, today()});
  sortByDistance(leaderboard_);
  if (leaderboard_.size() > static_cast<size_t>(kLeaderboardSize)) {
    leaderboard_.resize(kLeaderboardSize);
  }
  // The row is looked up only after sorting and cutting. A score too low for a full board has been
  // cut off by then, so it is not found and the row is -1. Distances on the board differ from the
  // new one, so the match is the new entry.
  const auto posted = std::find_if(leaderboard_.begin(), leaderboard_.end(), same);
  latestRow_ = posted == leaderboard_.end() ? -1 : static_cast<int>(posted - leaderboard_.begin());
  writeFile();
}

// The callback asks for the director anew instead of keeping the pointer, since the prompt is
// answered at some later time. Without an overlay the request is dropped.
void DesktopJavaBridge::askToQuit() {
  if (ServiceOverlay* shown = overlay()) {
    shown->showPanel(QuitPrompt::create([] {
      if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
        director->quit();
      }
    }));
  }
}

// The rows go to the log first, so the board can be read even without an overlay. Ranks start at
// 1, while latestRow_ counts from 0.
void DesktopJavaBridge::showLeaderboard() {
  if (!signedIn_) {
    return;
  }
  engine::log("Leaderboard of %s:", kProfileName);
  for (size_t i = 0; i < leaderboard_.size(); ++i) {
    engine::log("  %s",
                LeaderboardPanel::describeRow(i + 1, kProfileName, leaderboard_[i]).c_str());
  }
  if (ServiceOverlay* shown = overlay()) {
    shown->showPanel(LeaderboardPanel::create(kProfileName, leaderboard_, latestRow_));
  }
}

void DesktopJavaBridge::unlock(const std::string& id) {
  // The insertion is also the test for a repeat: for an id already in the set it reports false, so
  // there is no second toast or write. While signed out the id is not even stored.
  if (!signedIn_ || !achievements_.insert(id).second) {
    return;
  }
  writeFile();
  if (ServiceOverlay* shown = overlay()) {
    shown->getToasts()->push("Achievement unlocked: " + achievementTitle(id));
  }
}

// Everything is scheduled with this object as the target, which is what lets the destructor cancel
// it all in one call. Without a director the action is dropped and never runs.
void DesktopJavaBridge::later(const char* key, float delay, std::function<void()> action) {
  engine::Director* director = engine::Director::getInstanceIfAlive();
  if (director == nullptr) {
    return;
  }
  director->getScheduler().scheduleOnce(this, key, delay,
                                        [action = std::move(action)](float) { action(); });
}

void DesktopJavaBridge::reportWrite(bool written) const {
  // Calling an empty std::function would throw, so a bridge without an observer must skip it.
  if (writeObserver_) {
    writeObserver_(written);
  }
}

// Leaves writable_ false wherever a later write could destroy data that was not taken in. With no
// data directory the scores live in memory only.
void DesktopJavaBridge::readFile() {
  if (dataDirectory_.empty()) {
    return;
  }
  file_.removeStaleTemporary();
  std::string text;
  int error = 0;
  if (!engine::FileUtils::readFile(file_.getPath(), text, &error)) {
    // A file that does not exist is the normal first launch: the lists stay empty and writing
    // stays allowed.
    if (error != ENOENT) {
      // Taking it for "no scores" would store an empty leaderboard over the
      // player's at the next score.
      engine::logError("DesktopJavaBridge: cannot read \"%s\": %s; nothing will be saved over it",
                       file_.getPath().c_str(),
                       engine::FileUtils::describeReadError(error).c_str());
      writable_ = false;
    }
    return;
  }
  Json::Value root;
  if (!engine::JsonField::parseObject(text, root)) {
    engine::logWarning("%s cannot be read; the local leaderboard starts empty", kFileName);
    // The broken file is moved out of the way first. Only if that works may a new one be written
    // in its place.
    writable_ = file_.keepAside();
    return;
  }
  // Both lists are read even when the first is damaged, so that one bad score does not cost the
  // achievements. The warning names only the first damage found.
  std::string damaged = readScores(root);
  const std::string achievements = readAchievements(root);
  damaged = damaged.empty() ? achievements : damaged;
  if (!damaged.empty()) {
    engine::logWarning("DesktopJavaBridge: %s is damaged and left out of %s", damaged.c_str(),
                       kFileName);
    // The next write would leave it out for good.
    writable_ = file_.keepCopy(text);
  }
}

// Keeps every entry it can use and returns the place of the first one it could not, or an empty
// text. An entry with distance 500 and the number 7 as its date keeps its 500, loses the date and
// is reported as "scores"[0] "date" if it stands first.
std::string DesktopJavaBridge::readScores(const Json::Value& root) {
  std::string damaged;
  const Json::Value& entries = listOf(root, "scores", damaged);
  for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
    const Json::Value& score = entries[i];
    const std::string where = "\"scores\"[" + std::to_string(i) + "]";
    const Json::Value* date = engine::JsonField::find(score, "date");
    // Entries written before dates were kept are bare distances.
    if (score.isInt()) {
      leaderboard_.push_back(LeaderboardEntry{score.asInt(), ""});
    } else if (score.isObject() && score["distance"].isInt()) {
      const bool dated = date != nullptr && date->isString();
      leaderboard_.push_back(
          LeaderboardEntry{score["distance"].asInt(), dated ? date->asString() : ""});
      if (date != nullptr && !dated && damaged.empty()) {
        damaged = where + " \"date\"";
      }
    } else if (damaged.empty()) {
      damaged = where;
    }
  }
  // The order and length of the stored list are not relied on; the board is sorted and cut again
  // as after a post.
  sortByDistance(leaderboard_);
  if (leaderboard_.size() > static_cast<size_t>(kLeaderboardSize)) {
    leaderboard_.resize(kLeaderboardSize);
  }
  return damaged;
}

// Entries that are not texts are skipped and the first is reported. Repeated ids fall together in
// the set.
std::string DesktopJavaBridge::readAchievements(const Json::Value& root) {
  std::string damaged;
  const Json::Value& entries = listOf(root, "achievements", damaged);
  for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
    if (entries[i].isString()) {
      achievements_.insert(entries[i].asString());
    } else if (damaged.empty()) {
      damaged = "\"achievements\"[" + std::to_string(i) + "]";
    }
  }
  return damaged;
}

// Writes the whole state each time, so nothing in the old file needs to be merged. A failure goes
// to the observer, and the scores in memory stay as they are.
void DesktopJavaBridge::writeFile() const {
  if (dataDirectory_.empty()) {
    return;
  }
  if (!writable_) {
    engine::logError("DesktopJavaBridge: not saving over \"%s\", which could not be read",
                     file_.getPath().c_str());
    reportWrite(false);
    return;
  }
  Json::Value root(Json::objectValue);
  root["player"] = kProfileName;
  root["scores"] = Json::Value(Json::arrayValue);
  for (const LeaderboardEntry& entry : leaderboard_) {
    Json::Value score(Json::objectValue);
    score["distance"] = entry.distance;
    // An entry that was read without a date is written with an empty one. That is still a text, so
    // the next reading does not count it as damage.
    score["date"] = entry.date;
    root["scores"].append(score);
  }
  root["achievements"] = Json::Value(Json::arrayValue);
  for (const std::string& id : achievements_) {
    root["achievements"].append(id);
  }
  reportWrite(file_.write(engine::JsonField::writeIndented(root)));
}
