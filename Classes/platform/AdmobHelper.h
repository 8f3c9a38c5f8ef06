#pragma once

#include "platform/JavaMethod.h"

// The advertisements of the Java side: a banner that menu scenes switch on
// and off, and an interstitial that is preloaded and shown on request. The
// Java side's callbacks come in here, on the main thread, and go on to the
// installed PlatformCallbackSink.
class AdmobHelper {
 public:
  static constexpr const char* kClassName = JavaMethods::kActivity;

  // True while the banner is believed to be on screen. It starts true so
  // that the first scene that hides the banner really asks the Java side.
  static bool isAdShowing;

  static void showAd();
  static void hideAd();
  static void preloadInterstitialAd();
  static void showInterstitialAd();

  static void onAdLoaded();
  static void onAdFailedToLoad(int errorCode);
  static void onAdOpened();
  static void onAdLeftApplication();
  static void onAdClosed();
};
