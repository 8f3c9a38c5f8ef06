/*
 * Builds the main menu: an animated background, a column of buttons, the sound toggles and
 * settings in the top corners, and blinking badges beside the beast and achievement buttons. The
 * stage is set up first because the layers draw on it, and the menu layer comes before whatever
 * reads its buttons: the badges, setStateMenuSound and MuteKey. A press travels from the item
 * through its callback to fireButtonEvents, which sends it out as events; the callbacks change
 * neither the model nor the screen themselves.
 */
#include "scene/menu/MainScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/SkeletonNode.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "scene/MuteKey.h"

namespace {

// The first is the picture a badge is created with, the second the one blink switches to.
const char* const kBadgeFrames[] = {"icon_new_01.png", "icon_new_02.png"};
constexpr float kGapUnderPlay = 40.0f;
constexpr float kPlayAboveCentre = 100.0f;
constexpr float kToggleMargin = 10.0f;
constexpr float kToggleGap = 4.0f;
constexpr float kBadgeGap = 6.0f;

engine::SpriteFrame* findFrame(const char* name) {
  engine::SpriteFrame* frame =
      engine::Director::getInstance()->getSpriteFrameCache().getSpriteFrameByName(name);
  // The null is still returned after the warning; blink copes with it.
  if (frame == nullptr) {
    engine::logWarning("MainScene: missing frame \"%s\"", name);
  }
  return frame;
}

// Wait, show `next`, wait, show `first`, for ever. The frames are looked up
// once, so a missing one is reported once and leaves the picture as it is.
engine::Action* blink(engine::Sprite* badge) {
  // Taken from the badge itself, so the blink returns to whatever picture the badge started with.
  // The callbacks hold both frames by RefPtr, which keeps them alive as long as the action.
  engine::RefPtr<engine::SpriteFrame> first = badge->getSpriteFrame();
  engine::RefPtr<engine::SpriteFrame> next = findFrame(kBadgeFrames[1]);
  auto show = [badge](const engine::RefPtr<engine::SpriteFrame>& frame) {
    return engine::CallFunc::create([badge, frame] {
      // With no second frame this step does nothing, and the badge simply stays on its first
      // picture.
      if (frame) {
        badge->setSpriteFrame(frame.get());
      }
    });
  };
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::DelayTime::create(MainScene::kBadgeFrameSeconds), show(next),
       engine::DelayTime::create(MainScene::kBadgeFrameSeconds), show(first)}));
}

}  // namespace

MainScene* MainScene::create(MainModel* model) {
  return engine::createWithSetUp<MainScene>(model);
}

bool MainScene::setUp(MainModel* model) {
  // The tests run left to right, so the stage is never set up with a null model. A missing user is
  // allowed here: setStateMenuSound handles it.
  if (model == nullptr || !View::setUp() || !stage_.setUp(model, LoadingTarget::MainMenu)) {
    return false;
  }
  engine::Layer* rootLayer = engine::Layer::create();
  engine::Layer* backgroundLayer = createBackgroundLayer();
  engine::Layer* menuLayer = createMenuLayer();
  // The badges are placed by the buttons, so they come last.
  engine::Layer* newLayer = createNewLayer();
  rootLayer->addChild(backgroundLayer, 0);
  rootLayer->addChild(menuLayer, 0);
  rootLayer->addChild(newLayer, 0);
  addChild(rootLayer);
  // Needs the toggles that createMenuLayer made, as does the binding after it.
  setStateMenuSound();
  MuteKey::bind(this, model, musicToggle_, soundToggle_);
  // The first screen has no back button: back leaves the game, once the
  // player has said so.
  setKeyAction(engine::KeyCommand::Back, [] {
    engine::Director::getInstance()->askToQuit();
    return true;
  });
  return true;
}

engine::Layer* MainScene::createBackgroundLayer() {
  engine::Layer* layer = engine::Layer::create();
  const engine::PointF centre(stage_.getVisibleSize().width * 0.5f,
                              stage_.getVisibleSize().height * 0.5f);
  engine::Sprite* background = stage_.getNodes().createSprite("background_menu_scene.png");
  background->setPosition(centre);
  layer->addChild(background);
  const std::string& prefix = stage_.getModel()->getFolderPrefix();
  engine::SkeletonNode* skeleton = engine::SkeletonNode::createWithFile(
      prefix + "datas_ani/data_404.json", prefix + "datas_ani/data_404.atlas", 1.0f);
  // The animation is optional: if its data can't be loaded, the still background stands alone.
  if (skeleton != nullptr) {
    skeleton->setPosition(centre);
    skeleton->setAnimation(1, "animation", true);
    layer->addChild(skeleton);
  }
  return layer;
}

engine::Layer* MainScene::createMenuLayer() {
  // Wraps a member function without parameters as a button callback and drops the sender. The
  // inner lambda copies `callback`, so it outlives this helper.
  auto button = [this](const char* normal, const char* selected, void (MainScene::*callback)()) {
    return stage_.getNodes().createButton(
        normal, selected, [this, callback](engine::RefCounted*) { (this->*callback)(); });
  };
  playItem_ =
      button("button_play_normal.png", "button_play_selected.png", &MainScene::playCallback);
  upgradeMenuItem_ = button("button_upgrade_normal.png", "button_upgrade_selected.png",
                            &MainScene::upgradeCallback);
  beastItem_ =
      button("button_beast_normal.png", "button_beast_selected.png", &MainScene::beastCallback);
  achievementItem_ = button("button_achivement_normal.png", "button_achivement_selected.png",
                            &MainScene::achivementCallback);
  leaderboardItem_ = button("button-leaderboard-normal.png", "button-leaderboard-selected.png",
                            &MainScene::leaderBoardCallback);
  // The order of the pictures matters: setStateMenuSound picks index 0 for off and 1 for on.
  musicToggle_ = stage_.getNodes().createToggle(
      {"button_toggle_music_normal.png", "button_toggle_music_selected.png"},
      [this](engine::RefCounted*) { musicCallback(); });
  soundToggle_ = stage_.getNodes().createToggle(
      {"button_toggle_soundfx_normal.png", "button_toggle_soundfx_selected.png"},
      [this](engine::RefCounted*) { soundFXCallback(); });
  settingsItem_ = button("button_settings_normal.png", "button_settings_selected.png",
                         &MainScene::settingsCallback);
  // Placing reads the items' sizes and positions, so it waits until all of them exist.
  placeButtonColumn();
  placeToggles();

  engine::Layer* layer = engine::Layer::create();
  // The casts pass buttons and toggles alike as MenuItem.
  engine::Menu* menu = engine::Menu::create(
      static_cast<engine::MenuItem*>(playItem_), static_cast<engine::MenuItem*>(upgradeMenuItem_),
      static_cast<engine::MenuItem*>(beastItem_), static_cast<engine::MenuItem*>(achievementItem_),
      static_cast<engine::MenuItem*>(leaderboardItem_),
      static_cast<engine::MenuItem*>(musicToggle_), static_cast<engine::MenuItem*>(soundToggle_),
      static_cast<engine::MenuItem*>(settingsItem_));
  // With the menu at the origin, the buttons' positions also hold in the badge layer, where
  // createBadge uses them.
  menu->setPosition(0.0f, 0.0f);
  layer->addChild(menu);
  return layer;
}

void MainScene::placeButtonColumn() {
  playItem_->setPosition(stage_.getVisibleSize().width * 0.5f,
                         stage_.getVisibleSize().height * 0.5f + kPlayAboveCentre);
  engine::MenuItem* above = playItem_;
  float gap = kGapUnderPlay;
  for (engine::MenuItem* item : {static_cast<engine::MenuItem*>(upgradeMenuItem_),
                                 static_cast<engine::MenuItem*>(beastItem_),
                                 static_cast<engine::MenuItem*>(achievementItem_),
                                 static_cast<engine::MenuItem*>(leaderboardItem_)}) {
    // The step down is the lower item's own height plus the gap, so items of equal height sit edge
    // to edge. On a screen 960 high with items 90 high, play is at 580 and the others at 450, 360,
    // 270 and 180.
    item->setPosition(above->getPositionX(),
                      above->getPositionY() - item->getContentSize().height - gap);
    above = item;
    // Only the first item under play keeps the wider gap.
    gap = 0.0f;
  }
}

void MainScene::placeToggles() {
  const engine::SizeF music = musicToggle_->getContentSize();
  // Half the size plus the margin leaves 10 free at the left and the top.
  musicToggle_->setPosition(music.width * 0.5f + kToggleMargin,
                            stage_.getVisibleSize().height - music.height * 0.5f - kToggleMargin);
  // With both toggles 60 wide, the music is centred at 40 and the sound at 40 + 60 + 4 = 104,
  // which leaves 4 between them.
  soundToggle_->setPosition(
      musicToggle_->getPositionX() + soundToggle_->getContentSize().width + kToggleGap,
      musicToggle_->getPositionY());
  // The settings in the other top corner, as far in as the toggles.
  settingsItem_->setPosition(
      stage_.getVisibleSize().width - settingsItem_->getContentSize().width * 0.5f - kToggleMargin,
      musicToggle_->getPositionY());
}

engine::Layer* MainScene::createNewLayer() {
  engine::Layer* layer = engine::Layer::create();
  // A badge shows while the model reports something unclaimed for its button.
  beastBadge_ = createBadge(beastItem_, !stage_.getModel()->isBeastsClaimed());
  achievementBadge_ = createBadge(achievementItem_, !stage_.getModel()->isAchievementsClaimed());
  layer->addChild(beastBadge_);
  layer->addChild(achievementBadge_);
  return layer;
}

engine::Sprite* MainScene::createBadge(engine::MenuItem* button, bool shown) {
  engine::Sprite* badge = stage_.getNodes().createSprite(kBadgeFrames[0]);
  const engine::SizeF size = badge->getContentSize();
  // Beside the button's right end: on its face it would hide the button's word.
  badge->setPosition(button->getPositionX() + button->getContentSize().width * 0.5f + kBadgeGap +
                         size.width * 0.5f,
                     button->getPositionY());
  badge->setVisible(shown);
  // A hidden badge blinks too, so making it visible later needs no further step.
  badge->runAction(blink(badge));
  return badge;
}

void MainScene::setStateMenuSound() {
  const User* user = stage_.getModel()->getUser();
  // Without a user both toggles show off.
  musicToggle_->setSelectedIndex(user != nullptr && user->getIsMusicOn() ? 1 : 0);
  soundToggle_->setSelectedIndex(user != nullptr && user->getIsEffectOn() ? 1 : 0);
}

void MainScene::onEnter() {
  View::onEnter();
  stage_.enter();
}

void MainScene::onExit() {
  // The stage leaves before the view, the reverse of onEnter.
  stage_.exit();
  View::onExit();
}

void MainScene::fireButtonEvents(int code) {
  // The click cue goes out first, ahead of whatever the button's own code sets off.
  fireEvent(GameEvent::create(EventCode::ClickCue));
  fireEvent(GameEvent::create(code));
}

void MainScene::playCallback() {
  fireButtonEvents(EventCode::PlayPressed);
}

void MainScene::upgradeCallback() {
  fireButtonEvents(EventCode::UpgradePressed);
}

void MainScene::beastCallback() {
  fireButtonEvents(EventCode::BeastsPressed);
}

void MainScene::achivementCallback() {
  fireButtonEvents(EventCode::AchievementsPressed);
}

void MainScene::leaderBoardCallback() {
  fireButtonEvents(EventCode::LeaderboardPressed);
}

void MainScene::musicCallback() {
  // The user's music setting is not written here; the press only goes out as an event, and the
  // effects toggle works the same way.
  fireButtonEvents(EventCode::MusicTogglePressed);
}

void MainScene::soundFXCallback() {
  fireButtonEvents(EventCode::EffectsTogglePressed);
}

void MainScene::settingsCallback() {
  fireButtonEvents(EventCode::SettingsPressed);
}
