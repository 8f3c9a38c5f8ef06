#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/SkeletonNode.h"
#include "engine/nodes/Sprite.h"
#include "framework/View.h"
#include "scene/NodeFactory.h"
#include "scene/PopupLayer.h"
#include "scene/RefusalNote.h"
#include "scene/SheetKit.h"
#include "scene/run/ItemAura.h"
#include "scene/run/ItemStatusRow.h"
#include "scene/run/LeaveRunPrompt.h"
#include "scene/run/WorldObjectNodes.h"
#include "world/GameObject.h"

class GameEvent;
class ItemShop;
class MainModel;
class ModelSubscription;

// The run scene. It mirrors the run model on screen once a frame and turns
// its events into what the player sees, and the player's touches and
// buttons into events for the controller. It never changes the model
// itself. Built by navigation for every run; it hears the model from when
// it is built until it leaves the stage.
class GameScene : public View {
 public:
  static constexpr int kStepPriority = 1;
  static constexpr int kNodesPerFrame = 2;
  static constexpr float kPurgeSeconds = 1.0f;
  // The foreground strip's second copy overlaps the first by this much, so
  // the strip repeats every width minus the overlap.
  static constexpr float kStripOverlap = 1.0f;
  // Action tags.
  static constexpr int kRetreatTag = 0;
  static constexpr int kIntroTag = 1;
  static constexpr int kShakeTag = 1;
  static constexpr int kSoulIdleTag = 1;
  static constexpr int kGateTag = 1;
  static constexpr int kResumeTag = 3;
  // Between a refused price and the note under it.
  static constexpr float kRefusalGap = 8.0f;
  // Between a message and the popup it stands clear of.
  static constexpr float kMessageGap = 12.0f;
  // The question before leaving a run stands over everything.
  static constexpr int kPromptZ = 100000;

  // The nodes a player sees and tests look at; all made in setUp.
  struct Nodes {
    engine::Layer* root = nullptr;
    engine::Layer* backgroundLayer = nullptr;
    engine::Layer* foregroundLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* foregroundA = nullptr;
    engine::Sprite* foregroundB = nullptr;
    engine::Layer* objectLayer = nullptr;
    engine::Layer* playerLayer = nullptr;
    engine::Layer* effectLayer = nullptr;
    engine::Layer* soulLayer = nullptr;
    engine::Layer* tutorialLayer = nullptr;
    engine::Layer* tsunamiLayer = nullptr;
    engine::Layer* blockLayer = nullptr;
    engine::Layer* decorationLayer = nullptr;
    engine::Layer* gateLayer = nullptr;
    PopupLayer* itemShopLayer = nullptr;
    engine::Layer* menuLayer = nullptr;
    engine::Layer* itemStatusLayer = nullptr;
    PopupLayer* optionLayer = nullptr;
    PopupLayer* revivalLayer = nullptr;
    // The settings panel over the paused run, from the option popup.
    PopupLayer* settingsLayer = nullptr;
    engine::Layer* hudLayer = nullptr;
    engine::Sprite* milestoneBanner = nullptr;
    engine::SkeletonNode* resumeEffect = nullptr;
    engine::SkeletonNode* beasts[3] = {nullptr, nullptr, nullptr};
    engine::SkeletonNode* tsunami = nullptr;
    engine::Sprite* warningIcon = nullptr;
    engine::Sprite* warningFlash = nullptr;
    engine::SkeletonNode* transformEffect = nullptr;
    engine::SkeletonNode* dieEffect = nullptr;
    engine::SkeletonNode* protectEffect = nullptr;
    engine::SkeletonNode* invisibleEffect = nullptr;
    engine::SkeletonNode* itemEffect = nullptr;
    engine::MenuItemImage* pauseButton = nullptr;
    engine::MenuItemImage* backButton = nullptr;
    engine::Sprite* statusBar = nullptr;
    engine::Sprite* soulIcon = nullptr;
    engine::Label* soulLabel = nullptr;
    engine::Label* distanceLabel = nullptr;
    engine::Label* changeLabel = nullptr;
    engine::Menu* giftMenu = nullptr;
    engine::Menu* shopMenu = nullptr;
    engine::Menu* itemsMenu = nullptr;
    engine::MenuItemImage* buyButton = nullptr;
    engine::MenuItemImage* startButton = nullptr;
    engine::Label* itemNameLabel = nullptr;
    engine::Label* itemDescriptionLabel = nullptr;
    engine::Menu* optionMenu = nullptr;
    engine::MenuItemImage* resumeButton = nullptr;
    engine::MenuItemImage* restartButton = nullptr;
    engine::MenuItemImage* quitButton = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
    engine::MenuItemToggle* soundToggle = nullptr;
    engine::MenuItemImage* settingsButton = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::MenuItemImage* saveButton = nullptr;
    engine::MenuItemImage* giveUpButton = nullptr;
    engine::Label* saveLabel = nullptr;
    // The balance the revival's price is paid from, under the price.
    engine::Label* revivalBalance = nullptr;
    RefusalNote* refusalNote = nullptr;
  };

  static GameScene* create(MainModel* model);
  ~GameScene() override;
  virtual bool setUp(MainModel* model);

  virtual engine::RefList<GameObject>* getGameObjectList() const;
  virtual void setGameObjectList(engine::RefList<GameObject>* list);
  virtual engine::MenuItem* getSelectedMenuItem() const;
  virtual void setSelectedMenuItem(engine::MenuItem* item);
  virtual engine::Animation* getAnimateSoulIdle() const;
  virtual void setAnimateSoulIdle(engine::Animation* animation);
  virtual engine::Animation* getAnimateSoulDestroyed() const;
  virtual void setAnimateSoulDestroyed(engine::Animation* animation);
  virtual engine::Animation* getAnimateSoulDestroyed2() const;
  virtual void setAnimateSoulDestroyed2(engine::Animation* animation);
  virtual engine::Label* getMessageLabel() const;
  virtual void setMessageLabel(engine::Label* label);

  const Nodes& getNodes() const { return nodes_; }
  const WorldObjectNodes& getObjectNodes() const { return objectNodes_; }
  const SheetKit* getSheetKit() const { return sheets_.get(); }
  int getPreloadingMapType() const { return preloadingMapType_; }
  bool isHearingModel() const;
  bool getIntroFlag() const { return introFlag_; }
  int getShownMapType() const { return shownMapType_; }
  int getNodesMadeCounter() const { return nodesMade_; }
  LeaveRunPrompt* getLeavePrompt() const { return leavePrompt_.get(); }
  bool isStepScheduled() const { return stepScheduled_; }

  // A frame animation of `count` numbered sprite frames; frames that are
  // not loaded are left out (logged), and null comes back when none is.
  static engine::Animation* createAnimation(const std::string& format, int count, float delay);
  // What a tutorial prompt for this form says beside its picture: the swipe
  // and, with a keyboard, the key, then the form's name.
  static std::string tutorialHint(int form, bool keyboard);

  // The frame's mirror of the model (GameSceneStep.cpp).
  void step(float dt) override;
  // Pause and resume what moves with the run, not the scene itself, whose
  // own sequences and step go on.
  void pause() override;
  void resume() override;
  void onExit() override;

  // Events and input (GameSceneEvents.cpp, GameSceneInput.cpp).
  void processEvent(GameEvent* event);
  void processGameState();
  void processPlayerTransform();
  void processPlayerRevival();
  void processPlayerDie();
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  // A run in play pauses as if the pause button had been pressed, so the
  // player comes back to the options popup, not to a run already lost.
  void onEnterBackground() override;

  void pauseCallback(engine::RefCounted* sender);
  void resumeCallback(engine::RefCounted* sender);
  void replayCallback(engine::RefCounted* sender);
  void quitCallback(engine::RefCounted* sender);
  void musicCallback(engine::RefCounted* sender);
  void soundFXCallback(engine::RefCounted* sender);
  // Opens the settings over the option popup; closing them goes back to it.
  void settingsCallback(engine::RefCounted* sender);
  void closeSettingsCallback(engine::RefCounted* sender);
  void saveMeCallback(engine::RefCounted* sender);
  void giveUpCallback(engine::RefCounted* sender);
  void backCallback(engine::RefCounted* sender);
  void startGameCallback(engine::RefCounted* sender);
  void buyItemCallback(engine::RefCounted* sender);
  void giftCallback(engine::RefCounted* sender);
  void chooseItemCallback(engine::RefCounted* sender);
  void closePurchaseCallback();

  // Popups (GameScenePopups.cpp, GameSceneRevival.cpp).
  void showItemShop();
  void hideItemShop();
  void showInfoItem();
  void hideInfoItem();
  void showCutScene();
  engine::Sprite* createIcon(ItemShop* shop);
  void initItemStatuses();
  void showItemStatuses();
  void showItemStatus(ItemShop* shop);
  void hideItemStatus(ItemShop* shop);
  void showHUD();
  void showOptionLayer();
  void hideOptionLayer();
  void showRevivalLayer();
  void showRevivalBalance();
  void placeMessage();
  void hideRevivalLayer();

  // Map pictures (GameSceneStreaming.cpp).
  void preloadJungleMapResources();
  void preloadBridgeMapResources();
  void preloadCaveMapResources();
  void unloadJungleMapResources();
  void unloadBridgeMapResources();
  void unloadCaveMapResources();
  void unloadResources();

 private:
  // Building (GameScene.cpp, GameSceneLayers.cpp).
  void makePlainLayers();
  void addLayersToRoot();
  void createBackgroundLayer();
  void createForegroundLayer();
  void createPlayerLayer();
  void createEffectLayer();
  void createTsunamiLayer();
  void createMenuLayer();
  void createHUDLayer();
  void createGiftMenu(const engine::SizeF& bar);
  void createItemShopLayer();
  void createItemsMenu(engine::Node* background);
  void createOptionLayer();
  void createRevivalLayer();
  void createSettingsLayer();
  void createMessageLabel();
  void createBannerAndResumeEffect();
  void registerTouches();
  void preloadMap(int mapType);
  void unloadMap(int mapType);
  engine::Sprite* picture(const std::string& name) { return factory_.createSprite(name); }
  engine::SkeletonNode* skeleton(const std::string& atlas) const;
  engine::MenuItemImage* button(const std::string& normal, const std::string& selected,
                                const std::string& disabled,
                                void (GameScene::*callback)(engine::RefCounted*));
  // Fades out and in again, forever.
  static engine::Action* fadeLoop(float outSeconds, float inSeconds);
  // Scales to `peak` and back to 1.0.
  static engine::FiniteTimeAction* pulse(float peak, float upSeconds, float downSeconds);

  // Parts of the step (GameSceneStep.cpp).
  void purge(float dt);
  void makePendingNodes();
  void makeObjectNode(GameObject* object);
  engine::Node* layerFor(const GameObject* object) const;
  void placeObjects();
  void moveGates(float dt);
  void switchScenery();
  void followModel();
  void startRetreat();
  void shakeForTsunami();
  void showDistance();
  // Each item aura placed on the beast, and its cue fired.
  void showItemAuras();
  // Null for an item with nothing to show on the beast.
  ItemAura* auraOf(int type) const;
  void showItemCounters();
  void scrollForeground(float dt);
  // The first map's pictures on the background and the foreground strip.
  void showMapPictures(int mapType);

  // Parts of the event handling (GameSceneEvents.cpp).
  void fire(int32_t code, engine::RefCounted* data = nullptr);
  void click();
  void processObjectEvent(int32_t code, GameObject* object);
  void processItemEvent(int32_t code, ItemShop* shop);
  void processHudEvent(int32_t code, engine::RefCounted* data);
  void processWorldEvent(int32_t code, engine::RefCounted* data);
  void removeObjectNode(GameObject* object, const engine::Node* layer);
  void smashObstacle(GameObject* object);
  void collectSoul(GameObject* object);
  void attractSoul(GameObject* object);
  void runSoulEnd(engine::Node* node);
  void pickUpItem(GameObject* object);
  void showSoulChange(int from, int to, const std::string& text);
  void pulseSoulLabel();
  void showTutorial(int step);
  void addGate();
  void warnOfTsunami();
  void showAdReward();
  void shakeRoot(float seconds);
  void placeSoulCounter(float iconX);
  void mapEvent(int32_t code, int mapType);
  // The tsunami, the beasts and what lies in the object, soul and item
  // status layers: what a pause holds.
  void forEachMovingNode(const std::function<void(engine::Node*)>& apply);

  engine::RefPtr<MainModel> model_;
  ModelSubscription* subscription_ = nullptr;
  NodeFactory factory_;
  std::unique_ptr<SheetKit> sheets_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::SizeF visible_;
  engine::RefPtr<engine::RefList<GameObject>> gameObjectList_;
  engine::RefPtr<engine::MenuItem> selectedMenuItem_;
  // The question before leaving the run, while it shows.
  engine::RefPtr<LeaveRunPrompt> leavePrompt_;
  engine::RefPtr<engine::Animation> soulIdle_;
  engine::RefPtr<engine::Animation> soulDestroyed_;
  engine::RefPtr<engine::Animation> soulDestroyed2_;
  engine::Label* messageLabel_ = nullptr;
  // One aura for every item that shows its effect on the beast, in the
  // item table's order.
  struct ItemAuraEntry {
    int type;
    std::unique_ptr<ItemAura> aura;
  };
  std::vector<ItemAuraEntry> auras_;
  Nodes nodes_;
  WorldObjectNodes objectNodes_;
  ItemStatusRow statusRow_;
  int preloadingMapType_ = -1;
  bool introFlag_ = true;
  int shownMapType_ = 0;
  // The distance the label shows, in metres; -1 before the first frame.
  int shownMetres_ = -1;
  int nodesMade_ = 0;
  float purgeTimer_ = 0.0f;
  engine::PointF swipeStart_;
  engine::PointF swipeEnd_;
  bool stepScheduled_ = false;
};
