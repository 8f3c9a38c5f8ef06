#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/actions/ActionManager.h"
#include "engine/actions/AnimationCache.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/FontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/ColorRGBA.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/core/Display.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/NodeServices.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

namespace engine {

class KeyValueStore;

// Runs the frame loop and owns the engine's services. One frame
// (mainLoop): scheduler update (main-thread tasks, steps by priority,
// timers), actions, the pending scene swap, drawing, and the drain of the
// deferred releases. Input is delivered by the platform before mainLoop.
// While it lives it serves the nodes.
class Director final : public NodeServices {
 public:
  using DisplayOpener = std::function<bool(Display* display)>;
  using TextureKey = std::array<uint32_t, 4>;

  static Director* getInstance();
  // Null while no director exists, also while it is being torn down.
  static Director* getInstanceIfAlive();
  // Ends the running scene and frees every service; the next getInstance
  // starts afresh. Used at exit and by tests.
  static void destroyInstance();

  // The first scene enters the stage at once.
  void runWithScene(Scene* scene);
  // Recorded only: the swap happens at the next frame boundary, so the old
  // scene is never destroyed while one of its callbacks runs.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return runningScene_.get(); }
  Scene* getNextScene() const { return nextScene_.get(); }
  // A node drawn over every scene, whichever is on stage (a notice that
  // must stay in view across scene changes); null removes it.
  void setNotificationNode(Node* node);
  Node* getNotificationNode() const { return notificationNode_.get(); }

  // A node drawn above every scene and the notification node, kept across
  // scene changes: what the platform itself shows over the game (banners,
  // dialogs). It is on stage from the moment it is set; null removes it.
  void setOverlay(Node* overlay);
  Node* getOverlay() const { return overlay_.get(); }
  // While set, only the overlay's listeners hear touches and keys: a
  // dialog of the platform covers the game.
  void setOverlayCapturesInput(bool captures) { overlayCapturesInput_ = captures; }
  bool isOverlayCapturingInput() const { return overlay_ && overlayCapturesInput_; }

  // The view. The platform's opener makes the window for it; when the
  // opener refuses, the display is not set and false is returned.
  bool setDisplay(Display* display);
  Display* getDisplay() const { return display_.get(); }
  void setDisplayOpener(DisplayOpener opener) { displayOpener_ = std::move(opener); }
  SizeF getVisibleSize() const override;
  PointF getVisibleOrigin() const;
  SizeF getWinSize() const { return getVisibleSize(); }

  float getContentScaleFactor() const override { return contentScaleFactor_; }
  void setContentScaleFactor(float scale);

  void setAnimationInterval(float seconds);
  float getAnimationInterval() const { return animationInterval_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool isDisplayStats() const { return displayStats_; }
  void setClearColor(const ColorRGBA& color) { clearColor_ = color; }

  void setTextureKey(const TextureKey& key) { textureKey_ = key; }
  const TextureKey& getTextureKey() const { return textureKey_; }

  // The player asked to leave the program (the back key on the first
  // screen): the platform's prompt asks them first where one is set,
  // otherwise the program ends after this frame.
  void setQuitPrompt(std::function<void()> prompt) { quitPrompt_ = std::move(prompt); }
  void askToQuit();
  // Whether the player has keys beside (or instead of) a touch screen, so
  // that what the game asks of them can name the key as well as the swipe.
  void setKeyboardPresent(bool present) { keyboardPresent_ = present; }
  bool isKeyboardPresent() const { return keyboardPresent_; }
  // Ends the program after this frame, as if the player had closed it.
  void quit() { quitRequested_ = true; }
  bool isQuitRequested() const { return quitRequested_; }

  // One frame; does nothing while the frame loop is stopped.
  void mainLoop(float dt);
  uint64_t getTotalFrames() const { return totalFrames_; }

  Scheduler& getScheduler() override { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  ActionRunner& getActionRunner() override { return actionManager_; }
  EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
  ListenerRegistry& getListenerRegistry() override { return eventDispatcher_; }
  FileUtils& getFileUtils() override { return fileUtils_; }
  TextureCache& getTextureCache() override { return textureCache_; }
  SpriteFrameCache& getSpriteFrameCache() override { return spriteFrameCache_; }
  AnimationCache& getAnimationCache() { return animationCache_; }
  FontCache& getFontCache() override { return fontCache_; }
  // Opened on first use in the file utilities' writable path.
  KeyValueStore& getKeyValueStore();
  MusicPlayer& getMusicPlayer() { return *musicPlayer_; }
  EffectPlayer& getEffectPlayer() { return *effectPlayer_; }
  void setAudioPlayers(std::unique_ptr<MusicPlayer> music, std::unique_ptr<EffectPlayer> effects);
  Renderer* getRenderer() const { return renderer_.get(); }
  // Draws the running scene as it stands into `renderer`, outside the frame
  // loop: screenshots of the last frame.
  void drawSceneTo(Renderer& renderer);
  void setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

 private:
  Director();
  ~Director();
  void swapScenes();
  // Puts `node` on stage in `slot`, after the old one has left it.
  void setStageNode(RefPtr<Node>& slot, Node* node);
  void drawFrame();

  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;
  FileUtils fileUtils_;
  TextureCache textureCache_;
  SpriteFrameCache spriteFrameCache_;
  AnimationCache animationCache_;
  FontCache fontCache_;
  std::unique_ptr<KeyValueStore> keyValueStore_;
  std::unique_ptr<MusicPlayer> musicPlayer_;
  std::unique_ptr<EffectPlayer> effectPlayer_;
  std::unique_ptr<Renderer> renderer_;
  RefPtr<Display> display_;
  DisplayOpener displayOpener_;
  std::function<void()> quitPrompt_;
  RefPtr<Scene> runningScene_;
  RefPtr<Scene> nextScene_;
  RefPtr<Node> notificationNode_;
  RefPtr<Node> overlay_;
  bool overlayCapturesInput_ = false;
  float contentScaleFactor_ = 1.0f;
  float animationInterval_ = 1.0f / 60.0f;
  bool animating_ = true;
  bool displayStats_ = false;
  bool quitRequested_ = false;
  bool keyboardPresent_ = false;
  ColorRGBA clearColor_ = ColorRGBA::black();
  TextureKey textureKey_{};
  uint64_t totalFrames_ = 0;
};

}  // namespace engine
