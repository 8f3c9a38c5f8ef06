/*
 * Sends banner and interstitial requests to the Java side through JavaBridge, and passes the ad
 * callbacks on to the installed PlatformCallbackSink. Callbacks that arrive while no sink is
 * installed are dropped.
 */
#include "platform/AdmobHelper.h"

#include "platform/JavaBridge.h"
#include "platform/PlatformCallbackSink.h"

bool AdmobHelper::isAdShowing = true;

void AdmobHelper::showAd() {
  // The flag changes only when the call went through; with no bridge or no such method it keeps
  // its old value, and hideAd follows the same rule.
  if (JavaBridge::call(JavaMethods::kShowAd)) {
    isAdShowing = true;
  }
}

void AdmobHelper::hideAd() {
  if (JavaBridge::call(JavaMethods::kHideAd)) {
    isAdShowing = false;
  }
}

void AdmobHelper::preloadInterstitialAd() {
  JavaBridge::call(JavaMethods::kPreloadInterstitialAd);
}

void AdmobHelper::showInterstitialAd() {
  JavaBridge::call(JavaMethods::kShowInterstitialAd);
}

void AdmobHelper::onAdLoaded() {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onAdLoaded();
  }
}

void AdmobHelper::onAdFailedToLoad(int errorCode) {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onAdFailedToLoad(errorCode);
  }
}

void AdmobHelper::onAdOpened() {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onAdOpened();
  }
}

void AdmobHelper::onAdLeftApplication() {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onAdLeftApplication();
  }
}

void AdmobHelper::onAdClosed() {
  if (PlatformCallbackSink* sink = PlatformCallbackSink::getInstalled()) {
    sink->onAdClosed();
  }
}
