#include "model/MainModel.h"

// The two look-ups into the skeleton data cache.

engine::spine::SkeletonData* MainModel::getSKData(const std::string& atlasFile) const {
  return skeletonDataModel_->findSKDataByAtlas(atlasFile);
}

engine::spine::SkeletonData* MainModel::getSKData(GameObject* object) const {
  return object != nullptr ? skeletonDataModel_->findSKDataById(object->getId()) : nullptr;
}
