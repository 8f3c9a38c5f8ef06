#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "world/Item.h"

// One frame of the run: the world scrolls, contacts are settled, regions
// are appended ahead, and once play has begun the clocks, items, distance
// and tsunami move.

namespace {

// A region is appended while the world ends before this many seconds of
// scrolling beyond the right edge.
const float kLookAheadSeconds = 3.0f;
const float kTutorialPromptWidth = 2.0f / 3.0f;

float visibleWidth() {
  return engine::Director::getInstance()->getVisibleSize().width;
}

int milestoneOf(float metres) {
  if (metres < 500.0f) {
    return 0;
  }
  if (metres < 1000.0f) {
    return 500;
  }
  if (metres < 2000.0f) {
    return 1000;
  }
  if (metres < 3000.0f) {
    return 2000;
  }
  if (metres < 4000.0f) {
    return 3000;
  }
  return 4000;
}

}  // namespace

void MainModel::step(float dt) {
  const float distance = dt * currentSpeed_;
  stepObjects(distance);
  appendRegions();
  if (!isPlaying_) {
    return;
  }
  changeMapTimer_ += dt;
  if (!mapChangeDone_ && changeMapTimer_ >= changeMapTime_) {
    changeMap();
    mapChangeDone_ = true;
  }
  if (revivalProtectTime_ > 0.0f) {
    revivalProtectTime_ -= dt;
    if (revivalProtectTime_ <= 0.0f) {
      if (!isItemRunning(ItemType::Invisible)) {
        playerModel_->allowImpactWithMap(true);
        playerModel_->allowImpactWithImpediment(true);
      }
      revivalProtectTime_ = 0.0f;
    }
  }
  itemTimer_ += dt;
  if (itemPlaced_ && itemTimer_ >= itemTime_) {
    generateItemTime();
    itemPlaced_ = false;
  }
  stepBoughtItems(dt);
  stepReceivedItems(dt);
  stepDistance(distance);
  if (isItemRunning(ItemType::Invisible)) {
    tsunamiModel_->pushBack(currentSpeed_);
  }
  stepTsunami(dt);
}

void MainModel::stepObjects(float distance) {
  engine::RefList<GameObject>* list = mapObjectList_.get();
  for (int i = 0; i < list->count();) {
    // Held while its events run, in case a listener drops the last reference.
    const engine::RefPtr<GameObject> object = list->at(static_cast<size_t>(i));
    bool removed = false;
    switch (object->getGameObjectType()) {
      case GameObjectType::Impediment:
        removed = stepImpediment(static_cast<Impediment*>(object.get()), distance);
        break;
      case GameObjectType::MapBlock:
        removed = stepMapBlock(static_cast<MapBlock*>(object.get()), distance);
        break;
      case GameObjectType::Soul:
        removed = stepSoul(static_cast<Soul*>(object.get()), distance);
        break;
      case GameObjectType::Item:
        removed = stepPickup(static_cast<Item*>(object.get()), distance);
        break;
      case GameObjectType::Decoration:
        removed =
            scroll(object.get(), distance, -2.0f * object->getWidth(), EventCode::DecorationPassed);
        break;
      default:
        break;
    }
    if (!removed) {
      ++i;
    }
  }
}

bool MainModel::isTutorialPromptDue(const GameObject* object) const {
  const User* user = getUser();
  return user != nullptr && !user->getIsTutorialSkipped() && !isPlaying_ &&
         object->getX() < kTutorialPromptWidth * visibleWidth() &&
         object->getTag() != gameObjectModel_->getTutorialTag() &&
         std::find(promptedTags_.begin(), promptedTags_.end(), object->getTag()) ==
             promptedTags_.end();
}

void MainModel::countTutorialObject(const GameObject* object) {
  gameObjectModel_->setTutorialTag(object->getTag());
  promptedTags_.push_back(object->getTag());
  ++tutorialCount_;
}

bool MainModel::stepImpediment(Impediment* impediment, float distance) {
  if (isTutorialPromptDue(impediment)) {
    countTutorialObject(impediment);
    if (tutorialCount_ == 1) {
      allowTranformToWings_ = true;
      tutorialForm_ = PlayerType::Wings;
    } else if (tutorialCount_ == 2) {
      allowTranformToTiny_ = true;
      tutorialForm_ = PlayerType::Tiny;
    } else if (tutorialCount_ == 3) {
      allowTranformToPower_ = true;
      tutorialForm_ = PlayerType::Power;
    }
    pause();
    fire(EventCode::TutorialPrompt, engine::IntBox::create(tutorialForm_));
  }
  if (!impediment->getIsDestroyed() && playerModel_->isImpact(impediment)) {
    hitImpediment(impediment);
  }
  const float removalX =
      impediment->getIsDestroyed() ? -visibleWidth() : -2.0f * impediment->getWidth();
  if (!scrollPast(impediment, distance, removalX)) {
    return false;
  }
  if (gameObjectModel_->getImpactTag() == impediment->getTag()) {
    gameObjectModel_->removeImpactTag();
  }
  removeObject(impediment, EventCode::ImpedimentPassed);
  return true;
}

void MainModel::hitImpediment(Impediment* impediment) {
  const bool breakable = Impediment::isBreakableType(impediment->getType());
  if (!getPlayer()->getAllowImpactWithImpediment()) {
    impediment->setIsDestroyed(true);
    if (breakable) {
      countAchievement(AchievementType::Obstacles, 1);
      fire(EventCode::ImpedimentDestroyed, impediment);
    }
    return;
  }
  if (getPlayer()->getType() == PlayerType::Power && breakable) {
    impediment->setIsDestroyed(true);
    countAchievement(AchievementType::Obstacles, 1);
    fire(EventCode::ImpedimentDestroyed, impediment);
  } else if (isItemRunning(ItemType::Protect)) {
    // The shield is spent, and this obstacle can no longer kill.
    ItemShop* protect = findItemShop(ItemType::Protect);
    gameObjectModel_->setImpactTag(impediment->getTag());
    gameObjectModel_->removeItemFromReceivedList(ItemType::Protect);
    gameObjectModel_->removeItemFromBoughtList(ItemType::Protect);
    protect->resetState();
    fire(EventCode::ItemEffectEnded, protect);
  } else if (gameObjectModel_->getImpactTag() != impediment->getTag()) {
    die();
  }
}

bool MainModel::stepMapBlock(MapBlock* block, float distance) {
  if (block->getRectSize() > 0 && isTutorialPromptDue(block)) {
    countTutorialObject(block);
    if (tutorialCount_ == 4) {
      allowTranformToWings_ = true;
      tutorialForm_ = PlayerType::Wings;
      pause();
      fire(EventCode::TutorialPrompt, engine::IntBox::create(PlayerType::Wings));
    }
  }
  if (playerModel_->isImpact(block)) {
    die();
  }
  return scroll(block, distance, -2.0f * block->getWidth(), EventCode::MapBlockPassed);
}

bool MainModel::stepSoul(Soul* soul, float distance) {
  if (!soul->getIsDestroyed() && !soul->getIsDestroyedByMagnet() && playerModel_->isImpact(soul)) {
    gameObjectModel_->increaseSoulValue();
    fire(EventCode::SoulCountChanged);
    if (getPlayer()->getRadius() > kMagnetRadius) {
      soul->setIsDestroyedByMagnet(true);
      fire(EventCode::SoulAttracted, soul);
    } else {
      soul->setIsDestroyed(true);
      fire(EventCode::SoulCollected, soul);
    }
  }
  return scroll(soul, distance, -2.0f * soul->getWidth(), EventCode::SoulPassed);
}

bool MainModel::stepPickup(Item* pickup, float distance) {
  if (!pickup->getIsDestroyed() && playerModel_->isImpact(pickup)) {
    pickup->setIsDestroyed(true);
    if (ItemShop* item = findItemShop(pickup->getType())) {
      gameObjectModel_->addReceivedItem(item);
    }
    countAchievement(AchievementType::ItemsUsed, 1);
    fire(EventCode::ItemCollected, pickup);
  }
  return scroll(pickup, distance, -2.0f * pickup->getWidth(), EventCode::ItemPassed);
}

bool MainModel::scrollPast(GameObject* object, float distance, float removalX) {
  object->setX(object->getX() - distance);
  return object->getX() < removalX;
}

void MainModel::removeObject(GameObject* object, int32_t passedEvent) {
  fire(passedEvent, object);
  mapObjectList_->eraseObject(object);
}

bool MainModel::scroll(GameObject* object, float distance, float removalX, int32_t passedEvent) {
  if (!scrollPast(object, distance, removalX)) {
    return false;
  }
  removeObject(object, passedEvent);
  return true;
}

void MainModel::die() {
  // A run dies once; a second fatal touch in the same frame changes nothing.
  if (gameState_ == GameState::Stopped) {
    return;
  }
  GameObjectModel::ItemTypeList* received = getReceivedItemList();
  for (const auto& type : *received) {
    if (ItemShop* item = findItemShop(type->getValue())) {
      item->resetState();
      fire(EventCode::ItemEffectEnded, item);
    }
  }
  received->clear();
  stop();
  fire(EventCode::PlayerDied);
}

void MainModel::appendRegions() {
  const MapBlock* last = lastMapBlock_.get();
  if (last == nullptr || last->getX() >= visibleWidth() + kLookAheadSeconds * currentSpeed_) {
    return;
  }
  nextBlockX_ = last->getX() + last->getWidth();
  MapRegion* region = generateRegion();
  if (region == nullptr) {
    return;
  }
  engine::log("region: %d - %d", region->getType(), region->getId());
  engine::RefPtr<engine::RefList<GameObject>> clones = placeRegion(region);
  if (gatePending_) {
    if (!isPlaying_) {
      playGame();
    }
    fire(EventCode::MapGateAdded);
    gatePending_ = false;
    if (prevMapType_ != currentMapType_ && prevMapType_ != nextMapType_) {
      fire(EventCode::MapTypeLeft, engine::IntBox::create(prevMapType_));
    }
  }
  fire(EventCode::MapObjectsAdded, clones.get());
}

void MainModel::stepDistance(float distance) {
  distanceAchieved_ += distance;
  changeMilestone(milestoneOf(distanceAchieved_ / 100.0f));
  switch (getPlayer() != nullptr ? getPlayer()->getType() : 0) {
    case PlayerType::Wings:
      wingsDistance_ += distance;
      break;
    case PlayerType::Power:
      powerDistance_ += distance;
      break;
    case PlayerType::Tiny:
      tinyDistance_ += distance;
      break;
    default:
      break;
  }
}

void MainModel::changeMilestone(int milestone) {
  if (milestone == milestone_) {
    return;
  }
  milestone_ = milestone;
  if (currentSpeed_ == kInvisibleSpeed) {
    tempSpeed_ = static_cast<float>(static_cast<double>(tempSpeed_) + tempSpeed_ * 0.1);
  } else {
    currentSpeed_ = static_cast<float>(static_cast<double>(currentSpeed_) + currentSpeed_ * 0.1);
  }
  const User* user = getUser();
  if (user != nullptr && user->getHighScore() < milestone &&
      (milestone == 1000 || milestone == 3000)) {
    fire(EventCode::MilestoneRecord);
  }
}

void MainModel::stepTsunami(float dt) {
  Tsunami* tsunami = getTsunami();
  Player* player = getPlayer();
  if (tsunami != nullptr && player != nullptr) {
    const float rightEdge = tsunami->getPosition().x + tsunami->getSize().width;
    const float speed = tsunamiModel_->getTsunamiSpeed();
    engine::PointF position = player->getPosition();
    switch (tsunamiModel_->getState()) {
      case TsunamiState::Advancing:
        if (rightEdge > kRestX) {
          position.x += dt * speed;
          player->setPosition(position);
        }
        break;
      case TsunamiState::Retreating:
      case TsunamiState::PushedBack:
        if (rightEdge > kRestX) {
          position.x = std::max(kRestX, position.x - dt * speed);
          player->setPosition(position);
        }
        break;
      case TsunamiState::Holding:
        freezeTsunamiByItem();
        break;
      case TsunamiState::WarningStart:
        fire(EventCode::TsunamiWarning);
        break;
      default:
        break;
    }
  }
  tsunamiModel_->step(dt);
}
