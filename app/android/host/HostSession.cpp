/*
 * Sets up the engine's singletons and the game from the host's config, then passes frames,
 * lifecycle changes and input on to them. create makes a session and start fills it: paths,
 * display, sound, bridge and random seed are in place before the GameApp launches. Input goes
 * straight to the event dispatcher, with touch positions passed through toDesign first. The
 * Director, the JavaBridge and the MainModel are shared by the whole process, so the destructor
 * clears them along with the app.
 */
#include "android/host/HostSession.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "app/GameApp.h"
#include "engine/audio/NullEffectPlayer.h"
#include "engine/audio/NullMusicPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "model/MainModel.h"
#include "platform/JavaBridge.h"

std::unique_ptr<HostSession> HostSession::create(HostConfig config) {
  std::unique_ptr<HostSession> session(new HostSession());
  if (!session->start(config)) {
    return nullptr;
  }
  return session;
}

// Moves the bridge and the players out of `config`, which is why it comes by non-const reference;
// the caller cannot use them from it afterwards.
bool HostSession::start(HostConfig& config) {
  if (config.screenSize.width <= 0.0f || config.screenSize.height <= 0.0f) {
    engine::logError("HostSession: the surface has no size (%gx%g)",
                     static_cast<double>(config.screenSize.width),
                     static_cast<double>(config.screenSize.height));
    return false;
  }
  callbacks_ = config.callbacks;
  engine::Director* director = engine::Director::getInstance();
  director->getFileUtils().setResourceRoot(config.resourcesDir);
  director->getFileUtils().setWritablePath(config.filesDir);
  director->getTextureCache().setDeterministicDelivery(config.deterministicLoading);
  const engine::SizeF screen = config.screenSize;
  // The host owns the surface; what the game draws goes nowhere until a
  // phone build hands its own renderer over.
  director->setDisplayOpener([screen](engine::Display* display) {
    display->setFrameSize(screen);
    engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
    return true;
  });
  if (!config.music) {
    config.music = std::make_unique<engine::NullMusicPlayer>();
  }
  if (!config.effects) {
    config.effects = std::make_unique<engine::NullEffectPlayer>();
  }
  director->setAudioPlayers(std::move(config.music), std::move(config.effects));
  JavaBridge::setInstance(std::move(config.bridge));
  srand48(config.seed != 0 ? config.seed : static_cast<long>(std::time(nullptr)));

  GameAppSettings settings;
  settings.traceEvents = config.traceEvents;
  app_ = std::make_unique<GameApp>(settings);
  const bool launched = app_->applicationDidFinishLaunching();
  engine::AutoreleasePool::getInstance().drain();
  if (!launched) {
    engine::logError("HostSession: the game could not start");
    // Keeps the destructor's terminate() from telling an app that never launched that it is
    // ending.
    terminated_ = true;
  }
  return launched;
}

// The app is told to end, destroyed and its pooled objects drained while the bridge, the Director
// and the MainModel still exist, so whatever is released here can still reach them.
HostSession::~HostSession() {
  terminate();
  app_.reset();
  engine::AutoreleasePool::getInstance().drain();
  JavaBridge::setInstance(nullptr);
  engine::Director::destroyInstance();
  MainModel::destroyInstance();
}

bool HostSession::frame(float seconds) {
  engine::Director* director = engine::Director::getInstance();
  if (terminated_ || director->isQuitRequested()) {
    return false;
  }
  if (callbacks_) {
    // take() empties the queue before the first delivery, so a callback pushed while these are
    // being delivered waits for the next frame.
    for (const CallbackQueue::Pending& pending : callbacks_->take()) {
      deliverNativeCallback(pending.callback, pending.errorCode);
    }
  }
  // While paused the main loop stands still, yet the callbacks above have been heard, and true
  // tells the host to go on calling.
  if (!director->isAnimating()) {
    return true;
  }
  // A late frame of 0.2 s moves the game on by 0.05 s only, and a negative time counts as 0.
  director->mainLoop(std::clamp(seconds, 0.0f, kMaxFrameTime));
  return !director->isQuitRequested();
}

void HostSession::pause() {
  engine::Director* director = engine::Director::getInstance();
  // A finger down as the app leaves would never be lifted.
  director->getEventDispatcher().cancelAllTouches();
  if (director->isAnimating()) {
    app_->applicationDidEnterBackground();
  }
}

void HostSession::resume() {
  if (!engine::Director::getInstance()->isAnimating()) {
    app_->applicationWillEnterForeground();
  }
}

// Pixels to design units, with y turned to run upwards from the bottom. At scale 2 and a frame
// 1080 high, a touch at (200, 80) becomes (100, 500). Without a display the point passes
// unchanged.
engine::PointF HostSession::toDesign(float x, float y) const {
  const engine::Display* display = engine::Director::getInstance()->getDisplay();
  if (display == nullptr) {
    return engine::PointF(x, y);
  }
  const float scale = display->getScale();
  return engine::PointF(x / scale, (display->getFrameSize().height - y) / scale);
}

void HostSession::touchBegan(int id, float x, float y) {
  engine::Director::getInstance()->getEventDispatcher().dispatchTouchBegan(id, toDesign(x, y));
}

void HostSession::touchMoved(int id, float x, float y) {
  engine::Director::getInstance()->getEventDispatcher().dispatchTouchMoved(id, toDesign(x, y));
}

void HostSession::touchEnded(int id, float x, float y) {
  engine::Director::getInstance()->getEventDispatcher().dispatchTouchEnded(id, toDesign(x, y));
}

void HostSession::touchCancelled(int id) {
  engine::Director::getInstance()->getEventDispatcher().dispatchTouchCancelled(id);
}

// The key is never held: its press and release go out together.
void HostSession::backPressed() {
  engine::EventDispatcher& dispatcher = engine::Director::getInstance()->getEventDispatcher();
  dispatcher.dispatchKeyPressed(engine::KeyCode::Back);
  dispatcher.dispatchKeyReleased(engine::KeyCode::Back);
}

// The flag is set before the app is told, so a second call, such as the destructor's, returns at
// once, and frame answers false from here on.
void HostSession::terminate() {
  if (terminated_) {
    return;
  }
  terminated_ = true;
  app_->applicationWillTerminate();
}
