#pragma once

#include "engine/base/RefCounted.h"
#include "framework/View.h"
#include "scene/SceneStage.h"
#include "scene/menu/BackButtonLayer.h"
#include "scene/menu/SettingsPanel.h"

class MainModel;

// The settings screen, reached from the main menu: the settings panel over
// the menu's background, and the back button. What the player sets is
// applied as it is set and written when the screen is left.
class SettingsScene : public View {
 public:
  static SettingsScene* create(MainModel* model);
  virtual bool setUp(MainModel* model);

  void onEnter() override;
  void onExit() override;

  // Fires the click cue, then the way back to the main menu.
  void backCallback(engine::RefCounted* sender);

  SettingsPanel* getPanel() const { return panel_; }
  engine::MenuItemImage* getBackButton() const { return back_->getButton(); }

 private:
  void fire(int code, engine::RefCounted* data = nullptr);

  SceneStage stage_;
  // The scene graph owns these.
  SettingsPanel* panel_ = nullptr;
  BackButtonLayer* back_ = nullptr;
};
