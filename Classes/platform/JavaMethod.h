#pragma once

#include <array>

// One static method of the Java side that native code calls.
struct JavaMethod {
  const char* className;
  const char* name;
  const char* signature;
};

// Every method the game calls on the Java side, in one place: the helpers
// call them by these names, the phone's bridge looks them all up when the
// library is loaded, and the desktop's stand-in declares the same set.
namespace JavaMethods {

inline constexpr const char* kActivity = "org/kovarunning/game/AppActivity";
inline constexpr const char* kGameService = "org/kovarunning/game/PlayGameServiceHelper";

inline constexpr JavaMethod kShowAd{kActivity, "showAd", "()V"};
inline constexpr JavaMethod kHideAd{kActivity, "hideAd", "()V"};
inline constexpr JavaMethod kPreloadInterstitialAd{kActivity, "preloadInterstitialAd", "()V"};
inline constexpr JavaMethod kShowInterstitialAd{kActivity, "showInterstitialAd", "()V"};
inline constexpr JavaMethod kAuthenticatePlayer{kGameService, "authenticatePlayer", "(Z)V"};
inline constexpr JavaMethod kPostHighScore{kGameService, "postHighScore", "(I)V"};
inline constexpr JavaMethod kShowLeaderboard{kGameService, "showLeaderboard", "()V"};
inline constexpr JavaMethod kUnlockAchievement{kGameService, "unlockAchievement",
                                               "(Ljava/lang/String;)V"};

inline constexpr std::array<JavaMethod, 8> kAll{
    kShowAd,
    kHideAd,
    kPreloadInterstitialAd,
    kShowInterstitialAd,
    kAuthenticatePlayer,
    kPostHighScore,
    kShowLeaderboard,
    kUnlockAchievement,
};

}  // namespace JavaMethods
