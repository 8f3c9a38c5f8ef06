/*
 * Shows a logo with a progress bar while the sheets of another scene load, then fires LoadingDone
 * with the target. Set-up loads this scene's own sheets before it builds the layer, because the
 * sprites look their frames up as they are made. The target's sheets start loading on the first
 * entry to the stage, and each report from the loader moves the bar. Leaving the stage unloads
 * this scene's sheets and then lets the kit go of the rest.
 */
#include "scene/LoadingScene.h"

#include "engine/base/ValueBox.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "scene/SceneTable.h"

namespace {

constexpr float kBarY = 30.0f;

}  // namespace

LoadingScene* LoadingScene::create(MainModel* model, int target) {
  return engine::createWithSetUp<LoadingScene>(model, target);
}

bool LoadingScene::setUp(MainModel* model, int target) {
  if (model == nullptr || !View::setUp()) {
    return false;
  }
  model_ = model;
  target_ = target;
  engine::Director* director = engine::Director::getInstance();
  visibleSize_ = director->getVisibleSize();
  sheets_ = std::make_unique<SheetKit>(model->getFolderPrefix());
  sheets_->loadNow(ResourceManifest::loadingSceneSheets());
  rootLayer_ = engine::Layer::create();
  loadingLayer_ = createLoadingLayer();
  rootLayer_->addChild(loadingLayer_.get());
  addChild(rootLayer_.get());
  if (AdmobHelper::isAdShowing) {
    AdmobHelper::hideAd();
  }
  return true;
}

engine::Layer* LoadingScene::createLoadingLayer() {
  engine::Layer* layer = engine::Layer::create();
  const engine::PointF centre(visibleSize_.width * 0.5f, visibleSize_.height * 0.5f);
  engine::Sprite* background = nodes_.createSprite("background_loading.png");
  background->setPosition(centre);
  layer->addChild(background);
  engine::Sprite* logo = nodes_.createSprite("loading_logo.png");
  logo->setPosition(centre);
  layer->addChild(logo);
  engine::Sprite* emptyBar = nodes_.createSprite("loading_bar_01.png");
  // The bar is a child of the logo, so its place counts from the logo's corner and not from the
  // screen's.
  emptyBar->setPosition(logo->getContentSize().width * 0.5f, kBarY);
  logo->addChild(emptyBar);
  progressBar_ = engine::ProgressTimer::create(nodes_.createSprite("loading_bar_02.png"));
  progressBar_->setType(engine::ProgressTimer::Type::Bar);
  // A midpoint at x 0 with a change rate of 1 across and 0 up makes the bar grow from its left end
  // at full height.
  progressBar_->setMidpoint(engine::PointF(0.0f, 0.0f));
  progressBar_->setBarChangeRate(engine::PointF(1.0f, 0.0f));
  progressBar_->setPosition(emptyBar->getPosition());
  logo->addChild(progressBar_.get());
  return layer;
}

void LoadingScene::onEnter() {
  View::onEnter();
  // Entering the stage again must not start the loads a second time.
  if (!started_) {
    started_ = true;
    preloadResources();
  }
}

void LoadingScene::onExit() {
  unloadResources();
  // The target's sheets stay in the caches for the target scene.
  sheets_->releaseAll();
  View::onExit();
}

void LoadingScene::preloadResources() {
  if (SceneTable::find(target_) == nullptr) {
    return;
  }
  // For any other target the map type is passed on as -1, its starting value.
  if (target_ == LoadingTarget::Run) {
    mapType_ = model_->getCurrentMapType();
  }
  preload(ResourceManifest::sheetsForTarget(target_, mapType_));
}

void LoadingScene::preload(const ResourceManifest::SheetList& sheets) {
  // Set before the loads start, because loadingCallBack divides by it.
  totalCount_ = static_cast<int>(sheets.size());
  sheets_->load(
      sheets, [this](int loaded, int) { loadingCallBack(loaded); },
      [this] {
        // The frames are in: the target scene may be built now.
        fireEvent(GameEvent::create(EventCode::LoadingDone, engine::IntBox::create(target_)));
      });
}

void LoadingScene::loadingCallBack(int loaded) {
  loadedCount_ = loaded;
  // With 3 of 4 loaded this gives 75; without the casts the integer division would give 0 until
  // the last one.
  progressBar_->setPercentage(static_cast<float>(loadedCount_) / static_cast<float>(totalCount_) *
                              100.0f);
}

void LoadingScene::unloadResources() {
  sheets_->unload(ResourceManifest::loadingSceneSheets());
}
