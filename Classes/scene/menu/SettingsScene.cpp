/*
 * Shows the settings panel and a back button over a background and passes what either reports on
 * as game events. setUp() builds all of it; the panel's intents go straight through fire(), while
 * a back press sends two events. The device settings are saved once, on the way out.
 */
#include "scene/menu/SettingsScene.h"

#include "engine/nodes/Sprite.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "platform/DeviceSettings.h"

SettingsScene* SettingsScene::create(MainModel* model) {
  return engine::createWithSetUp<SettingsScene>(model);
}

bool SettingsScene::setUp(MainModel* model) {
  if (model == nullptr || !View::setUp() || !stage_.setUp(model, LoadingTarget::Settings)) {
    return false;
  }
  const engine::SizeF& visible = stage_.getVisibleSize();
  engine::Sprite* background = stage_.getNodes().createSprite("background_menu_scene.png");
  background->setPosition(visible.width * 0.5f, visible.height * 0.5f);
  addChild(background);
  panel_ = SettingsPanel::create(stage_.getNodes(), visible,
                                 [this](int code, engine::RefCounted* data) { fire(code, data); });
  back_ = BackButtonLayer::create(stage_.getNodes(),
                                  [this](engine::RefCounted* sender) { backCallback(sender); });
  // Both are checked before either is added, so a failed set-up leaves neither in the tree.
  if (panel_ == nullptr || back_ == nullptr) {
    return false;
  }
  addChild(panel_);
  addChild(back_);
  return true;
}

void SettingsScene::onEnter() {
  View::onEnter();
  stage_.enter();
}

void SettingsScene::onExit() {
  // Saved before the stage and the base class exit, which run in the reverse order of onEnter().
  DeviceSettings::getInstance()->save();
  stage_.exit();
  View::onExit();
}

void SettingsScene::backCallback(engine::RefCounted*) {
  fire(EventCode::ClickCue);
  fire(EventCode::SettingsBackPressed);
}

void SettingsScene::fire(int code, engine::RefCounted* data) {
  fireEvent(GameEvent::create(code, data));
}
