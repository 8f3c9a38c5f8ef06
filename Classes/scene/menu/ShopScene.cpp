/*
 * Runs the shop: a row of item buttons, a popup with the chosen item's text and stars, an upgrade
 * button and the soul counter. A tap reaches chooseItemCallback(), which records the selected
 * button; its tag is the item's type, and the item's details are looked up in the model through
 * it. An upgrade tap just fires an event with that type; the result comes back through
 * processEvent(). setUp() must make the counter and back button before the popup, which is placed
 * between them.
 */
#include "scene/menu/ShopScene.h"

#include <algorithm>

#include "action/AppHelper.h"
#include "data/ItemShop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ValueBox.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "scene/ModelSubscription.h"

namespace {

constexpr float kCostFontSize = 32.0f;
constexpr float kInfoFontSize = 26.0f;
constexpr float kInfoLineWidth = 500.0f;
constexpr float kItemInfoFontSize = 20.0f;
constexpr int kStarTrack = 1;

// The description stands on the bright backdrop, where white would not read.
const engine::ColorRGBA kInk(93, 64, 55);

engine::SkeletonNode* createAnimation(const std::string& prefix, const std::string& name) {
  return engine::SkeletonNode::createWithFile(prefix + name + ".json", prefix + name + ".atlas",
                                              1.0f);
}

}  // namespace

ShopScene* ShopScene::create(MainModel* model) {
  return engine::createWithSetUp<ShopScene>(model);
}

bool ShopScene::setUp(MainModel* model) {
  if (model == nullptr || model->getUser() == nullptr || !View::setUp() ||
      !stage_.setUp(model, LoadingTarget::Shop)) {
    return false;
  }
  ModelSubscription* subscription =
      ModelSubscription::create(model, this, &ShopScene::processEvent);
  if (subscription == nullptr) {
    return false;
  }
  addChild(subscription);
  rootLayer_ = engine::Layer::create();
  engine::Layer* background = createBackgroundLayer();
  hudLayer_ = createHUDLayer();
  menuLayer_ = BackButtonLayer::create(
      stage_.getNodes(), [this](engine::RefCounted* sender) { backCallback(sender); });
  engine::Layer* shop = createShopLayer();
  engine::Layer* popup = createUpgradeLayer();
  if (!rootLayer_ || background == nullptr || !hudLayer_ || !menuLayer_ || shop == nullptr ||
      popup == nullptr) {
    return false;
  }
  // Added from back to front: the shop, then the popup over it, then the counter and back button,
  // which stay visible above the popup.
  rootLayer_->addChild(background);
  rootLayer_->addChild(shop);
  rootLayer_->addChild(popup);
  rootLayer_->addChild(hudLayer_.get());
  rootLayer_->addChild(menuLayer_.get());
  addChild(rootLayer_.get());
  // Back first closes the chosen item's popup, as a second tap on the item
  // does; then it is the back button's.
  setKeyAction(engine::KeyCommand::Back, [this] {
    if (!selectedMenuItem_) {
      return false;
    }
    chooseItemCallback(selectedMenuItem_.get());
    return true;
  });
  return true;
}

engine::Layer* ShopScene::createBackgroundLayer() {
  engine::Layer* layer = engine::Layer::create();
  engine::Sprite* picture = stage_.getNodes().createSprite("background_shop_scene.png");
  if (layer == nullptr || picture == nullptr) {
    return nullptr;
  }
  picture->setPosition(stage_.getVisibleSize().width / 2.0f, stage_.getVisibleSize().height / 2.0f);
  layer->addChild(picture);
  return layer;
}

SoulCounter* ShopScene::createHUDLayer() {
  return SoulCounter::create(stage_.getNodes(), stage_.getModel()->getUser(),
                             [this](int32_t code) { fireEvent(GameEvent::create(code)); });
}

engine::Layer* ShopScene::createShopLayer() {
  engine::Layer* layer = engine::Layer::create();
  engine::Layer* lights = engine::Layer::create();
  lightEffect_ = stage_.getNodes().createSprite("light_effect_01.png");
  selectionAnimation_ = createAnimation(stage_.getModel()->getFolderPrefix(), "datas_ani/data_403");
  upgradeButton_ = stage_.getNodes().createButton(
      "button_cost_normal.png", "button_cost_selected.png",
      [this](engine::RefCounted* sender) { upgradeCallback(sender); });
  engine::Menu* upgradeMenu = upgradeButton_ ? engine::Menu::create(upgradeButton_.get()) : nullptr;
  itemMenu_ = engine::Menu::create();
  costLabel_ = stage_.getNodes().createLabel("", kCostFontSize, engine::TextHAlignment::Center);
  infoLabel_ = stage_.getNodes().createLabel("", kInfoFontSize, engine::TextHAlignment::Center,
                                             kInfoLineWidth);
  if (layer == nullptr || lights == nullptr || !lightEffect_ || !selectionAnimation_ ||
      upgradeMenu == nullptr || !itemMenu_ || !costLabel_ || !infoLabel_) {
    return nullptr;
  }
  infoLabel_->setTextColor(kInk);
  // One button and one light for each item; a single failure returns null, which makes setUp()
  // fail as a whole.
  for (const auto& item : *stage_.getModel()->getItemShopList()) {
    engine::MenuItemImage* button = createItemButton(item.get(), lights);
    if (button == nullptr) {
      return nullptr;
    }
    itemMenu_->addChild(button);
  }
  const float centreX = stage_.getVisibleSize().width * 0.5f;
  const float centreY = stage_.getVisibleSize().height * 0.5f;
  lightEffect_->setVisible(false);
  lightEffect_->setPosition(centreX, centreY + 30.0f);
  selectionAnimation_->setVisible(false);
  upgradeButton_->setVisible(false);
  upgradeButton_->setPosition(centreX, centreY - 50.0f);
  upgradeMenu->setPosition(0.0f, 0.0f);
  const engine::SizeF button = upgradeButton_->getContentSize();
  costLabel_->setPosition(button.width * 0.5f, button.height * 0.5f);
  upgradeButton_->addChild(costLabel_.get());
  infoLabel_->setPosition(centreX, 230.0f);
  itemMenu_->setPosition(0.0f, 0.0f);
  layer->addChild(lightEffect_.get());
  layer->addChild(lights);
  layer->addChild(infoLabel_.get());
  layer->addChild(selectionAnimation_.get());
  layer->addChild(upgradeMenu);
  layer->addChild(itemMenu_.get());
  return layer;
}

engine::MenuItemImage* ShopScene::createItemButton(ItemShop* item, engine::Layer* lights) {
  engine::MenuItemImage* button = stage_.getNodes().createButton(
      item->getNormalFileName(), item->getSelectedFileName(),
      [this](engine::RefCounted* sender) { chooseItemCallback(sender); },
      item->getDisableFileName());
  engine::Sprite* light = stage_.getNodes().createSprite("light_effect_02.png");
  if (button == nullptr || light == nullptr) {
    return nullptr;
  }
  const ItemDefinition* definition = item->getDefinition();
  if (definition == nullptr) {
    return nullptr;
  }
  // rowSlot counts spacings from the middle of the screen: 0 is the centre, -1 is one kItemSpacing
  // to the left. The light gets the same x.
  const float x = stage_.getVisibleSize().width * 0.5f + definition->rowSlot * kItemSpacing;
  // The tag ties the button to its item: getItemButton() and selectedItem() search by it and the
  // upgrade event sends it, so types must differ between items.
  button->setTag(item->getType());
  button->setPosition(x, rowY());
  light->setTag(item->getType());
  light->setPosition(x, stage_.getVisibleSize().height * 0.5f - 5.0f);
  lights->addChild(light);
  return button;
}

engine::Layer* ShopScene::createUpgradeLayer() {
  upgradeLayer_ = engine::Layer::create();
  engine::Sprite* popup = stage_.getNodes().createSprite("background_upgrades_popup.png");
  starLayer_ = createStarLayer(kStarCount);
  itemInfoLabel_ =
      stage_.getNodes().createLabel("", kItemInfoFontSize, engine::TextHAlignment::Left);
  if (!upgradeLayer_ || popup == nullptr || !starLayer_ || !itemInfoLabel_) {
    return nullptr;
  }
  const engine::SizeF size = popup->getContentSize();
  // The text wraps at the width of the star row and starts at the same x, 40 left of the popup's
  // middle, so the two form one column.
  itemInfoLabel_->setMaxLineWidth(starLayer_->getContentSize().width);
  itemInfoLabel_->setAnchorPoint(engine::PointF(0.0f, 0.5f));
  itemInfoLabel_->setPosition(size.width * 0.5f - 40.0f, size.height - 65.0f);
  starLayer_->setPosition(size.width * 0.5f - 40.0f, 50.0f);
  popup->addChild(itemInfoLabel_.get());
  popup->addChild(starLayer_.get());
  // The popup comes down between the back button and the soul counter, which are drawn over
  // it: centred where the screen is wide enough, else moved left until the counter no longer
  // hides its words, and on a narrow screen made smaller to fit the room between the two.
  const engine::MenuItemImage* back = menuLayer_->getButton();
  const float left = back->getPositionX() + back->getContentSize().width * 0.5f + kPopupMargin;
  const float right = hudLayer_->getPositionX() - kPopupMargin;
  // With left 150, right 1000, a popup 600 wide and a screen 1280 wide, the centre is min(640,
  // 700) = 640 and stays. With right 700 and a screen 960 wide it is min(480, 400) = 400, whose
  // left edge 100 is below 150; the scale becomes 550 / 600, about 0.92, and the centre 425. The
  // cap at 1 keeps the popup from being enlarged.
  float centre = std::min(stage_.getVisibleSize().width * 0.5f, right - size.width * 0.5f);
  if (centre - size.width * 0.5f < left) {
    popup->setScale(std::min(1.0f, (right - left) / size.width));
    centre = (left + right) * 0.5f;
  }
  popup->setPosition(centre, size.height * 0.5f);
  upgradeLayer_->addChild(popup);
  // Parked out of sight above the screen. At full size the popup's bottom edge lies on the layer's
  // origin, so sliding to kPopupDrop below the top shows at most that much of it.
  upgradeLayer_->setPosition(0.0f, stage_.getVisibleSize().height + kPopupDrop);
  return upgradeLayer_.get();
}

engine::Layer* ShopScene::createStarLayer(int count) {
  engine::Layer* layer = engine::Layer::create();
  if (layer == nullptr) {
    return nullptr;
  }
  for (int i = 0; i < count; ++i) {
    engine::SkeletonNode* star =
        createAnimation(stage_.getModel()->getFolderPrefix(), "datas_ani/data_355");
    if (star == nullptr) {
      return nullptr;
    }
    star->setAnimation(kStarTrack, "animation-01", false);
    // Centred in its cell: the third star, i = 2, stands at 2.5 cells. Tags start at 1, so a
    // star's tag is the level it stands for.
    star->setPosition(kStarCell * 0.5f + kStarCell * static_cast<float>(i), kStarCell * 0.5f);
    layer->addChild(star, 0, i + 1);
  }
  layer->setContentSize(engine::SizeF(kStarCell * static_cast<float>(count), kStarCell));
  return layer;
}

engine::MenuItemImage* ShopScene::getItemButton(int type) const {
  return dynamic_cast<engine::MenuItemImage*>(itemMenu_->getChildByTag(type));
}

// A level can be passed as the tag: 0, or one above kStarCount, gives null and the callers skip
// it.
engine::SkeletonNode* ShopScene::getStar(int tag) const {
  return tag < 1 || tag > kStarCount
             ? nullptr
             : dynamic_cast<engine::SkeletonNode*>(starLayer_->getChildByTag(tag));
}

// Looked up through the button's tag on each call, so the scene keeps no item pointer of its own;
// null without a selection.
ItemShop* ShopScene::selectedItem() const {
  return selectedMenuItem_ ? stage_.getModel()->findItemShop(selectedMenuItem_->getTag()) : nullptr;
}

void ShopScene::chooseItemCallback(engine::RefCounted* sender) {
  fireEvent(GameEvent::create(EventCode::ChooseItemCue));
  auto* tapped = dynamic_cast<engine::MenuItemImage*>(sender);
  for (const auto& child : itemMenu_->getChildren()) {
    if (auto* button = dynamic_cast<engine::MenuItemImage*>(child.get())) {
      button->unselected();
      button->setPositionY(rowY());
    }
  }
  // A second tap on the chosen item closes it, and a sender that is no image button counts the
  // same. hideInfoItem() still reads the selection, so clearing it comes after.
  if (tapped == nullptr || tapped == selectedMenuItem_.get()) {
    hideInfoItem();
    setSelectedMenuItem(nullptr);
    selectionAnimation_->setVisible(false);
    return;
  }
  tapped->selected();
  // Set before the two calls below, which find their item through it. showInfoItem() also moves
  // the light, from which the selection animation then takes its place.
  setSelectedMenuItem(tapped);
  showInfoItem();
  showStarLayer();
  const engine::SizeF light = lightEffect_->getContentSize();
  selectionAnimation_->setPosition(lightEffect_->getPositionX() - light.width * 0.5f + 10.0f,
                                   lightEffect_->getPositionY() - light.height * 0.5f);
  selectionAnimation_->setVisible(true);
  selectionAnimation_->setAnimation(1, "animation-01", true);
}

// Also run after an upgrade, to refresh the cost and hide the button once the item reaches
// kMaxLevel. If the popup is already down, its slide ends where it stands.
void ShopScene::showInfoItem() {
  ItemShop* item = selectedItem();
  if (item == nullptr) {
    return;
  }
  const float x = selectedMenuItem_->getPositionX();
  lightEffect_->setPositionX(x);
  lightEffect_->setVisible(true);
  selectedMenuItem_->setPositionY(stage_.getVisibleSize().height * 0.5f + kChosenOffsetY);
  if (item->getCurrentLevel() >= ItemShop::kMaxLevel) {
    upgradeButton_->setVisible(false);
  } else {
    upgradeButton_->setPositionX(x);
    upgradeButton_->setVisible(true);
  }
  infoLabel_->setString(item->getDescription());
  itemInfoLabel_->setString(item->getInfo());
  costLabel_->setString(AppHelper::ConvertNumberToString(item->getUpgradeCost()));
  slidePopup(stage_.getVisibleSize().height - kPopupDrop);
}

void ShopScene::hideInfoItem() {
  if (selectedMenuItem_) {
    selectedMenuItem_->setPositionY(rowY());
  }
  lightEffect_->setVisible(false);
  upgradeButton_->setVisible(false);
  infoLabel_->setString("");
  slidePopup(stage_.getVisibleSize().height + kPopupDrop);
}

void ShopScene::slidePopup(float y) {
  // A slide still under way is dropped, so quick taps can't leave two moves pulling at the same
  // layer. The new one starts from wherever the layer is.
  upgradeLayer_->stopAllActions();
  upgradeLayer_->runAction(
      engine::MoveTo::create(kPopupSlideSeconds, engine::PointF(upgradeLayer_->getPositionX(), y)));
}

void ShopScene::showStarLayer() {
  ItemShop* item = selectedItem();
  const int level = item != nullptr ? item->getCurrentLevel() : 0;
  for (int tag = 1; tag <= kStarCount; ++tag) {
    if (engine::SkeletonNode* star = getStar(tag)) {
      // Each star is reset first, so nothing the previous item left remains. At level 2, tags 1
      // and 2 go on to animation-03 and the rest keep animation-01; without an item the level
      // counts as 0.
      star->setAnimation(kStarTrack, "animation-01", false);
      if (tag - 1 < level) {
        star->setAnimation(kStarTrack, "animation-03", false);
      }
    }
  }
}

void ShopScene::upgradeCallback(engine::RefCounted*) {
  if (upgradeHeld_) {
    return;
  }
  fireEvent(GameEvent::create(EventCode::ClickCue));
  // The button hides with the selection; a tap that still reaches it
  // without one has nothing to upgrade.
  if (!selectedMenuItem_) {
    return;
  }
  // Set before the event goes out, so a further tap is ignored, click cue included, until
  // kUpgradeHoldSeconds have passed, whether the upgrade is done or refused. Stopping this action
  // early would leave upgradeHeld_ set and the button dead.
  upgradeHeld_ = true;
  engine::Action* hold = runAction(
      engine::Sequence::create({engine::DelayTime::create(kUpgradeHoldSeconds),
                                engine::CallFunc::create([this] { upgradeHeld_ = false; })}));
  hold->setTag(kUpgradeHoldTag);
  fireEvent(GameEvent::create(EventCode::UpgradeItemPressed,
                              engine::IntBox::create(selectedMenuItem_->getTag())));
}

void ShopScene::backCallback(engine::RefCounted*) {
  fireEvent(GameEvent::create(EventCode::ClickCue));
  fireEvent(GameEvent::create(EventCode::ShopBackPressed));
}

void ShopScene::processEvent(GameEvent* event) {
  // The counter sees each event first; one it reports as handled goes no further.
  if (hudLayer_->processEvent(event)) {
    return;
  }
  switch (event->getEventCode()) {
    case EventCode::ItemUpgradeRefused:
      hudLayer_->showRefusal(upgradeButton_.get());
      break;
    case EventCode::ItemUpgraded:
      // Data of another type becomes null here, which itemUpgraded() accepts: it fires the cue and
      // refreshes but leaves the stars alone.
      itemUpgraded(dynamic_cast<ItemShop*>(event->getEventData()));
      break;
    default:
      break;
  }
}

void ShopScene::itemUpgraded(ItemShop* item) {
  fireEvent(GameEvent::create(EventCode::UpgradeCue));
  showInfoItem();
  if (item == nullptr) {
    return;
  }
  // Just the star of the level reached plays animation-02: at level 3 that is star 3, the last one
  // showStarLayer() would mark. The others stay as they are.
  if (engine::SkeletonNode* star = getStar(item->getCurrentLevel())) {
    star->setAnimation(kStarTrack, "animation-02", false);
  }
}

void ShopScene::onEnter() {
  View::onEnter();
  stage_.enter();
}

void ShopScene::onExit() {
  // The stage leaves before the base class does, the reverse of onEnter().
  stage_.exit();
  View::onExit();
}
