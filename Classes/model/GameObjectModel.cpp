/*
 * Keeps the counters and item lists of one run. A soul adds its current worth to the sum, while
 * item types sit as boxed integers in two lists, one for pickups and one for purchases. setUp has
 * to succeed before anything else, because reset and the list methods use both lists without a
 * null check.
 */
#include "model/GameObjectModel.h"

#include "data/ItemShop.h"

GameObjectModel* GameObjectModel::create() {
  return engine::createWithSetUp<GameObjectModel>();
}

int GameObjectModel::getImpactTag() const {
  return impactTag_;
}

void GameObjectModel::setImpactTag(int tag) {
  impactTag_ = tag;
}

int GameObjectModel::getTutorialTag() const {
  return tutorialTag_;
}

void GameObjectModel::setTutorialTag(int tag) {
  tutorialTag_ = tag;
}

int GameObjectModel::getSoulSum() const {
  return soulSum_;
}

int GameObjectModel::getSoulScore() const {
  return soulScore_;
}

int GameObjectModel::getFreezeTsunamiTimes() const {
  return freezeTsunamiTimes_;
}

Item* GameObjectModel::getItem() const {
  return item_.get();
}

void GameObjectModel::setItem(Item* item) {
  item_ = item;
}

GameObjectModel::ItemTypeList* GameObjectModel::getReceivedItemList() const {
  return receivedItemList_.get();
}

void GameObjectModel::setReceivedItemList(ItemTypeList* list) {
  receivedItemList_ = list;
}

GameObjectModel::ItemTypeList* GameObjectModel::getBoughtItemList() const {
  return boughtItemList_.get();
}

void GameObjectModel::setBoughtItemList(ItemTypeList* list) {
  boughtItemList_ = list;
}

bool GameObjectModel::setUp() {
  if (!Model::setUp()) {
    return false;
  }
  ItemTypeList* received = ItemTypeList::create();
  ItemTypeList* bought = ItemTypeList::create();
  if (received == nullptr || bought == nullptr) {
    return false;
  }
  setReceivedItemList(received);
  setBoughtItemList(bought);
  return true;
}

// Empties the lists but keeps the list objects, so pointers handed out by the getters stay valid.
// A tag of -1 means none.
void GameObjectModel::reset() {
  impactTag_ = -1;
  tutorialTag_ = -1;
  soulSum_ = 0;
  soulScore_ = 1;
  freezeTsunamiTimes_ = 0;
  item_.reset();
  receivedItemList_->clear();
  boughtItemList_->clear();
}

void GameObjectModel::changeSoulScore(int score) {
  soulScore_ = score;
}

void GameObjectModel::increaseSoulValue() {
  // The worth at this moment counts: three souls at 1 and then two at 2 give 7.
  soulSum_ += soulScore_;
}

void GameObjectModel::removeImpactTag() {
  impactTag_ = -1;
}

void GameObjectModel::freezeTsunami() {
  ++freezeTsunamiTimes_;
}

void GameObjectModel::addReceivedItem(ItemShop* item) {
  if (item == nullptr) {
    return;
  }
  const int type = item->getType();
  // A type held in either list is not added again; its shop entry goes back to time 0 and Idle
  // instead. Picking up type 4 twice thus leaves a single 4 in the received list.
  if (indexOfType(receivedItemList_.get(), type) >= 0 ||
      indexOfType(boughtItemList_.get(), type) >= 0) {
    item->setTimeCount(0.0f);
    item->setState(ItemShop::Idle);
    return;
  }
  receivedItemList_->pushBack(engine::IntBox::create(type));
}

void GameObjectModel::removeItemFromReceivedList(int type) {
  const int index = indexOfType(receivedItemList_.get(), type);
  if (index >= 0) {
    // The check above matters: -1 cast to size_t would be a huge index.
    receivedItemList_->eraseAt(static_cast<size_t>(index));
  }
}

void GameObjectModel::removeItemFromBoughtList(int type) {
  const int index = indexOfType(boughtItemList_.get(), type);
  if (index >= 0) {
    boughtItemList_->eraseAt(static_cast<size_t>(index));
  }
}

// Unlike a pickup, a purchase is not checked for duplicates; adding a type twice makes two
// entries, and one removal takes out just the first.
void GameObjectModel::addBoughtItem(int type) {
  boughtItemList_->pushBack(engine::IntBox::create(type));
}

// Compares the boxed values, not the boxes, and gives the first match or -1; an empty list gives
// -1 too.
int GameObjectModel::indexOfType(const ItemTypeList* list, int type) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->at(static_cast<size_t>(i))->getValue() == type) {
      return i;
    }
  }
  return -1;
}
