#include "scene/SceneStage.h"

#include "engine/core/Director.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"

bool SceneStage::setUp(MainModel* model, const ResourceManifest::SheetList& sheets,
                       BannerRule banner) {
  if (model == nullptr) {
    return false;
  }
  model_ = model;
  visibleSize_ = engine::Director::getInstance()->getVisibleSize();
  sheets_ = std::make_unique<SheetKit>(model->getFolderPrefix());
  sheetList_ = &sheets;
  sheets_->keep(sheets);
  banner_ = banner;
  if (banner == BannerRule::Shown && !AdmobHelper::isAdShowing) {
    AdmobHelper::showAd();
  } else if (banner == BannerRule::Hidden && AdmobHelper::isAdShowing) {
    AdmobHelper::hideAd();
  }
  return true;
}

void SceneStage::enter() {
  if (banner_ == BannerRule::WhileOnStage) {
    AdmobHelper::showAd();
  }
}

void SceneStage::exit() {
  if (sheetList_ == nullptr) {
    return;
  }
  sheets_->unload(*sheetList_);
  sheetList_ = nullptr;
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getAnimationCache().purge();
    director->getTextureCache().removeUnusedTextures();
  }
  if (banner_ == BannerRule::WhileOnStage) {
    AdmobHelper::hideAd();
  }
}
