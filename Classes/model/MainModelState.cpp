/*
 * Gives access to the run's fields, some held here and others forwarded from the player, tsunami
 * and object models. Objects and lists come back as plain pointers to the live instances, so a
 * change made through one reaches the run itself. A caller that keeps one past a reset must hold
 * its own reference.
 */
#include "model/MainModel.h"

// The run's fields as the scenes read them.

MapRegion* MainModel::getCurrentRegion() const {
  return currentRegion_.get();
}

void MainModel::setCurrentRegion(MapRegion* region) {
  currentRegion_ = region;
}

MapGame* MainModel::getCurrentMap() const {
  return currentMap_.get();
}

// Null is allowed: changeMap passes it when no map has the type, and findRegions then finds
// nothing.
void MainModel::setCurrentMap(MapGame* map) {
  currentMap_ = map;
}

engine::RefList<GameObject>* MainModel::getMapObjectList() const {
  return mapObjectList_.get();
}

// stepObjects uses the list without a null test, so one must be set before frames run.
void MainModel::setMapObjectList(engine::RefList<GameObject>* list) {
  mapObjectList_ = list;
}

MapBlock* MainModel::getLastMapBlock() const {
  return lastMapBlock_.get();
}

// With null here appendRegions returns at once, and the world gets no further regions.
void MainModel::setLastMapBlock(MapBlock* block) {
  lastMapBlock_ = block;
}

GameObjectModel::ItemTypeList* MainModel::getReceivedItemList() const {
  return gameObjectModel_->getReceivedItemList();
}

GameObjectModel::ItemTypeList* MainModel::getBoughtItemList() const {
  return gameObjectModel_->getBoughtItemList();
}

int MainModel::getSoulScore() const {
  return gameObjectModel_->getSoulScore();
}

int MainModel::getFreezeTsunamiTimes() const {
  return gameObjectModel_->getFreezeTsunamiTimes();
}

Player* MainModel::getPlayer() const {
  return playerModel_->getPlayer();
}

Tsunami* MainModel::getTsunami() const {
  return tsunamiModel_->getTsunami();
}

int MainModel::getGameState() const {
  return gameState_;
}

float MainModel::getCurrentSpeed() const {
  return currentSpeed_;
}

float MainModel::getTempSpeed() const {
  return tempSpeed_;
}

float MainModel::getDistanceAchieved() const {
  return distanceAchieved_;
}

bool MainModel::getAllowTranformToWings() const {
  return allowTranformToWings_;
}

bool MainModel::getAllowTranformToPower() const {
  return allowTranformToPower_;
}

bool MainModel::getAllowTranformToTiny() const {
  return allowTranformToTiny_;
}

bool MainModel::getIsPlaying() const {
  return isPlaying_;
}

int MainModel::getRevivalSoulCost() const {
  return revivalSoulCost_;
}

int MainModel::getPrevMapType() const {
  return prevMapType_;
}

int MainModel::getCurrentMapType() const {
  return currentMapType_;
}

int MainModel::getNextMapType() const {
  return nextMapType_;
}

// True from onAdLoaded until the ad closes or a load fails.
bool MainModel::getIsAdReady() const {
  return isAdReady_;
}

int MainModel::getTsunamiState() const {
  return tsunamiModel_->getState();
}

// giveup raises this sum by the beasts' bonus to get the payout.
int MainModel::getSoulSum() const {
  return gameObjectModel_->getSoulSum();
}

engine::PointF MainModel::getRandomPosition() const {
  return playerModel_->getRandomPosition();
}
