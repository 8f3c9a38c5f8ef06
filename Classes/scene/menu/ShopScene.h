#pragma once

#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/SkeletonNode.h"
#include "engine/nodes/Sprite.h"
#include "framework/View.h"
#include "scene/SceneStage.h"
#include "scene/menu/BackButtonLayer.h"
#include "scene/menu/SoulCounter.h"

class GameEvent;
class ItemShop;
class MainModel;

// The item upgrade screen: a row of the five items; tapping one lifts it
// and shows its description, its upgrade cost and a popup of eight level
// stars; the upgrade button asks the model to upgrade it (event 301) and
// the scene animates the model's answer: the balance counting down, the
// souls spent floating away, the star of the new level filling in. The
// scene never checks souls itself; it hears the model until it leaves the
// stage.
class ShopScene : public View {
 public:
  static constexpr int kStarCount = 8;
  static constexpr float kStarCell = 28.0f;
  // The item row and how far the chosen item rises above it.
  static constexpr float kRowOffsetY = 15.0f;
  static constexpr float kChosenOffsetY = 120.0f;
  static constexpr float kItemSpacing = 155.0f;
  // How far the popup's bottom sits below the top of the screen when shown
  // and above it when hidden.
  static constexpr float kPopupDrop = 180.0f;
  static constexpr float kPopupSlideSeconds = 0.2f;
  // Between the popup and the back button or the soul counter beside it.
  static constexpr float kPopupMargin = 6.0f;
  // After a press of the price, further presses are ignored while the
  // upgrade plays: a double click buys one level, not two.
  static constexpr float kUpgradeHoldSeconds = 0.5f;
  static constexpr int kUpgradeHoldTag = 7;

  static ShopScene* create(MainModel* model);
  bool setUp(MainModel* model);
  void onEnter() override;
  void onExit() override;

  void processEvent(GameEvent* event);
  void chooseItemCallback(engine::RefCounted* sender);
  void upgradeCallback(engine::RefCounted* sender);
  void backCallback(engine::RefCounted* sender);

  engine::MenuItemImage* getSelectedMenuItem() const { return selectedMenuItem_.get(); }
  void setSelectedMenuItem(engine::MenuItemImage* item) { selectedMenuItem_ = item; }
  engine::Menu* getItemMenu() const { return itemMenu_.get(); }
  engine::MenuItemImage* getItemButton(int type) const;
  engine::MenuItemImage* getUpgradeButton() const { return upgradeButton_.get(); }
  engine::MenuItemImage* getBackButton() const { return menuLayer_->getButton(); }
  engine::Label* getCostLabel() const { return costLabel_.get(); }
  engine::Label* getInfoLabel() const { return infoLabel_.get(); }
  engine::Label* getItemInfoLabel() const { return itemInfoLabel_.get(); }
  engine::Sprite* getLightEffect() const { return lightEffect_.get(); }
  engine::SkeletonNode* getSelectionAnimation() const { return selectionAnimation_.get(); }
  engine::Layer* getUpgradeLayer() const { return upgradeLayer_.get(); }
  // Star `tag` from 1 to 8; null outside.
  engine::SkeletonNode* getStar(int tag) const;
  SoulCounter* getSoulCounter() const { return hudLayer_.get(); }

 private:
  engine::Layer* createBackgroundLayer();
  SoulCounter* createHUDLayer();
  engine::Layer* createShopLayer();
  engine::Layer* createUpgradeLayer();
  engine::Layer* createStarLayer(int count);
  engine::MenuItemImage* createItemButton(ItemShop* item, engine::Layer* lights);
  void showInfoItem();
  void hideInfoItem();
  void showStarLayer();
  void slidePopup(float y);
  void itemUpgraded(ItemShop* item);
  // The chosen item's catalogue entry; null when nothing is chosen.
  ItemShop* selectedItem() const;
  float rowY() const { return stage_.getVisibleSize().height * 0.5f + kRowOffsetY; }

  engine::RefPtr<engine::MenuItemImage> selectedMenuItem_;
  SceneStage stage_;
  bool upgradeHeld_ = false;
  engine::RefPtr<engine::Layer> rootLayer_;
  engine::RefPtr<BackButtonLayer> menuLayer_;
  engine::RefPtr<SoulCounter> hudLayer_;
  engine::RefPtr<engine::MenuItemImage> upgradeButton_;
  engine::RefPtr<engine::Label> costLabel_;
  engine::RefPtr<engine::Menu> itemMenu_;
  engine::RefPtr<engine::Label> infoLabel_;
  engine::RefPtr<engine::Sprite> lightEffect_;
  engine::RefPtr<engine::SkeletonNode> selectionAnimation_;
  engine::RefPtr<engine::Layer> upgradeLayer_;
  engine::RefPtr<engine::Layer> starLayer_;
  engine::RefPtr<engine::Label> itemInfoLabel_;
};
