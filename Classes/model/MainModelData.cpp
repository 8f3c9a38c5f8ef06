/*
 * Hands out the data model's lists and user, and runs its loads and saves. The calls go through
 * the data model pointer unchecked, so setUp must have made it first. loadDatas reads the content
 * before the skeletons, which are given its object list.
 */
#include "model/MainModel.h"

// The content and the save, held by the data model.

DataModel* MainModel::getDataModel() const {
  return dataModel_.get();
}

DataModel::GameObjectList* MainModel::getGameObjectList() const {
  return dataModel_->getGameObjectList();
}

DataModel::MapGameList* MainModel::getMapGameList() const {
  return dataModel_->getMapGameList();
}

DataModel::ItemShopList* MainModel::getItemShopList() const {
  return dataModel_->getItemShopList();
}

DataModel::AchievementList* MainModel::getAchievementList() const {
  return dataModel_->getAchievementList();
}

DataModel::BeastList* MainModel::getBeastList() const {
  return dataModel_->getBeastList();
}

User* MainModel::getUser() const {
  return dataModel_->getUser();
}

void MainModel::loadDatas() {
  dataModel_->loadDatas();
  skeletonDataModel_->loadDatas(dataModel_->getGameObjectList());
}

void MainModel::saveDatas() {
  dataModel_->saveDatas();
}
