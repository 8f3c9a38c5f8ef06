/*
 * Assembles the run scene: setUp takes the model and subscribes to it, holds the picture sheets,
 * builds the layers, stacks them under one root and then sets which of them show at the start. The
 * order matters, because later steps read the node pointers that earlier ones stored in nodes_.
 * Touches go through one listener on the root, which the destructor takes away again. The
 * remaining methods are small factories for animations and buttons, and accessors for shared
 * state.
 */
#include "scene/run/GameScene.h"

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "model/MainModel.h"
#include "scene/ModelSubscription.h"
#include "scene/MuteKey.h"
#include "scene/ResourceManifest.h"

GameScene* GameScene::create(MainModel* model) {
  return engine::createWithSetUp<GameScene>(model);
}

GameScene::~GameScene() {
  // The listener's lambdas hold a plain `this`, so it must not outlive the scene. It is null when
  // setUp failed before registerTouches, and then there is nothing to remove.
  if (touchListener_) {
    // The scene may be destroyed while the program shuts down, so the director is used here only
    // if it still exists.
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
      director->getEventDispatcher().removeEventListener(touchListener_.get());
      director->getAnimationCache().purge();
    }
  }
}

bool GameScene::setUp(MainModel* model) {
  if (!View::setUp() || model == nullptr) {
    return false;
  }
  model_ = model;
  subscription_ = ModelSubscription::create(model, this, &GameScene::processEvent);
  // Without a subscription the scene would never hear the run, so setup fails before any layer is
  // built.
  if (subscription_ == nullptr) {
    return false;
  }
  addChild(subscription_);
  visible_ = engine::Director::getInstance()->getVisibleSize();
  sheets_ = std::make_unique<SheetKit>(model->getFolderPrefix());
  // The loading scene brought these in; holding them keeps the purge of
  // unused textures from dropping a picture before this scene draws it.
  sheets_->keep(ResourceManifest::gameSceneSheets());
  // Walks the map types by number, so their values must stay consecutive from Jungle to Cave; a
  // type added outside that range would not have its sheets held.
  for (int mapType = MapType::Jungle; mapType <= MapType::Cave; ++mapType) {
    sheets_->keep(ResourceManifest::mapSheets(mapType));
  }
  gameObjectList_ = engine::RefList<GameObject>::create();

  makePlainLayers();
  createMenuLayer();
  createItemShopLayer();
  createHUDLayer();
  createPlayerLayer();
  createTsunamiLayer();
  createEffectLayer();
  createOptionLayer();
  createSettingsLayer();
  createRevivalLayer();
  createBackgroundLayer();
  createForegroundLayer();
  createMessageLabel();
  createBannerAndResumeEffect();
  // Has to follow all the create calls above, since it reads their layers out of nodes_.
  addLayersToRoot();
  addChild(nodes_.root);

  // The run opens on the item shop. The other popups are built in advance and hidden here, so
  // showing one later needs no building.
  showItemShop();
  nodes_.pauseButton->setVisible(false);
  nodes_.revivalLayer->setVisible(false);
  nodes_.optionLayer->setVisible(false);
  nodes_.settingsLayer->setVisible(false);
  nodes_.itemStatusLayer->setVisible(false);
  // Frames 0 to 16 at 0.06 seconds make a cycle of 1.02 seconds; the two destroyed animations have
  // 9 frames and last 0.54. Each of the three may be null if none of its frames is loaded.
  setAnimateSoulIdle(createAnimation("soul_idle_%d.png", 17, 0.06f));
  setAnimateSoulDestroyed(createAnimation("soul_destroyed_01_%d.png", 9, 0.06f));
  setAnimateSoulDestroyed2(createAnimation("soul_destroyed_02_%d.png", 9, 0.06f));
  // Needs nodes_.root, to which the listener is tied.
  registerTouches();
  // The arrows keep changing the form; back and pause press whichever of
  // these buttons shows.
  setArrowsMoveFocus(false);
  for (engine::MenuItem* item : {static_cast<engine::MenuItem*>(nodes_.pauseButton),
                                 static_cast<engine::MenuItem*>(nodes_.resumeButton)}) {
    item->addShortcut(engine::KeyCommand::Back);
    item->addShortcut(engine::KeyCommand::Pause);
  }
  nodes_.backButton->addShortcut(engine::KeyCommand::Back);
  // Leaving the revival offer by the back key is giving up, as its button.
  nodes_.giveUpButton->addShortcut(engine::KeyCommand::Back);
  MuteKey::bind(this, model, nodes_.musicToggle, nodes_.soundToggle);
  return true;
}

bool GameScene::isHearingModel() const {
  // The pointer is still null if setUp failed early, which counts as not hearing.
  return subscription_ != nullptr && subscription_->isSubscribed();
}

void GameScene::makePlainLayers() {
  nodes_.root = engine::Layer::create();
  nodes_.objectLayer = engine::Layer::create();
  nodes_.soulLayer = engine::Layer::create();
  nodes_.decorationLayer = engine::Layer::create();
  nodes_.gateLayer = engine::Layer::create();
  nodes_.blockLayer = engine::Layer::create();
  nodes_.tutorialLayer = engine::Layer::create();
  nodes_.itemStatusLayer = engine::Layer::create();
}

void GameScene::addLayersToRoot() {
  // The order of this list is the stacking order, from back to front: all are added with the same
  // z of 0, so a later entry draws over an earlier one. The settings come last to cover the option
  // popup they open from.
  engine::Node* const order[] = {
      nodes_.backgroundLayer, nodes_.foregroundLayer, nodes_.objectLayer,   nodes_.playerLayer,
      nodes_.effectLayer,     nodes_.soulLayer,       nodes_.tutorialLayer, nodes_.tsunamiLayer,
      nodes_.blockLayer,      nodes_.decorationLayer, nodes_.gateLayer,     nodes_.itemShopLayer,
      nodes_.menuLayer,       nodes_.itemStatusLayer, nodes_.optionLayer,   nodes_.revivalLayer,
      nodes_.hudLayer,        nodes_.milestoneBanner, nodes_.resumeEffect,  nodes_.settingsLayer,
  };
  for (engine::Node* node : order) {
    nodes_.root->addChild(node, 0);
  }
}

void GameScene::registerTouches() {
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  // Touches are passed on, so the swipe handling does not keep them from other listeners.
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
  touchListener_->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
  touchListener_->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      touchListener_.get(), nodes_.root);
}

engine::Animation* GameScene::createAnimation(const std::string& format, int count, float delay) {
  engine::SpriteFrameCache& cache = engine::Director::getInstance()->getSpriteFrameCache();
  std::vector<engine::SpriteFrame*> frames;
  for (int i = 0; i < count; ++i) {
    char name[100];
    // The format must hold exactly one integer conversion: "soul_idle_%d.png" with i = 3 gives
    // "soul_idle_3.png". Names longer than 99 characters are cut, and the lookup would then use
    // the cut name.
    std::snprintf(name, sizeof name, format.c_str(), i);
    if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(name)) {
      frames.push_back(frame);
    } else {
      engine::logWarning("GameScene: missing animation frame \"%s\"", name);
    }
  }
  // Missing frames shorten the animation, as the delay is per frame: 7 of 9 frames at 0.06 last
  // 0.42 seconds, not 0.54.
  return frames.empty() ? nullptr : engine::Animation::create(frames, delay);
}

engine::SkeletonNode* GameScene::skeleton(const std::string& atlas) const {
  return engine::SkeletonNode::createWithData(model_->getSKData(atlas));
}

engine::MenuItemImage* GameScene::button(const std::string& normal, const std::string& selected,
                                         const std::string& disabled,
                                         void (GameScene::*callback)(engine::RefCounted*)) {
  // Binds the member function to this scene by a plain `this`, so the button must not be pressed
  // after the scene is gone.
  return factory_.createButton(
      normal, selected, [this, callback](engine::RefCounted* sender) { (this->*callback)(sender); },
      disabled);
}

void GameScene::onExit() {
  // The base class handles the exit while the pictures are still held; they are let go afterwards.
  View::onExit();
  unloadResources();
}

engine::RefList<GameObject>* GameScene::getGameObjectList() const {
  return gameObjectList_.get();
}

void GameScene::setGameObjectList(engine::RefList<GameObject>* list) {
  // The RefPtr takes a reference on the new list and drops the one on the old, so pointers from
  // the getter may not survive this call.
  gameObjectList_ = list;
}

engine::MenuItem* GameScene::getSelectedMenuItem() const {
  return selectedMenuItem_.get();
}

void GameScene::setSelectedMenuItem(engine::MenuItem* item) {
  selectedMenuItem_ = item;
}

engine::Animation* GameScene::getAnimateSoulIdle() const {
  return soulIdle_.get();
}

void GameScene::setAnimateSoulIdle(engine::Animation* animation) {
  soulIdle_ = animation;
}

engine::Animation* GameScene::getAnimateSoulDestroyed() const {
  return soulDestroyed_.get();
}

void GameScene::setAnimateSoulDestroyed(engine::Animation* animation) {
  soulDestroyed_ = animation;
}

engine::Animation* GameScene::getAnimateSoulDestroyed2() const {
  return soulDestroyed2_.get();
}

void GameScene::setAnimateSoulDestroyed2(engine::Animation* animation) {
  soulDestroyed2_ = animation;
}

engine::Label* GameScene::getMessageLabel() const {
  return messageLabel_;
}

void GameScene::setMessageLabel(engine::Label* label) {
  // Unlike the animations and the selected item, this is a plain pointer: the scene holds no
  // reference through it, so something else, such as a parent node, must keep the label alive.
  messageLabel_ = label;
}
