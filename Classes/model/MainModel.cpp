/*
 * Creates the single game model on demand, builds the smaller models it is composed of and passes
 * settings and look-ups on to them. The data model holds content and save, the skeleton model the
 * animation data. Storage and folder prefix have to be set before reading begins, whether by
 * readAhead or directly by loadDatas.
 */
#include "model/MainModel.h"

#include <new>

#include "model/SkeletonDataModel.h"
#include "platform/AdmobHelper.h"

namespace {

// Holds the singleton's own reference, which destroyInstance gives up.
MainModel* gInstance = nullptr;

}  // namespace

MainModel* MainModel::getInstance() {
  if (gInstance == nullptr) {
    MainModel* model = new (std::nothrow) MainModel();
    // A model whose setUp failed is deleted and never published, so the caller gets null and the
    // next call tries again from the start.
    if (model != nullptr && !model->setUp()) {
      delete model;
      model = nullptr;
    }
    gInstance = model;
  }
  return gInstance;
}

void MainModel::destroyInstance() {
  MainModel* model = gInstance;
  // Cleared before the release, so code that runs during destruction can't get the dying model
  // from getInstance.
  gInstance = nullptr;
  if (model != nullptr) {
    model->release();
  }
}

MainModel::MainModel() = default;

bool MainModel::setUp() {
  if (!Model::setUp()) {
    return false;
  }
  dataModel_ = DataModel::create();
  skeletonDataModel_ = SkeletonDataModel::create();
  playerModel_ = PlayerModel::create();
  tsunamiModel_ = TsunamiModel::create();
  gameObjectModel_ = GameObjectModel::create();
  mapObjectList_ = engine::RefList<GameObject>::create();
  if (!dataModel_ || !skeletonDataModel_ || !playerModel_ || !tsunamiModel_ || !gameObjectModel_ ||
      !mapObjectList_) {
    return false;
  }
  // Hands the default size to the player and tsunami models; it has to wait until both exist,
  // because setVisibleSize uses them unchecked.
  setVisibleSize(visibleSize_);
  // The effects keep these raw pointers, including the address of the member speed_, so the models
  // made above must not be replaced while the effects are in use.
  itemEffects_ = ItemEffects(
      RunParts{playerModel_.get(), gameObjectModel_.get(), tsunamiModel_.get(), &speed_});
  AdmobHelper::preloadInterstitialAd();
  return true;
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

void MainModel::setVisibleSize(engine::SizeF size) {
  visibleSize_ = size;
  playerModel_->setVisibleHeight(size.height);
  tsunamiModel_->setVisibleWidth(size.width);
}

void MainModel::setStorage(const engine::FileUtils& files, engine::KeyValueStore& store) {
  dataModel_->setStorage(&files, &store);
  skeletonDataModel_->setFiles(&files);
}

void MainModel::readAhead() {
  dataModel_->readContentAhead();
  skeletonDataModel_->readFixedAhead();
  readingAhead_ = true;
}

void MainModel::loadDatas() {
  // The skeletons that need no content are parsed while the content loads.
  if (!readingAhead_) {
    skeletonDataModel_->readFixedAhead();
  }
  // Cleared so that a later loadDatas without a new readAhead starts the skeleton parsing itself.
  readingAhead_ = false;
  dataModel_->loadDatas();
  // Needs the object list, so the data model has to load first.
  skeletonDataModel_->loadDatas(dataModel_->getGameObjectList());
}

void MainModel::saveDatas() {
  dataModel_->saveDatas();
}

engine::spine::SkeletonData* MainModel::getSKData(const std::string& atlasFile) const {
  return skeletonDataModel_->findSKDataByAtlas(atlasFile);
}

engine::spine::SkeletonData* MainModel::getSKData(GameObject* object) const {
  return object != nullptr ? skeletonDataModel_->findSKDataById(object->getId()) : nullptr;
}

void MainModel::setFolderPrefix(const std::string& prefix) {
  folderPrefix_ = prefix;
  skeletonDataModel_->setFolderPrefix(prefix);
}
