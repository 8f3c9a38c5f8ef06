#pragma once

#include <memory>
#include <vector>

#include "data/Beast.h"
#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/SkeletonNode.h"
#include "framework/View.h"
#include "scene/SceneStage.h"
#include "scene/menu/BackButtonLayer.h"
#include "scene/menu/SoulCounter.h"

class MainModel;

// Where the player looks at the beasts, buys them and picks the one each
// form runs with: a page of icons per form, the arrows between pages, and
// the panel of the icon last tapped (bonuses, animation, buy or select).
// Buying and selecting are requests to the model; the scene shows its
// answers and never changes a saved value itself. The icon buttons are
// made once, for the first form, and given the beasts of each page.
class BeastScene : public View {
 public:
  static constexpr int kShownBeastTag = 1;
  // Behind the row, the buttons and the texts.
  static constexpr int kShownBeastZ = -1;
  static constexpr int kLeftArrowTag = 1;
  static constexpr int kRightArrowTag = 2;
  static constexpr int kFirstPage = 1;
  static constexpr int kLastPage = 3;
  // The full panel of a beast just bought comes this long after the model's
  // answer.
  static constexpr float kBoughtPanelDelay = 1.0f;
  static constexpr int kBoughtPanelActionTag = 141;
  static constexpr const char* kNewBadgeName = "spriteNew";

  // Null when the scene cannot be built.
  static BeastScene* create(MainModel* model);
  bool setUp(MainModel* model);
  void onEnter() override;
  void onExit() override;

  // The model's answers: the soul counter, a selection, a purchase or its
  // refusal.
  void processEvent(GameEvent* event);

  void backCallback(engine::RefCounted* sender);
  void buyCallback(engine::RefCounted* sender);
  void selectCallback(engine::RefCounted* sender);
  void selectItemCallback(engine::RefCounted* sender);
  void changeLayerBeastsCallback(engine::RefCounted* sender);

  // Null clears the panel: no bonuses, buttons or animation.
  void showInfoBeast(Beast* beast);
  void showNotification();
  void refreshItemBeasts();

  engine::MenuItemImage* getSelectedMenuItem() const { return selectedMenuItem_.get(); }
  void setSelectedMenuItem(engine::MenuItemImage* item) { selectedMenuItem_ = item; }
  int getPage() const { return page_; }
  const std::vector<engine::RefPtr<engine::MenuItemImage>>& getIconButtons() const {
    return iconButtons_;
  }
  engine::Layer* getBeastsLayer() const { return beastsLayer_.get(); }
  engine::MenuItemImage* getBuyButton() const { return buyButton_.get(); }
  engine::MenuItemImage* getSelectButton() const { return selectButton_.get(); }
  engine::MenuItemImage* getLeftArrow() const { return leftArrow_.get(); }
  engine::MenuItemImage* getRightArrow() const { return rightArrow_.get(); }
  engine::MenuItemImage* getBackButton() const { return menuLayer_->getButton(); }
  engine::Label* getBonusLeftLabel() const { return bonusLeftLabel_.get(); }
  engine::Label* getBonusRightLabel() const { return bonusRightLabel_.get(); }
  engine::Label* getRequirementTitleLabel() const { return requirementTitleLabel_.get(); }
  engine::Label* getRequirementLabel() const { return requirementLabel_.get(); }
  engine::Label* getNameLabel() const { return nameLabel_.get(); }
  engine::Label* getPageLabel() const { return pageLabel_.get(); }
  engine::Label* getPriceLabelNormal() const { return priceLabelNormal_.get(); }
  engine::SkeletonNode* getSymbolAnimation() const { return symbolAnimation_.get(); }
  SoulCounter* getSoulCounter() const { return hudLayer_.get(); }

 private:
  bool createLayerBackground();
  bool createHUDLayer();
  bool createLayerMenu();
  bool createLayerBeasts();
  engine::Layer* createLayerItemBeast();
  bool createActionMenu();
  bool createLabels();
  // The buttons, the symbol and the labels, around the row.
  void placeActionsAndLabels();
  // The icon's pictures for its beast's state.
  void setIconPictures(engine::MenuItemImage* icon, Beast* beast);
  engine::Sprite* createNewBadge(engine::MenuItemImage* icon);
  void addBeastAnimation(Beast* beast, bool dimmed);
  void updateArrows();
  Beast* selectedBeast() const;
  void fire(int32_t code, engine::RefCounted* data = nullptr);

  SceneStage stage_;
  engine::RefPtr<engine::MenuItemImage> selectedMenuItem_;
  engine::RefPtr<engine::Layer> rootLayer_;
  engine::RefPtr<engine::Layer> backgroundLayer_;
  engine::RefPtr<BackButtonLayer> menuLayer_;
  engine::RefPtr<engine::Layer> beastsLayer_;
  engine::RefPtr<engine::Menu> beastItemMenu_;
  std::vector<engine::RefPtr<engine::MenuItemImage>> iconButtons_;
  engine::RefPtr<engine::Menu> actionMenu_;
  engine::RefPtr<engine::Label> bonusLeftLabel_;
  engine::RefPtr<engine::Label> bonusRightLabel_;
  engine::RefPtr<engine::Label> requirementTitleLabel_;
  engine::RefPtr<engine::Label> requirementLabel_;
  // The shown beast's name, and which page of the three is shown.
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> pageLabel_;
  engine::RefPtr<engine::Label> priceLabelNormal_;
  engine::RefPtr<engine::Label> priceLabelSelected_;
  engine::RefPtr<engine::Sprite> symbol01_;
  engine::RefPtr<engine::Sprite> symbol02_;
  engine::RefPtr<engine::SkeletonNode> symbolAnimation_;
  engine::RefPtr<engine::MenuItemImage> selectButton_;
  engine::RefPtr<engine::MenuItemImage> buyButton_;
  engine::RefPtr<engine::MenuItemImage> leftArrow_;
  engine::RefPtr<engine::MenuItemImage> rightArrow_;
  engine::RefPtr<SoulCounter> hudLayer_;
  int page_ = kFirstPage;
};
