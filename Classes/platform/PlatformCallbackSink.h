#pragma once

// Where the helpers pass on what the Java side reports. The platform sits
// below the game's model, so it never looks the model up: the part that
// assembles the game installs the one sink, and while none is installed the
// callbacks are dropped. Main thread only, like the callbacks themselves.
class PlatformCallbackSink {
 public:
  virtual ~PlatformCallbackSink() = default;

  virtual void onAdLoaded() = 0;
  virtual void onAdFailedToLoad(int errorCode) = 0;
  virtual void onAdOpened() = 0;
  virtual void onAdLeftApplication() = 0;
  virtual void onAdClosed() = 0;
  virtual void onPlayerAuthenticated() = 0;
  virtual void onPlayerAuthenticateFailed() = 0;

  // Null while none is installed. Not owned: a sink uninstalls itself (or
  // is replaced) before it goes.
  static PlatformCallbackSink* getInstalled();
  static void install(PlatformCallbackSink* sink);
};
