/*
 * Connects the Java side's callback values to the static handlers of AdmobHelper and
 * GameServiceHelper, and gives the same values their method names. Both switches name every
 * enumerator and have no default, so a new callback needs a case in each.
 */
#include "platform/NativeCallback.h"

#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"

// A value cast from outside the enumeration matches no case, and then nothing is called.
void deliverNativeCallback(NativeCallback callback, int errorCode) {
  switch (callback) {
    case NativeCallback::AdLoaded:
      AdmobHelper::onAdLoaded();
      break;
    case NativeCallback::AdFailedToLoad:
      AdmobHelper::onAdFailedToLoad(errorCode);
      break;
    case NativeCallback::AdOpened:
      AdmobHelper::onAdOpened();
      break;
    case NativeCallback::AdLeftApplication:
      AdmobHelper::onAdLeftApplication();
      break;
    case NativeCallback::AdClosed:
      AdmobHelper::onAdClosed();
      break;
    case NativeCallback::PlayerAuthenticated:
      GameServiceHelper::onPlayerAuthenticated();
      break;
    case NativeCallback::PlayerAuthenticateFailed:
      GameServiceHelper::onPlayerAuthenticateFailed();
      break;
  }
}

const char* nameOf(NativeCallback callback) {
  switch (callback) {
    case NativeCallback::AdLoaded:
      return "onAdLoaded";
    case NativeCallback::AdFailedToLoad:
      return "onAdFailedToLoad";
    case NativeCallback::AdOpened:
      return "onAdOpened";
    case NativeCallback::AdLeftApplication:
      return "onAdLeftApplication";
    case NativeCallback::AdClosed:
      return "onAdClosed";
    case NativeCallback::PlayerAuthenticated:
      return "onPlayerAuthenticated";
    case NativeCallback::PlayerAuthenticateFailed:
      return "onPlayerAuthenticateFailed";
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above; the caller
  // then gets an empty string and not null.
  return "";
}
