#include "desktop/DesktopJavaBridge.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/assets/AtomicFile.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"

namespace {

struct JavaMethod {
  const char* className;
  const char* name;
  const char* signature;
};

// The static methods the Java side declares. As with JNI, a look-up by a
// name or a signature it does not declare finds nothing.
bool isDeclared(const std::string& className, const std::string& name,
                const std::string& signature) {
  static const JavaMethod kMethods[] = {
      {AdmobHelper::kClassName, "showAd", "()V"},
      {AdmobHelper::kClassName, "hideAd", "()V"},
      {AdmobHelper::kClassName, "preloadInterstitialAd", "()V"},
      {AdmobHelper::kClassName, "showInterstitialAd", "()V"},
      {GameServiceHelper::kClassName, "authenticatePlayer", "(Z)V"},
      {GameServiceHelper::kClassName, "postHighScore", "(I)V"},
      {GameServiceHelper::kClassName, "showLeaderboard", "()V"},
      {GameServiceHelper::kClassName, "unlockAchievement", "(Ljava/lang/String;)V"},
  };
  return std::any_of(std::begin(kMethods), std::end(kMethods), [&](const JavaMethod& method) {
    return className == method.className && name == method.name && signature == method.signature;
  });
}

}  // namespace

DesktopJavaBridge::DesktopJavaBridge(ServiceMode mode, std::string dataDirectory)
    : mode_(mode), dataDirectory_(std::move(dataDirectory)) {
  readFile();
}

DesktopJavaBridge::~DesktopJavaBridge() {
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getScheduler().unscheduleAllForTarget(this);
  }
}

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
  if (methodName == "showAd") {
    bannerShown_ = true;
  } else if (methodName == "hideAd") {
    bannerShown_ = false;
  } else if (methodName == "preloadInterstitialAd") {
    preloadInterstitial();
  } else if (methodName == "showInterstitialAd") {
    showInterstitial();
  } else {
    return false;
  }
  return true;
}

bool DesktopJavaBridge::callServiceMethod(const std::string& methodName,
                                          const std::vector<JavaValue>& arguments) {
  if (methodName == "authenticatePlayer") {
    authenticate();
  } else if (methodName == "postHighScore") {
    if (arguments.size() != 1 || !std::holds_alternative<int>(arguments[0])) {
      return false;
    }
    postScore(std::get<int>(arguments[0]));
  } else if (methodName == "showLeaderboard") {
    logLeaderboard();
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

void DesktopJavaBridge::preloadInterstitial() {
  if (mode_ == ServiceMode::Available) {
    later("interstitial", kAdLoadSeconds, [this] {
      interstitialLoaded_ = true;
      deliverNativeCallback(NativeCallback::AdLoaded);
    });
  } else if (mode_ == ServiceMode::Failing) {
    later("interstitial", kAdLoadSeconds,
          [] { deliverNativeCallback(NativeCallback::AdFailedToLoad, kNoFillError); });
  }
}

void DesktopJavaBridge::showInterstitial() {
  if (!interstitialLoaded_) {
    return;
  }
  // A shown ad is used up; the next one must be preloaded again.
  interstitialLoaded_ = false;
  later("interstitial", 0.0f, [] { deliverNativeCallback(NativeCallback::AdOpened); });
  later("interstitialClose", kAdShownSeconds,
        [] { deliverNativeCallback(NativeCallback::AdClosed); });
}

void DesktopJavaBridge::authenticate() {
  if (mode_ == ServiceMode::Available) {
    later("signIn", kSignInSeconds, [this] {
      signedIn_ = true;
      deliverNativeCallback(NativeCallback::PlayerAuthenticated);
    });
  } else if (mode_ == ServiceMode::Failing) {
    later("signIn", kSignInSeconds,
          [] { deliverNativeCallback(NativeCallback::PlayerAuthenticateFailed); });
  }
}

void DesktopJavaBridge::postScore(int score) {
  if (!signedIn_ || score < 0 ||
      std::find(leaderboard_.begin(), leaderboard_.end(), score) != leaderboard_.end()) {
    return;
  }
  leaderboard_.push_back(score);
  std::sort(leaderboard_.begin(), leaderboard_.end(), std::greater<int>());
  if (leaderboard_.size() > static_cast<size_t>(kLeaderboardSize)) {
    leaderboard_.resize(kLeaderboardSize);
  }
  writeFile();
}

void DesktopJavaBridge::logLeaderboard() const {
  if (!signedIn_) {
    return;
  }
  engine::log("Leaderboard of %s:", kProfileName);
  for (size_t i = 0; i < leaderboard_.size(); ++i) {
    engine::log("  %zu. %d m", i + 1, leaderboard_[i]);
  }
}

void DesktopJavaBridge::unlock(const std::string& id) {
  if (!signedIn_ || !achievements_.insert(id).second) {
    return;
  }
  writeFile();
}

void DesktopJavaBridge::later(const char* key, float delay, std::function<void()> action) {
  engine::Director* director = engine::Director::getInstanceIfAlive();
  if (director == nullptr) {
    return;
  }
  director->getScheduler().scheduleOnce(this, key, delay,
                                        [action = std::move(action)](float) { action(); });
}

std::string DesktopJavaBridge::filePath() const {
  return dataDirectory_ + "/" + kFileName;
}

void DesktopJavaBridge::readFile() {
  std::string text;
  if (dataDirectory_.empty() || !engine::FileUtils::readFile(filePath(), text)) {
    return;
  }
  Json::Value root;
  if (!engine::JsonField::parseObject(text, root)) {
    engine::log("%s cannot be read; the local leaderboard starts empty", kFileName);
    return;
  }
  for (const Json::Value& score : engine::JsonField::getArray(root, "scores")) {
    if (score.isInt() && static_cast<int>(leaderboard_.size()) < kLeaderboardSize) {
      leaderboard_.push_back(score.asInt());
    }
  }
  std::sort(leaderboard_.begin(), leaderboard_.end(), std::greater<int>());
  for (const Json::Value& id : engine::JsonField::getArray(root, "achievements")) {
    if (id.isString()) {
      achievements_.insert(id.asString());
    }
  }
}

void DesktopJavaBridge::writeFile() const {
  if (dataDirectory_.empty()) {
    return;
  }
  Json::Value root(Json::objectValue);
  root["player"] = kProfileName;
  root["scores"] = Json::Value(Json::arrayValue);
  for (int score : leaderboard_) {
    root["scores"].append(score);
  }
  root["achievements"] = Json::Value(Json::arrayValue);
  for (const std::string& id : achievements_) {
    root["achievements"].append(id);
  }
  engine::AtomicFile(filePath()).write(engine::JsonField::writeIndented(root));
}
