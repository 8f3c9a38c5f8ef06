/*
 * Runs the item shop popup, the opening scene with the wave, the HUD of the run and the icons of
 * bought items. In the shop, a press goes through chooseItemCallback, which keeps at most one item
 * in selectedMenuItem_; that choice decides the labels and whether buying is possible. The item
 * type ties the parts together: it is the tag of the shop button, of the status icon and of the
 * mark inside the icon, and the model finds items by it. The create methods have to run before the
 * show and hide methods that use their nodes.
 */
#include <cstdio>

#include "action/AppHelper.h"
#include "action/FxShake.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "scene/run/GameScene.h"

namespace {

// The shop and the HUD share this duration, so when they start together they also arrive together.
constexpr float kSlideSeconds = 0.2f;
const engine::ColorRGBA kGrey(166, 166, 166, 255);
// The distance between two item buttons' places.
constexpr float kItemSlotWidth = 125.0f;

}  // namespace

// Buying starts disabled because nothing is selected yet. The item buttons get a menu of their
// own, so chooseItemCallback can walk through them without meeting the buy and start buttons.
void GameScene::createItemShopLayer() {
  nodes_.itemShopLayer = PopupLayer::create();
  engine::Sprite* background = picture("background_item_shop_popup.png");
  const engine::SizeF size = background->getContentSize();
  nodes_.itemShopLayer->setContentSize(size);
  background->setPosition(size.width / 2.0f, size.height / 2.0f);
  nodes_.itemShopLayer->addChild(background);
  nodes_.itemShopLayer->setPosition(visible_.width * 0.5f - size.width * 0.5f, -size.height * 0.5f);

  nodes_.buyButton =
      button("button_buy_normal.png", "button_buy_selected.png", "", &GameScene::buyItemCallback);
  nodes_.buyButton->setPosition(size.width * 0.5f, 100.0f);
  nodes_.buyButton->setEnabled(false);
  nodes_.startButton = button("button_start_game_scene.png", "button_start_game_scene.png", "",
                              &GameScene::startGameCallback);
  nodes_.startButton->setPosition(size.width * 0.5f + 30.0f, -30.0f);
  nodes_.startButton->runAction(fadeLoop(0.5f, 1.0f));
  nodes_.shopMenu = engine::Menu::create(static_cast<engine::MenuItem*>(nodes_.buyButton),
                                         static_cast<engine::MenuItem*>(nodes_.startButton));
  nodes_.shopMenu->setPosition(0.0f, 0.0f);
  background->addChild(nodes_.shopMenu);
  createItemsMenu(background);

  nodes_.itemNameLabel = factory_.createLabel("", 32.0f, engine::TextHAlignment::Center);
  nodes_.itemNameLabel->enableShadow(engine::ColorRGBA(0, 0, 0, 255), engine::SizeF(2.0f, -2.0f),
                                     1.0f);
  nodes_.itemNameLabel->setPosition(size.width * 0.5f, 210.0f);
  background->addChild(nodes_.itemNameLabel);
  nodes_.itemDescriptionLabel = factory_.createLabel("", 20.0f, engine::TextHAlignment::Center);
  nodes_.itemDescriptionLabel->setMaxLineWidth(400.0f);
  // Hung from its top, so that a second line grows down towards the buy
  // button instead of up into the name.
  nodes_.itemDescriptionLabel->setAnchorPoint(engine::PointF(0.5f, 1.0f));
  nodes_.itemDescriptionLabel->setPosition(size.width * 0.5f, 190.0f);
  background->addChild(nodes_.itemDescriptionLabel);
}

// Adds a button for each shop item that has a definition. Without an item list the menu still
// exists, only empty, so it can be walked without a null check.
void GameScene::createItemsMenu(engine::Node* background) {
  nodes_.itemsMenu = engine::Menu::create();
  nodes_.itemsMenu->setPosition(0.0f, 0.0f);
  background->addChild(nodes_.itemsMenu);
  DataModel::ItemShopList* items = model_->getItemShopList();
  if (items == nullptr) {
    return;
  }
  const engine::SizeF size = background->getContentSize();
  for (const auto& item : *items) {
    const ItemDefinition* definition = item->getDefinition();
    // The place in the row comes from the definition, so an item without one cannot be placed and
    // is left out.
    if (definition == nullptr) {
      continue;
    }
    engine::MenuItemImage* choice =
        button(item->getNormalFileName(), item->getSelectedFileName(), item->getDisableFileName(),
               &GameScene::chooseItemCallback);
    const std::string price = AppHelper::ConvertNumberToString(item->getBuyCost());
    // The price is attached to each state's picture instead of the button, which lets its colour
    // differ: white on the selected picture, grey on the others.
    for (engine::Node* image :
         {choice->getNormalImage(), choice->getSelectedImage(), choice->getDisabledImage()}) {
      if (image == nullptr) {
        continue;
      }
      engine::Label* cost = factory_.createLabel(price, 26.0f, engine::TextHAlignment::Center);
      cost->setColor(image == choice->getSelectedImage() ? engine::ColorRGBA::white() : kGrey);
      cost->setPosition(image->getContentSize().width * 0.5f,
                        -cost->getContentSize().height * 0.5f);
      image->addChild(cost);
    }
    // showInfoItem reads this tag to find the item in the model.
    choice->setTag(item->getType());
    // Slots count from the middle: 0 is centred, -1 lies 125 to the left and 2 lies 250 to the
    // right.
    choice->setPosition(size.width * 0.5f + definition->rowSlot * kItemSlotWidth,
                        size.height - 130.0f);
    nodes_.itemsMenu->addChild(choice);
  }
}

// Puts the HUD into its shop form: the distance is hidden, the gifts show if an ad is ready, and
// the counter holds the user's total, or 0 with no user. showHUD changes these back for the run.
void GameScene::showItemShop() {
  nodes_.distanceLabel->setVisible(false);
  nodes_.giftMenu->setVisible(model_->getIsAdReady());
  nodes_.backButton->setVisible(true);
  User* user = model_->getUser();
  nodes_.soulLabel->setString(AppHelper::ConvertNumberToString(user ? user->getSoulTotal() : 0));
  placeSoulCounter(nodes_.statusBar->getContentSize().width -
                   nodes_.soulIcon->getContentSize().width * 0.5f - 150.0f);
  PopupLayer* shop = nodes_.itemShopLayer;
  // The shop's middle ends 70 above the screen's middle: for a screen 720 high and a shop 500
  // high, y is 360 - 250 + 70 = 180.
  shop->runAction(engine::MoveTo::create(
      kSlideSeconds,
      engine::PointF(shop->getPositionX(),
                     visible_.height * 0.5f - shop->getContentSize().height * 0.5f + 70.0f)));
  shop->open(nullptr);
  nodes_.hudLayer->runAction(engine::MoveTo::create(
      kSlideSeconds, engine::PointF(visible_.width - nodes_.hudLayer->getContentSize().width,
                                    nodes_.hudLayer->getPositionY())));
}

void GameScene::hideItemShop() {
  nodes_.backButton->setVisible(false);
  PopupLayer* shop = nodes_.itemShopLayer;
  shop->close();
  // The shop is hidden only after it has dropped a full height below the bottom edge.
  shop->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kSlideSeconds,
                              engine::PointF(shop->getPositionX(), -shop->getContentSize().height)),
       engine::Hide::create()}));
  nodes_.hudLayer->runAction(engine::MoveTo::create(
      kSlideSeconds, engine::PointF(visible_.width, nodes_.hudLayer->getPositionY())));
}

// Works as a single choice that can be undone. Pressing A, then B, then B again selects A, moves
// the choice to B and finally clears it.
void GameScene::chooseItemCallback(engine::RefCounted* sender) {
  fire(EventCode::ChooseItemCue);
  auto* pressed = dynamic_cast<engine::MenuItem*>(sender);
  // Resets the enabled items first, so the previous choice needs no separate handling. Disabled
  // items are left as they are.
  for (const auto& child : nodes_.itemsMenu->getChildren()) {
    auto* item = dynamic_cast<engine::MenuItem*>(child.get());
    if (item != nullptr && item->isEnabled()) {
      item->unselected();
    }
  }
  // A sender that is not a menu item also clears the choice.
  if (pressed == nullptr || pressed == selectedMenuItem_.get()) {
    hideInfoItem();
    setSelectedMenuItem(nullptr);
    return;
  }
  pressed->selected();
  // Must come before showInfoItem, which reads selectedMenuItem_.
  setSelectedMenuItem(pressed);
  showInfoItem();
}

void GameScene::showInfoItem() {
  ItemShop* shop = selectedMenuItem_ ? model_->findItemShop(selectedMenuItem_->getTag()) : nullptr;
  if (shop == nullptr) {
    return;
  }
  nodes_.itemDescriptionLabel->setString(shop->getDescription());
  nodes_.itemNameLabel->setString(shop->getName());
  nodes_.buyButton->setEnabled(true);
}

// Undoes showInfoItem, so buying is off again once the choice is cleared.
void GameScene::hideInfoItem() {
  nodes_.itemDescriptionLabel->setString("");
  nodes_.itemNameLabel->setString("");
  nodes_.buyButton->setEnabled(false);
}

// Sends the wave towards the player for 3 seconds while a beast runs in from the left and the
// screen shakes, then lets the wave fall back for 10. followModel leaves the wave and the beasts
// alone while introFlag_ is set, which lasts until this sequence ends or startRetreat replaces it.
void GameScene::showCutScene() {
  Player* player = model_->getPlayer();
  Tsunami* tsunami = model_->getTsunami();
  if (player == nullptr || tsunami == nullptr) {
    // No sequence will run, so no callback would come to clear the flag.
    introFlag_ = false;
    return;
  }
  const engine::PointF p = player->getPosition();
  const engine::PointF wave = tsunami->getPosition();
  nodes_.tsunami->setAnimation(1, "animation-01", true);
  // With the player at x 500 and a wave 400 wide, the first move stops at 100. The second returns
  // to where the model had the wave when the scene began.
  engine::Action* intro = nodes_.tsunami->runAction(engine::Sequence::create(
      {engine::MoveTo::create(3.0f, engine::PointF(p.x - tsunami->getSize().width, wave.y)),
       engine::MoveTo::create(10.0f, wave),
       engine::CallFunc::create([this] { introFlag_ = false; })}));
  // startRetreat stops the sequence by this tag.
  intro->setTag(kIntroTag);
  // The beasts are indexed one below their PlayerType value.
  engine::SkeletonNode* power = nodes_.beasts[PlayerType::Power - 1];
  power->setPosition(-player->getSize().width, p.y);
  power->setVisible(true);
  power->runAction(engine::MoveTo::create(3.0f, p));
  // Shares its tag with shakeRoot, so shakeForTsunami does not start a second shake on top of this
  // one.
  nodes_.root->runAction(FxShake::create(3.0f, 5.0f))->setTag(kShakeTag);
}

// Gives the HUD its form for the run: the distance returns, the gifts go, and the counter shows
// getSoulSum instead of the user's total.
void GameScene::showHUD() {
  nodes_.distanceLabel->setVisible(true);
  nodes_.giftMenu->setVisible(false);
  nodes_.soulLabel->setString(AppHelper::ConvertNumberToString(model_->getSoulSum()));
  const engine::SizeF hud = nodes_.hudLayer->getContentSize();
  nodes_.soulIcon->setPositionY(hud.height - 36.0f);
  placeSoulCounter(hud.width - 270.0f);
  nodes_.hudLayer->runAction(engine::MoveTo::create(
      kSlideSeconds, engine::PointF(visible_.width - hud.width, nodes_.hudLayer->getPositionY())));
}

// Makes a hidden icon with a mark in its lower right corner: a picture for an unlimited item,
// otherwise a label with the starting count. An item counted neither in stops nor in seconds gets
// an empty label.
engine::Sprite* GameScene::createIcon(ItemShop* shop) {
  const int type = shop->getType();
  engine::Sprite* icon = picture(shop->getIconFileName());
  icon->setTag(type);
  icon->setVisible(false);
  engine::Node* mark = nullptr;
  if (model_->isUnlimitedItemShop(type)) {
    mark = picture("icon_unlimited.png");
  } else {
    const ItemDefinition* definition = shop->getDefinition();
    // An item without a definition is treated as timed, and showItemCounters makes the same
    // choice.
    const ItemCounter counts =
        definition != nullptr ? definition->counter : ItemCounter::SecondsLeft;
    char text[32] = "";
    if (counts == ItemCounter::StopsLeft) {
      std::snprintf(text, sizeof text, "%d", shop->getCurrentLevel());
    } else if (counts == ItemCounter::SecondsLeft) {
      std::snprintf(text, sizeof text, "%d", shop->getTimeAffected());
    }
    engine::Label* counter = factory_.createLabel(text, 22.0f, engine::TextHAlignment::Center);
    counter->enableOutline(engine::ColorRGBA(0, 0, 0, 255), 2.0f);
    mark = counter;
  }
  // showItemCounters finds the mark by this tag and writes only to a label, so the unlimited
  // picture is left alone.
  mark->setTag(type);
  mark->setPosition(icon->getContentSize().width - 20.0f, 20.0f);
  icon->addChild(mark);
  return icon;
}

// The icons stay invisible at this point, as createIcon made them. Types the model does not know
// are skipped.
void GameScene::initItemStatuses() {
  GameObjectModel::ItemTypeList* bought = model_->getBoughtItemList();
  if (bought == nullptr) {
    return;
  }
  for (const auto& type : *bought) {
    if (ItemShop* shop = model_->findItemShop(type->getValue())) {
      nodes_.itemStatusLayer->addChild(createIcon(shop));
    }
  }
}

void GameScene::showItemStatuses() {
  statusRow_.showAll();
}

void GameScene::showItemStatus(ItemShop* shop) {
  statusRow_.add(createIcon(shop));
}

void GameScene::hideItemStatus(ItemShop* shop) {
  statusRow_.remove(shop->getType());
}
