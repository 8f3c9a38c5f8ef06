/*
 * Brings the scene up to date with the model each time step is called. Objects waiting in
 * gameObjectList_ get their nodes a few at a time, and objectNodes_ keeps these by tag so that
 * later calls can find and place them. The wave and the beasts have two masters: running actions
 * while introFlag_ is set, and the model's positions afterwards. Action tags record which intro,
 * retreat or shake is still running.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "action/AppHelper.h"
#include "action/FxShake.h"
#include "data/ItemTable.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "scene/run/GameScene.h"
#include "world/Soul.h"

namespace {

// The buffer has room for any 32-bit int, whose longest form takes 11 characters.
std::string numberText(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

// The order matters: new nodes are made before placeObjects, gates may change the scenery before
// it scrolls, and the beasts are moved before the auras are shown with them.
void GameScene::step(float dt) {
  purge(dt);
  makePendingNodes();
  placeObjects();
  moveGates(dt);
  followModel();
  shakeForTsunami();
  showDistance();
  showItemAuras();
  showItemCounters();
  scrollForeground(dt);
}

// Counts time up to kPurgeSeconds and does the clearing on the next call, whose own dt is not
// counted.
void GameScene::purge(float dt) {
  if (purgeTimer_ < kPurgeSeconds) {
    purgeTimer_ += dt;
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  // Goes first, so that textures held only by cached animations can count as unused in the next
  // step.
  director->getAnimationCache().purge();
  director->getTextureCache().removeUnusedTextures();
  purgeTimer_ = 0.0f;
}

// Spreads the building of nodes over several frames. With a limit of 3 and 7 objects waiting, a
// count starting at 0 gives 3, 3 and 1 nodes in successive calls. When the queue runs dry the
// count is kept for the next call.
void GameScene::makePendingNodes() {
  while (!gameObjectList_->empty()) {
    if (nodesMade_ == kNodesPerFrame) {
      nodesMade_ = 0;
      return;
    }
    // This reference keeps the object alive until it has been taken off the list.
    engine::RefPtr<GameObject> object = gameObjectList_->front();
    makeObjectNode(object.get());
    ++nodesMade_;
    gameObjectList_->eraseAt(0);
  }
}

// Applies to objects drawn as sprites; makeObjectNode puts skeletons into objectLayer whatever
// their kind.
engine::Node* GameScene::layerFor(const GameObject* object) const {
  switch (object->getGameObjectType()) {
    case GameObjectType::Decoration:
      return nodes_.decorationLayer;
    case GameObjectType::MapBlock:
      return nodes_.blockLayer;
    case GameObjectType::Soul:
      return nodes_.soulLayer;
    default:
      return nodes_.objectLayer;
  }
}

// An object with skeleton data becomes an animated skeleton, any other a picture. The object's tag
// goes on the node and into objectNodes_, which is how placeObjects finds it again.
void GameScene::makeObjectNode(GameObject* object) {
  engine::Node* node = nullptr;
  engine::Node* layer = nodes_.objectLayer;
  if (engine::spine::SkeletonData* data = model_->getSKData(object)) {
    engine::SkeletonNode* animated = engine::SkeletonNode::createWithData(data);
    animated->setPosition(object->getX(), object->getY());
    animated->setAnimation(1, "animation-01", true);
    node = animated;
  } else {
    engine::Sprite* sprite = picture(object->getFileName());
    // Sprites are placed by the object's centre and skeletons by its own x and y; placeObjects has
    // to keep the same split.
    sprite->setPosition(object->getCenterPosition());
    layer = layerFor(object);
    if (layer == nodes_.soulLayer && soulIdle_) {
      engine::Action* idle = sprite->runAction(
          engine::RepeatForever::create(engine::Animate::create(soulIdle_.get())));
      idle->setTag(kSoulIdleTag);
    }
    node = sprite;
  }
  node->setTag(object->getTag());
  layer->addChild(node);
  objectNodes_.add(object->getTag(), node);
}

// Copies positions from the model to the nodes. An object still waiting in the queue has no node
// yet and is passed over.
void GameScene::placeObjects() {
  engine::RefList<GameObject>* objects = model_->getMapObjectList();
  if (objects == nullptr) {
    return;
  }
  for (const auto& object : *objects) {
    // The kind fixes the class, so no object is asked its type each frame.
    if (object->getGameObjectType() == GameObjectType::Soul &&
        static_cast<const Soul*>(object.get())->getIsDestroyedByMagnet()) {
      continue;
    }
    WorldObjectNodes::Placed placed =
        objectNodes_.findPlacedIn(object->getTag(), layerFor(object.get()));
    // A skeleton sits in objectLayer even if layerFor names another layer, as it would for an
    // animated decoration, so that layer is tried second.
    if (placed.node == nullptr) {
      placed = objectNodes_.findPlacedIn(object->getTag(), nodes_.objectLayer);
    }
    if (placed.node == nullptr) {
      continue;
    }
    if (placed.skeleton) {
      placed.node->setPosition(object->getX(), object->getY());
    } else {
      placed.node->setPosition(object->getCenterPosition());
    }
  }
}

// Moves the gates left at running speed and changes the scenery when one reaches the middle. A
// gate at x 700 with speed 480 and dt 0.125 moves to 640, which is the middle of a screen 1280
// wide.
void GameScene::moveGates(float dt) {
  // Every gate moves: two gates on screen at once must not stall each other.
  const auto gates = nodes_.gateLayer->getChildren();
  // The list is a copy, so removing a gate below does not disturb the loop.
  for (const auto& gate : gates) {
    gate->setPositionX(gate->getPositionX() - dt * model_->getCurrentSpeed());
    auto* due = dynamic_cast<engine::BoolBox*>(gate->getUserObject());
    MapGame* map = model_->getCurrentMap();
    // The flag in the gate's user object limits it to one change, and the type check skips a map
    // whose pictures are already up.
    if (gate->getPositionX() <= visible_.width * 0.5f && due != nullptr && due->getValue() &&
        map != nullptr && map->getType() != shownMapType_) {
      due->setValue(false);
      showMapPictures(map->getType());
      fire(EventCode::RunMusicCue);
    }
    // A gate 200 wide is removed once its x is below -100.
    if (gate->getPositionX() < -(gate->getContentSize().width * 0.5f)) {
      gate->removeFromParent();
    }
  }
}

// Records the type even when there is no map to take pictures from. Both strips go back to their
// starting places, so scrolling begins afresh.
void GameScene::showMapPictures(int mapType) {
  MapGame* map = model_->getCurrentMap();
  shownMapType_ = mapType;
  if (map == nullptr) {
    return;
  }
  nodes_.background->setSpriteFrame(map->getBgFileName());
  nodes_.foregroundA->setSpriteFrame(map->getFgFileName());
  nodes_.foregroundB->setSpriteFrame(map->getFgFileName());
  nodes_.background->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  nodes_.foregroundA->setPosition(0.0f, 0.0f);
  nodes_.foregroundB->setPosition(nodes_.foregroundA->getContentSize().width - kStripOverlap, 0.0f);
}

// During the intro the model's positions are ignored. An active aura that pushes the wave cuts the
// intro short, and the tag check keeps the retreat from being restarted on each frame.
void GameScene::followModel() {
  if (introFlag_) {
    const bool pushed = std::any_of(auras_.begin(), auras_.end(), [](const ItemAuraEntry& entry) {
      return entry.aura->pushesWave() && entry.aura->isOn();
    });
    if (pushed && nodes_.tsunami->getActionByTag(kRetreatTag) == nullptr) {
      startRetreat();
    }
    return;
  }
  if (Player* player = model_->getPlayer()) {
    for (engine::SkeletonNode* beast : nodes_.beasts) {
      beast->setPosition(player->getPosition());
    }
  }
  if (Tsunami* tsunami = model_->getTsunami()) {
    nodes_.tsunami->setPosition(tsunami->getPosition());
  }
}

// Sends the wave off to the left at running speed. With a width of 400, x -100 and speed 300, it
// has 300 to go and takes 1 second. The speed is a divisor, so nothing starts unless it is above
// zero.
void GameScene::startRetreat() {
  Tsunami* tsunami = model_->getTsunami();
  const float speed = model_->getCurrentSpeed();
  if (tsunami == nullptr || speed <= 0.0f) {
    return;
  }
  // Left running, the intro would move the wave as well. Its callback goes with it, so the retreat
  // brings its own to clear introFlag_.
  nodes_.tsunami->stopActionByTag(kIntroTag);
  const float width = tsunami->getSize().width;
  const float seconds = (width - std::fabs(nodes_.tsunami->getPositionX())) / speed;
  engine::Action* retreat = nodes_.tsunami->runAction(engine::Sequence::create(
      {engine::MoveTo::create(seconds, engine::PointF(-width, nodes_.tsunami->getPositionY())),
       engine::CallFunc::create([this] { introFlag_ = false; })}));
  retreat->setTag(kRetreatTag);
}

// The cues are fired on each call while the state lasts, not only when it changes.
void GameScene::shakeForTsunami() {
  const int state = model_->getTsunamiState();
  // Shakes of 0.8 seconds follow one another while the wave advances; one already running, the
  // intro's included, is left to finish.
  if (state == TsunamiState::Advancing && nodes_.root->getActionByTag(kShakeTag) == nullptr) {
    shakeRoot(0.8f);
  }
  if (state == TsunamiState::Advancing) {
    fire(EventCode::TsunamiNearCue);
  } else if (state == TsunamiState::Waiting) {
    fire(EventCode::TsunamiGoneCue);
  }
}

// The closing callback puts the root back at the origin, so that no offset remains from the shake.
void GameScene::shakeRoot(float seconds) {
  engine::Layer* root = nodes_.root;
  engine::Action* shake = root->runAction(engine::Sequence::create(
      {FxShake::create(seconds, 5.0f),
       engine::CallFunc::create([root] { root->setPosition(0.0f, 0.0f); })}));
  shake->setTag(kShakeTag);
}

void GameScene::showDistance() {
  // The fraction is cut before the division: 12399.9 becomes 12399 and then 123.
  const int metres = static_cast<int>(model_->getDistanceAchieved()) / 100;
  // The number changes once a metre; writing it out costs more than a frame's
  // drawing, so it is written only then.
  if (metres != shownMetres_) {
    shownMetres_ = metres;
    nodes_.distanceLabel->setString(AppHelper::ConvertNumberToString(metres) + " m");
  }
  // Keeps the right end of the text 30 inside the HUD, so longer numbers grow to the left: a HUD
  // 400 wide and a label 100 wide give x 320.
  nodes_.distanceLabel->setPosition(nodes_.hudLayer->getContentSize().width -
                                        nodes_.distanceLabel->getContentSize().width * 0.5f - 30.0f,
                                    nodes_.soulIcon->getPositionY());
}

// Whatever code show returns goes straight to fire, once for each aura.
void GameScene::showItemAuras() {
  const Player* player = model_->getPlayer();
  for (const ItemAuraEntry& entry : auras_) {
    fire(entry.aura->show(player, nodes_.beasts));
  }
}

// Works in two passes: items counted in stops come from the item table, received or not, and then
// the received items are updated by their own kind of count.
void GameScene::showItemCounters() {
  auto setCounter = [](engine::Node* icon, int type, const std::string& text) {
    // The mark of an unlimited item is a picture, so the cast gives null and nothing is written.
    if (auto* counter = dynamic_cast<engine::Label*>(icon->getChildByTag(type))) {
      counter->setString(text);
      counter->setPosition(icon->getContentSize().width - 20.0f, 20.0f);
    }
  };
  const int stopsUsed = model_->getFreezeTsunamiTimes();
  auto stopsLeft = [stopsUsed](const ItemShop* shop) {
    // Level 3 with one stop used shows 2.
    return numberText(shop->getCurrentLevel() - stopsUsed);
  };
  // An item counted in stops counts down from the moment it is bought.
  for (const ItemDefinition& item : ItemTable::all()) {
    ItemShop* shop =
        item.counter == ItemCounter::StopsLeft ? model_->findItemShop(item.type) : nullptr;
    engine::Node* icon =
        shop != nullptr ? dynamic_cast<engine::Sprite*>(statusRow_.iconOf(item.type)) : nullptr;
    if (icon != nullptr) {
      setCounter(icon, item.type, stopsLeft(shop));
    }
  }
  GameObjectModel::ItemTypeList* received = model_->getReceivedItemList();
  if (received == nullptr) {
    return;
  }
  for (const auto& entry : *received) {
    const int type = entry->getValue();
    engine::Node* icon = statusRow_.iconOf(type);
    ItemShop* shop = model_->findItemShop(type);
    if (icon == nullptr || shop == nullptr) {
      continue;
    }
    const ItemDefinition* definition = shop->getDefinition();
    const ItemCounter counter =
        definition != nullptr ? definition->counter : ItemCounter::SecondsLeft;
    // Time left is cut to whole seconds: 10 less 2.3 leaves 7.7 and shows 7. An item without a
    // count gets an empty text.
    setCounter(icon, type,
               counter == ItemCounter::None ? std::string()
               : counter == ItemCounter::StopsLeft
                   ? stopsLeft(shop)
                   : numberText(static_cast<int>(static_cast<float>(shop->getTimeAffected()) -
                                                 shop->getTimeCount())));
  }
}

// Moves the scenery left at a fifth of the running speed, which makes it seem farther away than
// the objects.
void GameScene::scrollForeground(float dt) {
  engine::Sprite* strip = nodes_.foregroundA;
  if (strip->getTexture() == nullptr) {
    return;
  }
  // Wrapping by the distance the copies repeat puts the first copy exactly
  // where the second stood, so the scenery never jumps.
  const double repeat = strip->getContentSize().width - kStripOverlap;
  // With a repeat of 1000, a strip at -999 that moves by 2 reaches -1001 and is put at -1.
  double x = static_cast<double>(strip->getPositionX()) -
             static_cast<double>(model_->getCurrentSpeed()) * 0.2 * static_cast<double>(dt);
  if (x < -repeat) {
    x += repeat;
  }
  strip->setPositionX(static_cast<float>(x));
}
