/*
 * Advances the world by one frame. step turns the frame time into one distance, which scrolls the
 * objects and is later added to the run's statistics. Each handled object type settles its contact
 * first, then scrolls, and reports whether the object left the list. Until isPlaying_ is set,
 * objects and regions are all that moves; appendRegions may set it through playGame when a gate is
 * placed, and the rest then starts in the same frame. Fatal contacts end in die, which takes the
 * step off the schedule.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "world/Impediment.h"
#include "world/Item.h"
#include "world/Soul.h"

// One frame of the run: the world scrolls, contacts are settled, regions
// are appended ahead, and once play has begun the clocks, items, distance
// and tsunami move.

namespace {

// A region is appended while the world ends before this many seconds of
// scrolling beyond the right edge.
const float kLookAheadSeconds = 3.0f;
const float kTutorialPromptWidth = 2.0f / 3.0f;

}  // namespace

void MainModel::step(float dt) {
  const float distance = dt * speed_.getCurrent();
  stepObjects(distance);
  appendRegions();
  if (!isPlaying_) {
    return;
  }
  if (mapSchedule_.advance(dt)) {
    changeMap();
    mapSchedule_.markRolled();
  }
  // An item can keep the beast untouchable past the protection.
  if (revival_.stepProtection(dt) && findRunningItem(&ItemEffect::keepsUntouchable) == nullptr) {
    playerModel_->allowImpactWithMap(true);
    playerModel_->allowImpactWithImpediment(true);
  }
  itemWindow_.advance(dt);
  stepBoughtItems(dt);
  stepReceivedItems(dt);
  stepDistance(distance);
  stepRunningItems();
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
    // After a removal the next object has moved into slot i, so i stays where it is.
    if (!removed) {
      ++i;
    }
  }
}

// Due once the object is left of two thirds of the screen, at x below 640 on a width of 960. That
// stays true in later frames, so the stored tutorial tag is what stops the same object from
// prompting again.
bool MainModel::isTutorialPromptDue(const GameObject* object) const {
  const User* user = getUser();
  return user != nullptr && !user->getIsTutorialSkipped() && !isPlaying_ &&
         object->getX() < kTutorialPromptWidth * visibleSize_.width &&
         object->getTag() != gameObjectModel_->getTutorialTag() &&
         tutorialGate_.canPrompt(object->getTag());
}

void MainModel::raiseTutorialPrompt(int unlocked) {
  allowTransform(unlocked);
  // The pause comes before the event so that listeners find the Paused state, which
  // processTutorial demands before it accepts a swipe.
  pause();
  fire(EventCode::TutorialPrompt, engine::IntBox::create(tutorialGate_.getForm()));
}

bool MainModel::stepImpediment(Impediment* impediment, float distance) {
  if (isTutorialPromptDue(impediment)) {
    gameObjectModel_->setTutorialTag(impediment->getTag());
    raiseTutorialPrompt(tutorialGate_.countObstacle(impediment->getTag()));
  }
  if (!impediment->getIsDestroyed() && playerModel_->isImpact(impediment)) {
    hitImpediment(impediment);
  }
  // A destroyed obstacle stays listed until a full screen width past the left edge, an intact one
  // until twice its own width: -960 on a 960 screen against -200 for a width of 100.
  const float removalX =
      impediment->getIsDestroyed() ? -visibleSize_.width : -2.0f * impediment->getWidth();
  if (!scrollPast(impediment, distance, removalX)) {
    return false;
  }
  // Released together with its obstacle; left behind, the tag would spare a later obstacle that
  // carries the same one.
  if (gameObjectModel_->getImpactTag() == impediment->getTag()) {
    gameObjectModel_->removeImpactTag();
  }
  removeObject(impediment, EventCode::ImpedimentPassed);
  return true;
}

// The order of the cases decides the outcome: contacts switched off come first, then power breaks
// what is breakable, then a shield is spent, and only after these can the hit kill.
void MainModel::hitImpediment(Impediment* impediment) {
  const bool breakable = Impediment::isBreakableType(impediment->getType());
  if (!getPlayer()->getAllowImpactWithImpediment()) {
    // Marked even when unbreakable, so that it cannot kill if the contacts come back while the
    // beast is still inside it.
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
  } else if (ItemShop* shield = findRunningItem(&ItemEffect::absorbsHit)) {
    // The shield is spent, and this obstacle can no longer kill.
    gameObjectModel_->setImpactTag(impediment->getTag());
    // Taken off both lists, because findRunningItem does not tell which one held the item.
    gameObjectModel_->removeItemFromReceivedList(shield->getType());
    gameObjectModel_->removeItemFromBoughtList(shield->getType());
    shield->resetState();
    fire(EventCode::ItemEffectEnded, shield);
  } else if (gameObjectModel_->getImpactTag() != impediment->getTag()) {
    // Contact can last for several frames; the impact tag stored when a shield was spent keeps the
    // later ones from getting here.
    die();
  }
}

bool MainModel::stepMapBlock(MapBlock* block, float distance) {
  // A block without collision boxes is not counted as tutorial terrain. The tag is stored even
  // when countTerrain returns 0, so the same block is not counted again in the next frame.
  if (block->getRectSize() > 0 && isTutorialPromptDue(block)) {
    gameObjectModel_->setTutorialTag(block->getTag());
    if (const int unlocked = tutorialGate_.countTerrain(block->getTag())) {
      raiseTutorialPrompt(unlocked);
    }
  }
  if (playerModel_->isImpact(block)) {
    die();
  }
  return scroll(block, distance, -2.0f * block->getWidth(), EventCode::MapBlockPassed);
}

bool MainModel::stepSoul(Soul* soul, float distance) {
  // Either flag means that the soul was counted already; attracted and collected souls alike are
  // counted at first contact.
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
      // Only listed here; stepReceivedItems starts it through runItem, and so not before play has
      // begun.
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
  // Erased after the event, so listeners still find the object in the list.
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
  // Emptied only after the loop that walks it. Bought items keep their place and state through a
  // death.
  received->clear();
  stop();
  fire(EventCode::PlayerDied);
}

void MainModel::appendRegions() {
  const MapBlock* last = lastMapBlock_.get();
  // The limit is compared with the last block's left edge: at speed 400 on a 960 screen a region
  // is added once x is below 960 + 3 * 400 = 2160.
  if (last == nullptr ||
      last->getX() >= visibleSize_.width + kLookAheadSeconds * speed_.getCurrent()) {
    return;
  }
  nextBlockX_ = last->getX() + last->getWidth();
  MapRegion* region = generateRegion();
  if (region == nullptr) {
    return;
  }
  engine::logDebug("region: %d - %d", region->getType(), region->getId());
  engine::RefPtr<engine::RefList<GameObject>> clones = placeRegion(region);
  if (mapSchedule_.takePendingGate()) {
    if (!isPlaying_) {
      playGame();
    }
    fire(EventCode::MapGateAdded);
    const int prev = mapSchedule_.getPrevMapType();
    // A map type that is still current or comes next is not reported as left: previous 2, current
    // 3, next 2 fires nothing, while next 4 reports 2.
    if (prev != mapSchedule_.getCurrentMapType() && prev != mapSchedule_.getNextMapType()) {
      fire(EventCode::MapTypeLeft, engine::IntBox::create(prev));
    }
  }
  fire(EventCode::MapObjectsAdded, clones.get());
}

void MainModel::stepDistance(float distance) {
  statistics_.add(distance, getPlayer() != nullptr ? getPlayer()->getType() : 0);
  changeMilestone(RunStatistics::milestoneOf(statistics_.getDistance() / 100.0f));
}

void MainModel::changeMilestone(int milestone) {
  // False while the milestone is unchanged, so the speed goes up once for each change.
  if (!statistics_.changeMilestone(milestone)) {
    return;
  }
  speed_.raise();
  const User* user = getUser();
  // With a high score of 1500 the milestone 1000 stays silent and 3000 fires.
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
        // The tsunami carries the beast to the right only from the moment its right edge has
        // passed the resting place.
        if (rightEdge > kRestX) {
          position.x += dt * speed;
          player->setPosition(position);
        }
        break;
      case TsunamiState::Retreating:
      case TsunamiState::PushedBack:
        if (rightEdge > kRestX) {
          // max stops the return at the resting place: from 3 units away, a move of 5 ends on
          // kRestX, not 2 beyond it.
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
