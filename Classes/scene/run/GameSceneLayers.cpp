/*
 * Builds the scene's layers and the nodes on them, and stores the pointers in nodes_, where the
 * event handlers and button callbacks find them. Much of it is created hidden, with its blinking
 * already running, so that showing it later takes just a change of visibility. The item auras are
 * made here from the item table and looked up by type through auraOf. Order matters in places:
 * itemStatusLayer must exist before createMenuLayer, and the HUD layer before its gift menu. The
 * shared fade and pulse actions are also defined here.
 */
#include "data/ItemTable.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "model/MainModel.h"
#include "scene/run/GameScene.h"
#include "scene/run/PassThroughAura.h"

namespace {

// How far the gift stands in from the bar's right end, clear of its rim.
constexpr float kGiftInset = 22.0f;
// The status bar's own dark brown.
const engine::ColorRGBA kChangeRim(62, 39, 35, 255);

// The gift pictures are files of their own, not frames of a sheet.
engine::SpriteFrame* giftFrame(const std::string& file) {
  engine::Texture* texture = engine::Director::getInstance()->getTextureCache().addImage(file);
  // Null when the picture cannot be loaded; the gift's animation steps check for that.
  return texture != nullptr ? engine::SpriteFrame::createWithTexture(texture) : nullptr;
}

}  // namespace

// Never ends by itself, so it cannot be a step inside a sequence. It has to be stopped by tag, as
// the item icon's blink is, or go with its node.
engine::Action* GameScene::fadeLoop(float outSeconds, float inSeconds) {
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::FadeOut::create(outSeconds), engine::FadeIn::create(inSeconds)}));
}

// Ends at scale 1 whatever the node's scale was before. Being finite, it can be chained or run
// beside other actions: pulse(1.2f, 0.2f, 0.2f) takes 0.4 seconds.
engine::FiniteTimeAction* GameScene::pulse(float peak, float upSeconds, float downSeconds) {
  return engine::Sequence::create(
      {engine::ScaleTo::create(upSeconds, peak), engine::ScaleTo::create(downSeconds, 1.0f)});
}

void GameScene::createBackgroundLayer() {
  nodes_.backgroundLayer = engine::Layer::create();
  nodes_.background = engine::Sprite::create();
  nodes_.background->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  nodes_.backgroundLayer->addChild(nodes_.background);
}

void GameScene::createForegroundLayer() {
  nodes_.foregroundLayer = engine::Layer::create();
  nodes_.foregroundA = engine::Sprite::create();
  nodes_.foregroundA->setAnchorPoint(engine::PointF(0.0f, 0.0f));
  nodes_.foregroundB = engine::Sprite::create();
  nodes_.foregroundB->setAnchorPoint(engine::PointF(0.0f, 0.0f));
  // The second picture hangs on the first, so moving foregroundA carries both, and foregroundB's
  // position is measured from foregroundA's lower left corner.
  nodes_.foregroundA->addChild(nodes_.foregroundB);
  nodes_.foregroundLayer->addChild(nodes_.foregroundA);
}

void GameScene::createPlayerLayer() {
  nodes_.playerLayer = engine::Layer::create();
  if (DataModel::BeastList* beasts = model_->getBeastList()) {
    for (const auto& beast : *beasts) {
      const int type = beast->getType();
      // The range tests come before the array access, as type - 1 is the index and other types
      // would fall outside. The first selected beast of a form keeps the slot; a later one of the
      // same type is passed over.
      if (beast->getState() == BeastState::Selected && type >= PlayerType::Wings &&
          type <= PlayerType::Tiny && nodes_.beasts[type - 1] == nullptr) {
        nodes_.beasts[type - 1] = skeleton(beast->getBeastAtlas());
      }
    }
  }
  for (engine::SkeletonNode*& beast : nodes_.beasts) {
    if (beast == nullptr) {
      engine::logWarning("GameScene: no selected beast for a form");
      beast = engine::SkeletonNode::createWithData(nullptr);
    }
    beast->setAnimation(1, "animation-01", true);
    beast->setVisible(false);
    nodes_.playerLayer->addChild(beast);
  }
}

void GameScene::createTsunamiLayer() {
  nodes_.tsunamiLayer = engine::Layer::create();
  nodes_.tsunami = skeleton("datas_ani/data_590.atlas");
  nodes_.warningIcon = picture("icon_warning_01.png");
  const engine::SizeF icon = nodes_.warningIcon->getContentSize();
  // Leaves 30 units between the screen's left side and the icon: one 80 wide is centred at 70 and
  // starts at 30.
  nodes_.warningIcon->setPosition(icon.width * 0.5f + 30.0f, visible_.height * 0.5f);
  nodes_.warningIcon->setVisible(false);
  nodes_.warningFlash = picture("icon_warning_02.png");
  // Centred in the icon's own coordinates, since the flash is its child. It moves with the icon
  // and is not drawn while the icon is hidden.
  nodes_.warningFlash->setPosition(icon.width / 2.0f, icon.height / 2.0f);
  nodes_.warningFlash->setVisible(false);
  nodes_.warningFlash->runAction(fadeLoop(0.5f, 0.5f));
  nodes_.warningIcon->addChild(nodes_.warningFlash);
  nodes_.tsunamiLayer->addChild(nodes_.warningIcon);
  nodes_.tsunamiLayer->addChild(nodes_.tsunami);
}

void GameScene::createEffectLayer() {
  nodes_.effectLayer = engine::Layer::create();
  nodes_.transformEffect = skeleton("datas_ani/data_407.atlas");
  nodes_.dieEffect = skeleton("datas_ani/data_400.atlas");
  nodes_.effectLayer->addChild(nodes_.transformEffect);
  nodes_.effectLayer->addChild(nodes_.dieEffect);
  for (const ItemDefinition& item : ItemTable::all()) {
    // No skeleton means no aura, and auraOf gives null for that type.
    if (item.effectSkeleton == nullptr) {
      continue;
    }
    engine::SkeletonNode* node = skeleton(item.effectSkeleton);
    // Pass-through items get their own subclass, but both kinds are held as ItemAura, so
    // processItemEvent treats them alike.
    std::unique_ptr<ItemAura> aura =
        item.effect == ItemEffectKind::PassThrough
            ? std::make_unique<PassThroughAura>(node, item.onCue, item.offCue)
            : std::make_unique<ItemAura>(node, item.onCue, item.offCue);
    nodes_.effectLayer->addChild(node);
    // auras_ becomes the owner. The pointers auraOf hands out are borrowed and last only as long
    // as the entry does.
    auras_.push_back({item.type, std::move(aura)});
  }
  // Has to follow the loop, since auraOf searches the entries the loop adds. Either pointer stays
  // null if the table has no aura for that type.
  ItemAura* protect = auraOf(ItemType::Protect);
  ItemAura* invisible = auraOf(ItemType::Invisible);
  nodes_.protectEffect = protect != nullptr ? protect->getNode() : nullptr;
  nodes_.invisibleEffect = invisible != nullptr ? invisible->getNode() : nullptr;
  nodes_.itemEffect = skeleton("datas_ani/data_402.atlas");
  nodes_.effectLayer->addChild(nodes_.itemEffect);
}

ItemAura* GameScene::auraOf(int type) const {
  for (const ItemAuraEntry& entry : auras_) {
    if (entry.type == type) {
      return entry.aura.get();
    }
  }
  return nullptr;
}

void GameScene::createMenuLayer() {
  nodes_.menuLayer = engine::Layer::create();
  nodes_.pauseButton =
      button("button_pause.png", "button_pause_selected.png", "", &GameScene::pauseCallback);
  const engine::SizeF size = nodes_.pauseButton->getContentSize();
  // Ten units clear of the left and top edges: on a screen 640 high, a button 80 by 80 is centred
  // at (50, 590). The pause and back buttons share this spot, and the back button starts hidden.
  const engine::PointF place(size.width * 0.5f + 10.0f,
                             visible_.height - size.height * 0.5f - 10.0f);
  nodes_.pauseButton->setPosition(place);
  nodes_.backButton =
      button("button_back_normal.png", "button_back_selected.png", "", &GameScene::backCallback);
  nodes_.backButton->setPosition(place);
  nodes_.backButton->setVisible(false);
  engine::Menu* menu = engine::Menu::create(static_cast<engine::MenuItem*>(nodes_.pauseButton),
                                            static_cast<engine::MenuItem*>(nodes_.backButton));
  menu->setPosition(0.0f, 0.0f);
  nodes_.menuLayer->addChild(menu);
  // The row starts 10 units after the pause button, whose right edge is at its width plus 10: for
  // a button 80 wide, at 100.
  statusRow_.setUp(nodes_.itemStatusLayer, size.width + 20.0f, place.y);
}

void GameScene::createHUDLayer() {
  nodes_.hudLayer = engine::Layer::create();
  nodes_.statusBar = picture("background_status.png");
  const engine::SizeF bar = nodes_.statusBar->getContentSize();
  nodes_.hudLayer->setContentSize(bar);
  nodes_.statusBar->setPosition(bar.width / 2.0f, bar.height / 2.0f);
  nodes_.hudLayer->addChild(nodes_.statusBar);
  // The layer starts with its left edge at the right side of the screen, so the bar is out of view
  // until something moves it in.
  nodes_.hudLayer->setPosition(visible_.width, visible_.height - bar.height);

  nodes_.soulIcon = picture("icon_soul.png");
  const engine::PointF icon(bar.width - nodes_.soulIcon->getContentSize().width * 0.5f,
                            bar.height * 0.5f + 6.0f);
  nodes_.soulIcon->setPosition(icon);
  nodes_.soulLabel = factory_.createLabel("0", 38.0f, engine::TextHAlignment::Right);
  nodes_.soulLabel->setPosition(icon.x - nodes_.soulLabel->getContentSize().width * 0.5f + 110.0f,
                                icon.y);
  nodes_.distanceLabel = factory_.createLabel("0 m", 38.0f, engine::TextHAlignment::Right);
  // Subtracting half the width fixes the right edge 120 units past the bar's end, whatever the
  // width of the text.
  nodes_.distanceLabel->setPosition(
      bar.width - nodes_.distanceLabel->getContentSize().width * 0.5f + 120.0f, icon.y);
  nodes_.changeLabel = factory_.createLabel("", 32.0f, engine::TextHAlignment::Right);
  nodes_.changeLabel->setColor(engine::ColorRGBA(166, 166, 166, 255));
  // The change floats below the bar, over whatever sky or cave the map shows: a dark rim keeps
  // the grey readable on light and dark backdrops alike.
  nodes_.changeLabel->enableOutline(kChangeRim, 3.0f);
  nodes_.changeLabel->setVisible(false);
  const engine::PointF soul = nodes_.soulLabel->getPosition();
  // The same right alignment as in showSoulChange, which works it out again once the label has a
  // text and so a width.
  nodes_.changeLabel->setPosition(soul.x + nodes_.soulLabel->getContentSize().width * 0.5f -
                                      nodes_.changeLabel->getContentSize().width * 0.5f,
                                  soul.y - 50.0f);
  // The casts give the list a single element type, which the loop needs to deduce it. All four
  // become children of the bar, so their positions are measured from its corner.
  for (engine::Node* child :
       {static_cast<engine::Node*>(nodes_.soulIcon), static_cast<engine::Node*>(nodes_.soulLabel),
        static_cast<engine::Node*>(nodes_.distanceLabel),
        static_cast<engine::Node*>(nodes_.changeLabel)}) {
    nodes_.statusBar->addChild(child);
  }
  createGiftMenu(bar);
}

void GameScene::createGiftMenu(const engine::SizeF& bar) {
  const std::string first = model_->getFolderPrefix() + "gift-1.png";
  const std::string second = model_->getFolderPrefix() + "gift-2.png";
  engine::Sprite* gift = engine::Sprite::create(first);
  if (gift == nullptr) {
    // An empty sprite stands in for a missing picture, so the menu item and the animation below
    // still have a node to work on.
    gift = engine::Sprite::create();
  }
  engine::RefPtr<engine::SpriteFrame> frames[2] = {giftFrame(first), giftFrame(second)};
  // Each step holds its own reference to its frame, which keeps the frame alive for as long as the
  // repeating action exists. A frame that failed to load leaves the current picture in place.
  auto show = [gift](engine::SpriteFrame* frame) {
    return engine::CallFunc::create([gift, frame = engine::RefPtr<engine::SpriteFrame>(frame)] {
      if (frame) {
        gift->setSpriteFrame(frame.get());
      }
    });
  };
  // Each picture shows for 0.4 seconds, so the gift repeats every 0.8 seconds.
  gift->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(0.4f), show(frames[0].get()),
                                engine::DelayTime::create(0.4f), show(frames[1].get())})));
  engine::MenuItemImage* item = engine::MenuItemImage::create(
      gift, nullptr, nullptr, [this](engine::RefCounted* sender) { giftCallback(sender); });
  const engine::SizeF size = item->getContentSize();
  // Inside the bar's right end, where the distance shows in a run: the bar is at the top of
  // the screen, so a gift standing out of it would be cut off, and one over its end would hide
  // the souls beside it.
  item->setPosition(bar.width - size.width * 0.5f - kGiftInset, bar.height * 0.5f);
  nodes_.giftMenu = engine::Menu::create(static_cast<engine::MenuItem*>(item));
  nodes_.giftMenu->setPosition(0.0f, 0.0f);
  // Offered from the start only if an ad is ready; AdLoadFailed hides it again.
  nodes_.giftMenu->setVisible(model_->getIsAdReady());
  nodes_.hudLayer->addChild(nodes_.giftMenu);
}

void GameScene::createMessageLabel() {
  engine::Label* message = factory_.createLabel("", 48.0f, engine::TextHAlignment::Center);
  message->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  // The high order draws the message over children of the scene with a lower one, popups included.
  // The refusal note gets the same order and, added later, lies above the message.
  addChild(message, 99999);
  setMessageLabel(message);
  nodes_.refusalNote = RefusalNote::create();
  addChild(nodes_.refusalNote, 99999);
}

void GameScene::createBannerAndResumeEffect() {
  nodes_.resumeEffect = skeleton("datas_ani/data_406.atlas");
  nodes_.resumeEffect->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  nodes_.resumeEffect->setVisible(false);
  nodes_.milestoneBanner = picture("new_map.png");
  nodes_.milestoneBanner->setPosition(visible_.width * 0.5f, visible_.height * 0.5f + 100.0f);
  nodes_.milestoneBanner->setVisible(false);
  // Runs from the start although the banner is hidden: half a second out and one second in, so 1.5
  // seconds a cycle. Whoever shows the banner may catch it at any point of the fade.
  nodes_.milestoneBanner->runAction(fadeLoop(0.5f, 1.0f));
}
