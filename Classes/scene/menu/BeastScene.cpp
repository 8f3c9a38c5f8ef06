/*
 * Builds the beast screen out of four layers and connects it to the model and the stage. setUp
 * checks the model, subscribes processEvent to its events, creates the layers, stacks them and
 * fills the panel last, because showInfoBeast uses the labels, buttons and symbol that
 * createLayerBeasts makes. Creating the icon row also records which icon holds the beast in use,
 * and that decides what the panel first shows. A node the screen cannot do without makes its
 * create method fail, and setUp with it.
 */
#include "scene/menu/BeastScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "scene/ModelSubscription.h"
#include "scene/menu/BackButtonLayer.h"

namespace {

constexpr float kButtonFontSize = 32.0f;
constexpr float kInfoFontSize = 18.0f;
constexpr float kNameFontSize = 26.0f;
constexpr float kPageLabelRise = 22.0f;
const engine::SizeF kRowSize(720.0f, 138.0f);
const engine::ColorRGBA kRequirementColor(255, 244, 139);
const engine::ColorRGBA kButtonTextColor(64, 36, 16);
constexpr float kBadgeBlinkSeconds = 0.4f;
// Below kShownBeastZ, so the order from back to front is symbol at -2, beast at -1, then row,
// buttons and texts at 0.
constexpr int kSymbolZ = -2;

// A picture of a button with a label centred on it.
engine::Sprite* labelledPicture(NodeFactory& nodes, const std::string& frame,
                                engine::Label* label) {
  // A missing label still gives a bare picture; a missing picture gives null and leaves the label
  // without a parent.
  engine::Sprite* picture = nodes.createSprite(frame);
  if (picture != nullptr && label != nullptr) {
    // White would hardly stand out from the light button.
    label->setTextColor(kButtonTextColor);
    const engine::SizeF size = picture->getContentSize();
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    picture->addChild(label);
  }
  return picture;
}

// Switches the badge between its two frames forever; a missing frame
// leaves the badge as it is.
engine::Action* blinkBetween(engine::Sprite* badge, const std::string& first,
                             const std::string& second) {
  engine::SpriteFrameCache& frames = engine::Director::getInstance()->getSpriteFrameCache();
  engine::RefPtr<engine::SpriteFrame> a = frames.getSpriteFrameByName(first);
  engine::RefPtr<engine::SpriteFrame> b = frames.getSpriteFrameByName(second);
  if (!a || !b) {
    return nullptr;
  }
  // One round lasts 0.8 seconds. The wait comes first because the badge already shows the first
  // frame. The closures hold the frames by counted pointers but the badge by a plain one, so the
  // action belongs on that same badge.
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::DelayTime::create(kBadgeBlinkSeconds),
       engine::CallFunc::create([badge, b] { badge->setSpriteFrame(b.get()); }),
       engine::DelayTime::create(kBadgeBlinkSeconds),
       engine::CallFunc::create([badge, a] { badge->setSpriteFrame(a.get()); })}));
}

}  // namespace

BeastScene* BeastScene::create(MainModel* model) {
  return engine::createWithSetUp<BeastScene>(model);
}

bool BeastScene::setUp(MainModel* model) {
  // The order counts: the model is tested before its user is asked for, and the stage is set up
  // only with both present.
  if (!View::setUp() || model == nullptr || model->getUser() == nullptr ||
      !stage_.setUp(model, LoadingTarget::Beasts)) {
    return false;
  }
  ModelSubscription* subscription =
      ModelSubscription::create(model, this, &BeastScene::processEvent);
  if (subscription == nullptr) {
    return false;
  }
  addChild(subscription);
  rootLayer_ = engine::Layer::create();
  // Runs from left to right and stops at the first failure. Each call fills the member that is
  // added below.
  if (!rootLayer_ || !createLayerBackground() || !createHUDLayer() || !createLayerMenu() ||
      !createLayerBeasts()) {
    return false;
  }
  // Added from back to front, so the soul counter and the back button lie over the beasts.
  rootLayer_->addChild(backgroundLayer_.get());
  rootLayer_->addChild(beastsLayer_.get());
  rootLayer_->addChild(hudLayer_.get());
  rootLayer_->addChild(menuLayer_.get());
  addChild(rootLayer_.get());
  // If no beast of the first page is in use, selectedBeast gives null and the panel stays cleared.
  showInfoBeast(selectedBeast());
  showNotification();
  return true;
}

void BeastScene::onEnter() {
  View::onEnter();
  stage_.enter();
}

// Mirrors onEnter: the stage leaves first, while the base view is still entered.
void BeastScene::onExit() {
  stage_.exit();
  View::onExit();
}

bool BeastScene::createLayerBackground() {
  backgroundLayer_ = engine::Layer::create();
  if (!backgroundLayer_) {
    return false;
  }
  // The foreground goes in second and so covers the background, yet both stay behind the beasts,
  // which have a later layer.
  for (const char* frame : {"background_beast_scene.png", "foreground_beast_scene.png"}) {
    engine::Sprite* sprite = stage_.getNodes().createSprite(frame);
    if (sprite == nullptr) {
      return false;
    }
    sprite->setPosition(stage_.getVisibleSize().width * 0.5f,
                        stage_.getVisibleSize().height * 0.5f);
    backgroundLayer_->addChild(sprite);
  }
  return true;
}

bool BeastScene::createHUDLayer() {
  // setUp has already turned away a null user. The counter's own events leave through fire like
  // those of the scene.
  hudLayer_ = SoulCounter::create(stage_.getNodes(), stage_.getModel()->getUser(),
                                  [this](int32_t code) { fire(code); });
  return static_cast<bool>(hudLayer_);
}

bool BeastScene::createLayerMenu() {
  menuLayer_ = BackButtonLayer::create(
      stage_.getNodes(), [this](engine::RefCounted* sender) { backCallback(sender); });
  return static_cast<bool>(menuLayer_);
}

// Makes one icon for each Wings beast and keeps them in list order in iconButtons_, where
// refreshItemBeasts matches icon i with beast i of another page. The count is fixed here, so no
// page shows more beasts than this first list has.
engine::Layer* BeastScene::createLayerItemBeast() {
  engine::Layer* row = engine::Layer::create();
  beastItemMenu_ = engine::Menu::create();
  if (row == nullptr || !beastItemMenu_) {
    return nullptr;
  }
  row->setContentSize(kRowSize);
  beastItemMenu_->setPosition(0.0f, 0.0f);
  engine::RefPtr<engine::RefList<Beast>> beasts = stage_.getModel()->findBeasts(PlayerType::Wings);
  // A null list is no failure: it gives an empty row.
  for (size_t i = 0; beasts && i < beasts->size(); ++i) {
    Beast* beast = beasts->at(i);
    engine::Sprite* shadow = stage_.getNodes().createSprite("beast_shadow.png");
    engine::MenuItemImage* icon = stage_.getNodes().createButton(
        "beast_icon_lock.png", "beast_icon_lock_selected.png",
        [this](engine::RefCounted* sender) { selectItemCallback(sender); });
    if (shadow == nullptr || icon == nullptr) {
      return nullptr;
    }
    const float width = shadow->getContentSize().width;
    // The shadow's width sets the spacing. At 144 wide the centres are 72, 216, 360 and so on, and
    // five of them fill the row's 720.
    shadow->setPosition(width * 0.5f + static_cast<float>(i) * width, kRowSize.height * 0.5f);
    row->addChild(shadow);
    icon->setPosition(shadow->getPosition());
    // This is the link from an icon to its beast; selectedBeast and the tap handler read it back.
    icon->setUserObject(beast);
    setIconPictures(icon, beast);
    // The result is ignored on purpose: an icon works without a badge, and showNotification skips
    // one that is missing.
    createNewBadge(icon);
    beastItemMenu_->addChild(icon);
    iconButtons_.emplace_back(icon);
    // Remembered here so that setUp can open the panel on the beast in use.
    if (beast->getState() == BeastState::Selected) {
      setSelectedMenuItem(icon);
    }
  }
  row->addChild(beastItemMenu_.get());
  return row;
}

engine::Sprite* BeastScene::createNewBadge(engine::MenuItemImage* icon) {
  engine::Sprite* badge = stage_.getNodes().createSprite("icon_new_01.png");
  if (badge == nullptr) {
    return nullptr;
  }
  badge->setName(kNewBadgeName);
  // Hidden until showNotification finds an unlocked beast that is not yet claimed.
  badge->setVisible(false);
  const engine::SizeF button = icon->getContentSize();
  const engine::SizeF size = badge->getContentSize();
  // Flush with the icon's top right corner: on a button of 140 by 138, a badge of 40 by 20 is
  // centred at (120, 128).
  badge->setPosition(button.width - size.width * 0.5f, button.height - size.height * 0.5f);
  icon->addChild(badge, 1);
  if (engine::Action* blink = blinkBetween(badge, "icon_new_01.png", "icon_new_02.png")) {
    badge->runAction(blink);
  }
  return badge;
}

void BeastScene::setIconPictures(engine::MenuItemImage* icon, Beast* beast) {
  std::string normal = "beast_icon_lock.png";
  std::string selected = "beast_icon_lock_selected.png";
  // The beast in use gets the same picture for both states, so pressing it changes nothing. Every
  // other state except Locked uses the beast's normal and selected icons, and Locked keeps the two
  // lock pictures.
  if (beast->getState() == BeastState::Selected) {
    normal = selected = beast->getIconSelecting();
  } else if (beast->getState() != BeastState::Locked) {
    normal = beast->getIconNormal();
    selected = beast->getIconSelected();
  }
  icon->setNormalImage(stage_.getNodes().createSprite(normal));
  icon->setSelectedImage(stage_.getNodes().createSprite(selected));
}

bool BeastScene::createLayerBeasts() {
  beastsLayer_ = engine::Layer::create();
  // The row is null whenever beastsLayer_ is, so the test of row below covers both.
  engine::Layer* row = beastsLayer_ ? createLayerItemBeast() : nullptr;
  symbol01_ = stage_.getNodes().createSprite("beast_symble_01.png");
  symbol02_ = stage_.getNodes().createSprite("beast_symble_02.png");
  const std::string prefix = stage_.getModel()->getFolderPrefix();
  symbolAnimation_ = engine::SkeletonNode::createWithFile(prefix + "datas_ani/data_71.json",
                                                          prefix + "datas_ani/data_71.atlas");
  if (row == nullptr || !symbol01_ || !symbol02_ || !symbolAnimation_ || !createActionMenu() ||
      !createLabels()) {
    return false;
  }
  // Needs the arrows from createActionMenu and the page label from createLabels, both made in the
  // condition above.
  updateArrows();
  symbolAnimation_->setAnimation(1, "animation-01", true);
  // The beast shown stands between the symbol and the texts and buttons.
  beastsLayer_->addChild(symbol01_.get(), kSymbolZ);
  beastsLayer_->addChild(symbol02_.get(), kSymbolZ);
  beastsLayer_->addChild(symbolAnimation_.get(), kSymbolZ);
  beastsLayer_->addChild(row);
  beastsLayer_->addChild(actionMenu_.get());
  for (engine::Label* label :
       {bonusLeftLabel_.get(), bonusRightLabel_.get(), requirementTitleLabel_.get(),
        requirementLabel_.get(), nameLabel_.get(), pageLabel_.get()}) {
    beastsLayer_->addChild(label);
  }
  // The position is the row's lower left corner. On a view of 1280 by 720 it is (280, 468).
  row->setPosition(stage_.getVisibleSize().width * 0.5f - kRowSize.width * 0.5f,
                   stage_.getVisibleSize().height * 0.5f + kRowSize.height - 30.0f);
  // Between the arrows, over the row they turn.
  pageLabel_->setPosition(stage_.getVisibleSize().width * 0.5f,
                          row->getPositionY() + kRowSize.height + kPageLabelRise);
  placeActionsAndLabels();
  // Level with the middle of the row and 50 beyond its ends: for a row at (280, 468) the arrows
  // stand at x 230 and x 1050, at height 537.
  const float arrowY = row->getPositionY() + kRowSize.height * 0.5f;
  leftArrow_->setPosition(row->getPositionX() - 50.0f, arrowY);
  rightArrow_->setPosition(row->getPositionX() + kRowSize.width + 50.0f, arrowY);
  // symbol02_ lies exactly on symbol01_, so its fading shows as a pulse of 2.5 seconds a round.
  symbol02_->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::FadeOut::create(1.0f), engine::FadeIn::create(1.5f)})));
  return true;
}

void BeastScene::placeActionsAndLabels() {
  const float w = stage_.getVisibleSize().width;
  const float h = stage_.getVisibleSize().height;
  // Both buttons share one spot at the bottom edge, so the panel must show no more than one of
  // them at a time.
  for (engine::MenuItemImage* button : {selectButton_.get(), buyButton_.get()}) {
    button->setPosition(w * 0.5f, button->getContentSize().height * 0.5f);
  }
  const engine::SizeF select = selectButton_->getContentSize();
  // Reads the select button's position, so the buttons have to be placed first. A button 80 high
  // and a symbol 100 high give 40 + 40 + 50 - 10 = 120, which lets the symbol overlap the button
  // by 10.
  const float symbolY = selectButton_->getPositionY() + select.height * 0.5f +
                        symbol01_->getContentSize().height * 0.5f - 10.0f;
  symbol01_->setPosition(w * 0.5f, symbolY);
  symbol02_->setPosition(w * 0.5f, symbolY);
  symbolAnimation_->setPosition(w * 0.5f + 20.0f, symbolY - 20.0f);
  // With the anchors set in createLabels the two blocks grow towards each other from the ends of a
  // span 320 wide.
  bonusLeftLabel_->setPosition(w * 0.5f - 160.0f, h * 0.5f + 40.0f);
  bonusRightLabel_->setPosition(w * 0.5f + 160.0f, h * 0.5f + 40.0f);
  nameLabel_->setPosition(w * 0.5f, h * 0.5f + 86.0f);
  // The requirement shares this area with the bonus lines; showInfoBeast shows one or the other,
  // depending on whether the beast is locked.
  requirementTitleLabel_->setPosition(w * 0.5f, h * 0.5f + 54.0f);
  requirementLabel_->setPosition(w * 0.5f, requirementTitleLabel_->getPositionY() - 26.0f);
}

bool BeastScene::createActionMenu() {
  // Kept as members because the price changes with the beast shown. There are two, one for each
  // picture of the buy button, and both must get the same text.
  priceLabelNormal_ = stage_.getNodes().createLabel("", kButtonFontSize);
  priceLabelSelected_ = stage_.getNodes().createLabel("", kButtonFontSize);
  selectButton_ = engine::MenuItemImage::create(
      labelledPicture(stage_.getNodes(), "button_beast_scene_normal.png",
                      stage_.getNodes().createLabel("Select", kButtonFontSize)),
      labelledPicture(stage_.getNodes(), "button_beast_scene_selected.png",
                      stage_.getNodes().createLabel("Select", kButtonFontSize)),
      nullptr, [this](engine::RefCounted* sender) { selectCallback(sender); });
  buyButton_ = engine::MenuItemImage::create(
      labelledPicture(stage_.getNodes(), "button_beast_scene_normal.png", priceLabelNormal_.get()),
      labelledPicture(stage_.getNodes(), "button_beast_scene_selected.png",
                      priceLabelSelected_.get()),
      nullptr, [this](engine::RefCounted* sender) { buyCallback(sender); });
  // The tag tells changeLayerBeastsCallback which way to turn, and the fourth picture is for an
  // arrow that updateArrows has disabled.
  auto arrow = [this](int tag) {
    engine::MenuItemImage* button = stage_.getNodes().createButton(
        "button_arrow_normal.png", "button_arrow_selected.png",
        [this](engine::RefCounted* sender) { changeLayerBeastsCallback(sender); },
        "button_arrow_disable.png");
    if (button != nullptr) {
      button->setTag(tag);
    }
    return button;
  };
  leftArrow_ = arrow(kLeftArrowTag);
  rightArrow_ = arrow(kRightArrowTag);
  if (!priceLabelNormal_ || !priceLabelSelected_ || !selectButton_ || !buyButton_ || !leftArrow_ ||
      !rightArrow_) {
    return false;
  }
  // Both arrows use the same pictures; the right one is mirrored.
  rightArrow_->setScaleX(-1.0f);
  actionMenu_ = engine::Menu::create(buyButton_.get(), selectButton_.get(), leftArrow_.get(),
                                     rightArrow_.get());
  if (!actionMenu_) {
    return false;
  }
  actionMenu_->setPosition(0.0f, 0.0f);
  return true;
}

bool BeastScene::createLabels() {
  NodeFactory& nodes = stage_.getNodes();
  bonusLeftLabel_ = nodes.createLabel("", kInfoFontSize, engine::TextHAlignment::Left);
  bonusRightLabel_ = nodes.createLabel("", kInfoFontSize, engine::TextHAlignment::Right);
  requirementTitleLabel_ = nodes.createLabel("", kInfoFontSize);
  requirementLabel_ = nodes.createLabel("", kInfoFontSize);
  nameLabel_ = nodes.createLabel("", kNameFontSize);
  pageLabel_ = nodes.createLabel("", kInfoFontSize);
  if (!bonusLeftLabel_ || !bonusRightLabel_ || !requirementTitleLabel_ || !requirementLabel_ ||
      !nameLabel_ || !pageLabel_) {
    return false;
  }
  bonusLeftLabel_->setAnchorPoint(engine::PointF(0.0f, 0.5f));
  bonusRightLabel_->setAnchorPoint(engine::PointF(1.0f, 0.5f));
  requirementLabel_->setTextColor(kRequirementColor);
  return true;
}

// What the player does leaves the scene here as an event, with the beast attached where one is
// concerned.
void BeastScene::fire(int32_t code, engine::RefCounted* data) {
  fireEvent(GameEvent::create(code, data));
}
