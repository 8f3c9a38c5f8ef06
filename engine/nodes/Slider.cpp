/*
 * Joins three sprites into a slider and keeps its value, limits and picture in step. A touch
 * becomes a value in valueForTouch and goes through setValue, the same path that callers use,
 * which clamps, lays out and then reports. The limit setters end in clampLimits instead, which
 * clamps and lays out without reporting. Both paths reach layout, which uses the three sprites, so
 * setUp must have succeeded before a value or limit is set.
 */
#include "engine/nodes/Slider.h"

#include <algorithm>

#include "engine/input/ListenerRegistry.h"
#include "engine/nodes/NodeServices.h"
#include "engine/nodes/SpriteLookup.h"

namespace engine {

Slider* Slider::create(const std::string& trackName, const std::string& progressName,
                       const std::string& thumbName) {
  Sprite* track = spriteFromName(trackName);
  Sprite* progress = spriteFromName(progressName);
  Sprite* thumb = spriteFromName(thumbName);
  if (track == nullptr || progress == nullptr || thumb == nullptr) {
    return nullptr;
  }
  return create(track, progress, thumb);
}

bool Slider::setUp(Sprite* track, Sprite* progress, Sprite* thumb) {
  if (track == nullptr || progress == nullptr || thumb == nullptr || !Node::setUp()) {
    return false;
  }
  track_ = track;
  progress_ = progress;
  thumb_ = thumb;
  setAnchorPoint(PointF(0.5f, 0.5f));
  setContentSize(track->getContentSize());
  track->setAnchorPoint(PointF(0.5f, 0.5f));
  // Anchored at its left edge, so that the horizontal scale set in layout makes it grow rightwards
  // from the track's start.
  progress->setAnchorPoint(PointF(0.0f, 0.5f));
  thumb->setAnchorPoint(PointF(0.5f, 0.5f));
  addChild(track);
  addChild(progress);
  addChild(thumb);
  listener_ = EventListenerTouchOneByOne::create();
  listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
  NodeServices::get().getListenerRegistry().addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                   this);
  layout();
  return true;
}

void Slider::setValue(float value) {
  // std::clamp needs its low bound not to exceed its high one; the setters keep each pair of
  // limits in order for this.
  value_ = std::clamp(value, getMinimumAllowedValue(), getMaximumAllowedValue());
  layout();
  if (callback_) {
    // The callback may drop the last other reference to this slider or replace callback_, so both
    // the slider and the running function are held until it returns.
    RefPtr<Slider> keep(this);
    ValueChangedCallback callback = callback_;
    callback(this);
  }
}

void Slider::setMinimumValue(float value) {
  minimumValue_ = value;
  // The newer limit wins and pushes the other along: a minimum of 5 set on the range 0 to 1 gives
  // 5 to 5.
  maximumValue_ = std::max(maximumValue_, value);
  clampLimits();
}

void Slider::setMaximumValue(float value) {
  maximumValue_ = value;
  minimumValue_ = std::min(minimumValue_, value);
  clampLimits();
}

void Slider::setMinimumAllowedValue(float value) {
  minimumAllowedValue_ = value;
  maximumAllowedValue_ = std::max(maximumAllowedValue_, value);
  clampLimits();
}

void Slider::setMaximumAllowedValue(float value) {
  maximumAllowedValue_ = value;
  minimumAllowedValue_ = std::min(minimumAllowedValue_, value);
  clampLimits();
}

float Slider::getMinimumAllowedValue() const {
  // The stored value stays as asked: an allowed minimum of 20 acts as 10 in the range 0 to 10, and
  // as 20 once the maximum is raised to 30.
  return std::clamp(minimumAllowedValue_, minimumValue_, maximumValue_);
}

float Slider::getMaximumAllowedValue() const {
  return std::clamp(maximumAllowedValue_, minimumValue_, maximumValue_);
}

void Slider::clampLimits() {
  value_ = std::clamp(value_, getMinimumAllowedValue(), getMaximumAllowedValue());
  layout();
}

void Slider::layout() {
  const SizeF size = getContentSize();
  const float range = maximumValue_ - minimumValue_;
  // An empty range puts the thumb at the left end instead of dividing by zero.
  const float fraction = range > 0.0f ? (value_ - minimumValue_) / range : 0.0f;
  track_->setPosition(size.width * 0.5f, size.height * 0.5f);
  progress_->setPosition(0.0f, size.height * 0.5f);
  const float progressWidth = progress_->getContentSize().width;
  // The scale is relative to the picture's own width: at fraction 0.25 on a track 200 wide, a
  // picture 100 wide is scaled to 0.5 and covers 50.
  progress_->setScaleX(progressWidth > 0.0f ? size.width * fraction / progressWidth : 0.0f);
  thumb_->setPosition(size.width * fraction, size.height * 0.5f);
}

float Slider::valueForTouch(const Touch& touch) const {
  const float width = getContentSize().width;
  const float x = convertToNodeSpace(touch.getLocation()).x;
  const float fraction = width > 0.0f ? std::clamp(x / width, 0.0f, 1.0f) : 0.0f;
  return minimumValue_ + fraction * (maximumValue_ - minimumValue_);
}

bool Slider::onTouchBegan(Touch* touch) {
  if (!enabled_ || touch->isSynthetic()) {
    return false;
  }
  const PointF local = convertToNodeSpace(touch->getLocation());
  const SizeF size = getContentSize();
  // The thumb may stand out of the track; it is part of the control.
  const float reach = std::max(0.0f, (thumb_->getContentSize().height - size.height) * 0.5f);
  // A thumb 40 high on a track 20 high gives a reach of 10, so touches from -10 to 30 count.
  if (!RectF(0.0f, -reach, size.width, size.height + 2.0f * reach).containsPoint(local)) {
    return false;
  }
  setValue(valueForTouch(*touch));
  return true;
}

void Slider::onTouchMoved(Touch* touch) {
  if (enabled_) {
    setValue(valueForTouch(*touch));
  }
}

}  // namespace engine
