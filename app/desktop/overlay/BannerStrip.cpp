/*
 * Builds a strip as wide as the visible screen from coloured layers and labels, then registers a
 * listener that claims real touches on it. The strip is put together once in setUp; afterwards
 * only the touch test runs. A label that cannot be made is left out and the set-up still succeeds.
 */
#include "desktop/overlay/BannerStrip.h"

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scene/OverlayStyle.h"

namespace {

const engine::ColorRGBA kStrip(16, 70, 96, 255);
const engine::ColorRGBA kTag(250, 190, 70, 255);

}  // namespace

bool BannerStrip::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  engine::Director* director = engine::Director::getInstance();
  const engine::SizeF visible = director->getVisibleSize();
  setContentSize(engine::SizeF(visible.width, kHeight));
  addChild(engine::LayerColor::create(OverlayStyle::kCardEdge, visible.width, 2.0f));
  engine::LayerColor* strip = engine::LayerColor::create(kStrip, visible.width, kHeight - 2.0f);
  addChild(strip);
  engine::LayerColor* tag = engine::LayerColor::create(kTag, 44.0f, 26.0f);
  // With a height of 64 the tag spans 30 to 56, so the label at 64 - 21 = 43 sits in its middle.
  tag->setPosition(10.0f, kHeight - 34.0f);
  addChild(tag);
  if (engine::Label* ad = engine::Label::createWithTTF("Ad", OverlayStyle::kFont, 18.0f)) {
    ad->setTextColor(engine::ColorRGBA(30, 30, 30));
    ad->setPosition(32.0f, kHeight - 21.0f);
    addChild(ad);
  }
  if (engine::Label* text = engine::Label::createWithTTF(
          "KOVA-RUNNING  -  Outrun the tsunami! Swipe, transform, collect souls.",
          OverlayStyle::kFont, 26.0f)) {
    text->setTextColor(OverlayStyle::kText);
    text->setPosition(visible.width * 0.5f, kHeight * 0.5f);
    addChild(text);
  }

  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch* touch) {
    // The bounding box is in the parent's space, so the touch is converted to that space first.
    // Synthetic touches are never claimed.
    return !touch->isSynthetic() &&
           getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
  };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
  return true;
}
