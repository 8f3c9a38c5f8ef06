/*
 * Ties a scene's time on stage to its row in SceneTable: setUp takes hold of the sheets and
 * settles the banner, and exit undoes this. The pointer to the row's list doubles as the mark that
 * there is something to let go.
 */
#include "scene/SceneStage.h"

#include "engine/core/Director.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "scene/SceneTable.h"

SceneStage::SceneStage() = default;

SceneStage::~SceneStage() = default;

bool SceneStage::setUp(MainModel* model, int target) {
  const SceneRow* row = SceneTable::find(target);
  // Checked before any member changes, so a failed call leaves the stage as it was and a later
  // exit does nothing.
  if (model == nullptr || row == nullptr) {
    return false;
  }
  model_ = model;
  visibleSize_ = engine::Director::getInstance()->getVisibleSize();
  sheets_ = std::make_unique<SheetKit>(model->getFolderPrefix());
  sheetList_ = &row->sheets;
  sheets_->keep(row->sheets);
  banner_ = row->banner;
  if (banner_ == BannerRule::Shown && !AdmobHelper::isAdShowing) {
    AdmobHelper::showAd();
  } else if (banner_ == BannerRule::Hidden && AdmobHelper::isAdShowing) {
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
    // Emptied first, so that a texture held only by cached animations can count as unused in the
    // next step.
    director->getAnimationCache().purge();
    director->getTextureCache().removeUnusedTextures();
  }
  if (banner_ == BannerRule::WhileOnStage) {
    AdmobHelper::hideAd();
  }
}
