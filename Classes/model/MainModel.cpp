#include "model/MainModel.h"

#include <new>

#include "platform/AdmobHelper.h"

namespace {

MainModel* gInstance = nullptr;

}  // namespace

MainModel* MainModel::getInstance() {
  if (gInstance == nullptr) {
    MainModel* model = new (std::nothrow) MainModel();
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
  gInstance = nullptr;
  if (model != nullptr) {
    model->release();
  }
}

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
  AdmobHelper::preloadInterstitialAd();
  return true;
}

const std::string& MainModel::getFolderPrefix() const {
  return folderPrefix_;
}

void MainModel::setFolderPrefix(const std::string& prefix) {
  folderPrefix_ = prefix;
}
