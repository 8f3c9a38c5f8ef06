/*
 * Creates and tears down the single director and drives its frames. A scene change is only
 * recorded by replaceScene; mainLoop carries it out after the scheduler and the actions and before
 * drawing, so a change asked for by a step shows in that same frame's picture. The notification
 * node and the overlay do not wait for a frame: both enter and leave the stage at once through
 * setStageNode. destroyInstance keeps the director reachable while the scene and these nodes exit.
 */
#include "engine/core/Director.h"

#include "engine/assets/KeyValueStore.h"
#include "engine/audio/NullEffectPlayer.h"
#include "engine/audio/NullMusicPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

Director* gInstance = nullptr;

}  // namespace

Director* Director::getInstance() {
  if (gInstance == nullptr) {
    gInstance = new Director();
  }
  return gInstance;
}

Director* Director::getInstanceIfAlive() {
  return gInstance;
}

void Director::destroyInstance() {
  Director* director = gInstance;
  if (director == nullptr) {
    return;
  }
  if (director->runningScene_) {
    director->runningScene_->onExit();
    director->runningScene_->cleanup();
  }
  director->runningScene_.reset();
  director->nextScene_.reset();
  director->setNotificationNode(nullptr);
  director->setOverlay(nullptr);
  director->actionManager_.removeAllActions();
  AutoreleasePool::getInstance().drain();
  // Cleared only after the nodes have exited and the pool is drained: code running in their onExit
  // or cleanup that calls getInstance must find this director, not create a second one.
  gInstance = nullptr;
  NodeServices::install(nullptr);
  delete director;
  AutoreleasePool::getInstance().drain();
}

// The caches are built from fileUtils_, scheduler_ and textureCache_, so those members must stay
// declared before them in the class. The null players give getMusicPlayer and getEffectPlayer
// something to dereference from the start.
Director::Director()
    : textureCache_(fileUtils_, scheduler_),
      spriteFrameCache_(fileUtils_, textureCache_),
      fontCache_(fileUtils_),
      musicPlayer_(std::make_unique<NullMusicPlayer>()),
      effectPlayer_(std::make_unique<NullEffectPlayer>()) {
  NodeServices::install(this);
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
  if (scene == nullptr) {
    return;
  }
  if (runningScene_) {
    replaceScene(scene);
    return;
  }
  runningScene_ = scene;
  scene->onEnter();
}

void Director::setNotificationNode(Node* node) {
  setStageNode(notificationNode_, node);
}

// The last request before the swap wins. Null is ignored, so it cannot cancel a pending change.
void Director::replaceScene(Scene* scene) {
  if (scene != nullptr) {
    nextScene_ = scene;
  }
}

void Director::setOverlay(Node* overlay) {
  setStageNode(overlay_, overlay);
}

// Setting the node already in the slot does nothing; otherwise it would be cleaned up and then
// entered again.
void Director::setStageNode(RefPtr<Node>& slot, Node* node) {
  if (node == slot.get()) {
    return;
  }
  // The old node stays alive until it has left the stage.
  RefPtr<Node> old = slot;
  if (old) {
    old->onExit();
    old->cleanup();
  }
  slot = node;
  if (node != nullptr) {
    node->onEnter();
  }
}

bool Director::setDisplay(Display* display) {
  if (display == nullptr) {
    return false;
  }
  // The opener runs before display_ changes, so a refusal leaves the earlier display in place.
  if (displayOpener_ && !displayOpener_(display)) {
    logError("Director: the view \"%s\" could not be opened", display->getTitle().c_str());
    return false;
  }
  display_ = display;
  return true;
}

SizeF Director::getVisibleSize() const {
  return display_ ? display_->getVisibleSize() : SizeF();
}

PointF Director::getVisibleOrigin() const {
  return display_ ? display_->getVisibleOrigin() : PointF();
}

void Director::setContentScaleFactor(float scale) {
  if (scale > 0.0f) {
    contentScaleFactor_ = scale;
  }
}

void Director::setAnimationInterval(float seconds) {
  if (seconds > 0.0f) {
    animationInterval_ = seconds;
  }
}

KeyValueStore& Director::getKeyValueStore() {
  if (!keyValueStore_) {
    keyValueStore_ = std::make_unique<KeyValueStore>(fileUtils_.getWritablePath());
  }
  return *keyValueStore_;
}

// A null argument keeps the current player, so neither pointer ever becomes null.
void Director::setAudioPlayers(std::unique_ptr<MusicPlayer> music,
                               std::unique_ptr<EffectPlayer> effects) {
  if (music) {
    musicPlayer_ = std::move(music);
  }
  if (effects) {
    effectPlayer_ = std::move(effects);
  }
}

void Director::askToQuit() {
  if (quitPrompt_) {
    // A copy: the prompt may set another.
    const std::function<void()> prompt = quitPrompt_;
    prompt();
  } else {
    quit();
  }
}

void Director::mainLoop(float dt) {
  if (!animating_) {
    return;
  }
  scheduler_.update(dt);
  actionManager_.update(dt);
  swapScenes();
  drawFrame();
  AutoreleasePool::getInstance().drain();
  ++totalFrames_;
}

void Director::swapScenes() {
  if (!nextScene_) {
    return;
  }
  // The old scene stays alive until the new one is on stage.
  RefPtr<Scene> old = runningScene_;
  if (old) {
    old->onExit();
    old->cleanup();
  }
  runningScene_ = nextScene_;
  // Emptied before onEnter, so a replaceScene made while the new scene enters is kept for the next
  // frame.
  nextScene_.reset();
  runningScene_->onEnter();
}

void Director::drawFrame() {
  if (renderer_) {
    drawSceneTo(*renderer_);
  }
}

void Director::drawSceneTo(Renderer& renderer) {
  const float scale = display_ ? display_->getScale() : 1.0f;
  renderer.beginFrame(clearColor_, scale);
  if (runningScene_) {
    runningScene_->visit(renderer, AffineTransform::identity(), 255, ColorRGBA::white());
  }
  for (const RefPtr<Node>& above : {notificationNode_, overlay_}) {
    if (above) {
      above->visit(renderer, AffineTransform::identity(), 255, ColorRGBA::white());
    }
  }
  renderer.endFrame();
}

}  // namespace engine
