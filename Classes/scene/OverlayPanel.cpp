/*
 * Builds a modal card in the middle of a dimmed screen, with helpers that place texts and buttons
 * from the card's lower-left corner. One listener claims the touches, and another hands keys to
 * keyPressed until the panel is done. Ending goes through finish, which marks the panel done
 * before it tells the owner.
 */
#include "scene/OverlayPanel.h"

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scene/OverlayButton.h"
#include "scene/OverlayStyle.h"

namespace {

const engine::SizeF kButtonSize(220.0f, 64.0f);

}  // namespace

bool OverlayPanel::setUp(const engine::SizeF& cardSize, const std::string& title) {
  if (!Node::setUp()) {
    return false;
  }
  engine::Director* director = engine::Director::getInstance();
  const engine::SizeF visible = director->getVisibleSize();
  setContentSize(visible);
  addChild(engine::LayerColor::create(OverlayStyle::kDim));
  // A 600 by 400 card on a 960 by 640 screen has its corner at (180, 120). This must be set before
  // any addText or addButton, which place their nodes by it.
  card_ = engine::RectF((visible.width - cardSize.width) * 0.5f,
                        (visible.height - cardSize.height) * 0.5f, cardSize.width, cardSize.height);
  const float edge = OverlayStyle::kEdge;
  // The frame is larger than the card by the edge on every side and is added first, so the card
  // covers all but its rim.
  engine::LayerColor* frame = engine::LayerColor::create(
      OverlayStyle::kCardEdge, cardSize.width + 2.0f * edge, cardSize.height + 2.0f * edge);
  frame->setPosition(card_.origin.x - edge, card_.origin.y - edge);
  addChild(frame);
  engine::LayerColor* card =
      engine::LayerColor::create(OverlayStyle::kCard, cardSize.width, cardSize.height);
  card->setPosition(card_.origin);
  addChild(card);
  addText(title, cardSize.height - 50.0f, OverlayStyle::kTitleSize, OverlayStyle::kHighlight);

  menu_ = engine::Menu::create();
  addChild(menu_.get(), 1);

  blocker_ = engine::EventListenerTouchOneByOne::create();
  blocker_->setSwallowTouches(true);
  // Returning true claims the touch; swallowing then keeps it from the listeners that come after
  // this one.
  blocker_->onTouchBegan = [](engine::Touch*) { return true; };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(blocker_.get(), this);
  keys_ = engine::EventListenerKeyboard::create();
  keys_->onKeyPressed = [this](engine::KeyCode key) {
    // The owner may not have removed the panel yet when it is done, so late keys are dropped here.
    if (!done_) {
      keyPressed(key);
    }
  };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys_.get(), this);
  return true;
}

void OverlayPanel::keyPressed(engine::KeyCode) {}

engine::Node* OverlayPanel::addText(const std::string& text, float y, float size,
                                    const engine::ColorRGBA& colour) {
  // The text wraps 20 units short of either side of the card: at 560 on a card 600 wide.
  engine::Label* label = engine::Label::createWithTTF(text, OverlayStyle::kFont, size,
                                                      engine::SizeF(card_.size.width - 40.0f, 0.0f),
                                                      engine::TextHAlignment::Center);
  if (label == nullptr) {
    return nullptr;
  }
  label->setTextColor(colour);
  label->setPosition(card_.origin.x + card_.size.width * 0.5f, card_.origin.y + y);
  addChild(label, 1);
  return label;
}

engine::MenuItem* OverlayPanel::addButton(const std::string& text, float x, float y,
                                          engine::MenuItem::Callback callback) {
  OverlayButton* button = OverlayButton::create(text, kButtonSize, std::move(callback));
  button->setPosition(card_.origin.x + x, card_.origin.y + y);
  menu_->addChild(button);
  return button;
}

void OverlayPanel::finish() {
  if (done_) {
    return;
  }
  // Set before the callback runs, so that a finish called from inside it returns at once.
  done_ = true;
  if (finished_) {
    // The owner removes the panel; keep it alive until the call returns.
    engine::RefPtr<OverlayPanel> keep(this);
    // Run from a local, so that the owner may set another callback meanwhile without destroying
    // the one that is running.
    Finished finished = std::move(finished_);
    finished();
  }
}
