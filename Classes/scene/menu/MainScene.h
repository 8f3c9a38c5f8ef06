#pragma once

#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "framework/View.h"
#include "scene/SceneStage.h"

class MainModel;

// The home screen: an animated background, the column of five buttons, the
// music and sound toggles, the settings button and the "new" badges of the beast and
// achievement buttons. It does not hear the model; its buttons fire events
// and navigation replaces it. While it is on stage the banner is shown.
// It holds the main menu's sheets from when it is built and releases them
// when it leaves the stage.
class MainScene : public View {
 public:
  // Each picture of a badge shows this long.
  static constexpr float kBadgeFrameSeconds = 0.4f;

  static MainScene* create(MainModel* model);
  virtual bool setUp(MainModel* model);

  void onEnter() override;
  void onExit() override;

  // Each fires the click cue, then the button's event.
  void playCallback();
  void upgradeCallback();
  void beastCallback();
  void achivementCallback();
  void leaderBoardCallback();
  void musicCallback();
  void soundFXCallback();
  void settingsCallback();

  // Shows the saved music and effect switches on the toggles: sub-item 1
  // for on, 0 for off.
  void setStateMenuSound();

  engine::MenuItemImage* getPlayItem() const { return playItem_; }
  engine::MenuItemImage* getUpgradeMenuItem() const { return upgradeMenuItem_; }
  engine::MenuItemImage* getBeastItem() const { return beastItem_; }
  engine::MenuItemImage* getAchievementItem() const { return achievementItem_; }
  engine::MenuItemImage* getLeaderboardItem() const { return leaderboardItem_; }
  engine::MenuItemToggle* getMusicToggle() const { return musicToggle_; }
  engine::MenuItemToggle* getSoundToggle() const { return soundToggle_; }
  engine::MenuItemImage* getSettingsItem() const { return settingsItem_; }
  engine::Sprite* getBeastBadge() const { return beastBadge_; }
  engine::Sprite* getAchievementBadge() const { return achievementBadge_; }

 private:
  engine::Layer* createBackgroundLayer();
  engine::Layer* createMenuLayer();
  engine::Layer* createNewLayer();
  void placeButtonColumn();
  void placeToggles();
  // A blinking badge just right of `button`.
  engine::Sprite* createBadge(engine::MenuItem* button, bool shown);
  void fireButtonEvents(int code);

  SceneStage stage_;
  // The scene graph owns these.
  engine::MenuItemImage* playItem_ = nullptr;
  engine::MenuItemImage* upgradeMenuItem_ = nullptr;
  engine::MenuItemImage* beastItem_ = nullptr;
  engine::MenuItemImage* achievementItem_ = nullptr;
  engine::MenuItemImage* leaderboardItem_ = nullptr;
  engine::MenuItemToggle* musicToggle_ = nullptr;
  engine::MenuItemToggle* soundToggle_ = nullptr;
  engine::MenuItemImage* settingsItem_ = nullptr;
  engine::Sprite* beastBadge_ = nullptr;
  engine::Sprite* achievementBadge_ = nullptr;
};
