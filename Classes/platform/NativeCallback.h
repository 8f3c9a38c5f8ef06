#pragma once

#include <string>

// The callbacks the Java side delivers to native code, one per native
// method it declares.
enum class NativeCallback {
  AdLoaded,
  AdFailedToLoad,
  AdOpened,
  AdLeftApplication,
  AdClosed,
  PlayerAuthenticated,
  PlayerAuthenticateFailed,
};

// Hands a callback to its bridge class, as the Java side's native method
// does; `errorCode` is used by AdFailedToLoad only. Main thread only.
void deliverNativeCallback(NativeCallback callback, int errorCode = 0);
// The Java native method's name, such as "onAdLoaded".
const char* nameOf(NativeCallback callback);
