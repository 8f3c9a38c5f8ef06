#pragma once

#include <memory>
#include <string>

#include "android/host/CallbackQueue.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/PointF.h"
#include "engine/base/SizeF.h"
#include "platform/JavaBridge.h"

class GameApp;

// What the phone host hands the game when its surface is first ready.
struct HostConfig {
  // The app's private files folder: the save lives here.
  std::string filesDir;
  // Where the game's Resources were unpacked.
  std::string resourcesDir;
  // The surface in pixels.
  engine::SizeF screenSize;
  // The way to the host's Java side; null plays without ads and services.
  std::unique_ptr<JavaBridge> bridge;
  // Sound goes here; null players are silent.
  std::unique_ptr<engine::MusicPlayer> music;
  std::unique_ptr<engine::EffectPlayer> effects;
  // Seeds every random draw; 0 seeds from the clock.
  long seed = 0;
  // Logs every event handled or fired, as the desktop's --trace-events.
  bool traceEvents = false;
  // What the host's SDKs answered, heard at the start of each frame; null
  // when nothing answers.
  std::shared_ptr<CallbackQueue> callbacks;
  // Textures arrive at the frame after the one that asked for them, so a
  // session with the same seed and input is the same session.
  bool deterministicLoading = false;
};

// The game as the phone host drives it: made once when the surface is
// ready, then a frame per call from the host's render loop, with the
// lifecycle, touches and the back key in between. Every call comes on the
// host's render thread, the one that created the session; that is the
// game's main thread. Callbacks from the host's SDKs may come on any thread
// into the callback queue; each frame hears them first, so model code only
// ever runs on the render thread. Nothing here knows JNI or SDL.
class HostSession {
 public:
  static constexpr float kMaxFrameTime = 0.05f;

  // Null (with the reason logged) when the game cannot start.
  static std::unique_ptr<HostSession> create(HostConfig config);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // One frame of `seconds` (clamped to at most kMaxFrameTime); false once
  // the game asked to end (the back key on the first screen).
  bool frame(float seconds);
  void pause();
  void resume();
  // Pixels of the surface, origin top left.
  void touchBegan(int id, float x, float y);
  void touchMoved(int id, float x, float y);
  void touchEnded(int id, float x, float y);
  void touchCancelled(int id);
  void backPressed();
  // The host is going away: the progress is saved before the game ends.
  void terminate();

 private:
  HostSession() = default;
  bool start(HostConfig& config);
  engine::PointF toDesign(float x, float y) const;

  std::unique_ptr<GameApp> app_;
  std::shared_ptr<CallbackQueue> callbacks_;
  bool terminated_ = false;
};
