/*
 * Blends a slot's tint between two neighbouring keys, all four channels by the same percent, and
 * overwrites the slot's colour with the result.
 */
#include "engine/spine/ColorTimeline.h"

#include <cmath>

#include "engine/spine/Skeleton.h"

namespace engine::spine {

namespace {

uint8_t mixChannel(uint8_t from, uint8_t to, float percent) {
  const float value = static_cast<float>(from) + (static_cast<float>(to) - from) * percent;
  // A Bezier curve can overshoot 1, so the value is clamped before it is narrowed to a byte, where
  // it would wrap: from 200 to 250 at 1.2 gives 260, stored as 255 rather than 4.
  return static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value))));
}

}  // namespace

void ColorTimeline::addFrame(float time, const ColorRGBA& color, const Curve& curve) {
  frames_.push_back(Frame{time, color});
  addCurve(curve);
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
  const int frame = findFrame(frames_, time);
  if (frame < 0) {
    return;
  }
  const Frame& from = frames_[static_cast<size_t>(frame)];
  ColorRGBA color = from.color;
  // From the last key on there is nothing to blend towards, so its colour stays as keyed.
  if (static_cast<size_t>(frame) + 1 < frames_.size()) {
    const Frame& to = frames_[static_cast<size_t>(frame) + 1];
    const float percent = percentBetween(frame, from.time, to.time, time);
    color = ColorRGBA(mixChannel(from.color.r, to.color.r, percent),
                      mixChannel(from.color.g, to.color.g, percent),
                      mixChannel(from.color.b, to.color.b, percent),
                      mixChannel(from.color.a, to.color.a, percent));
  }
  skeleton.getSlots()[static_cast<size_t>(slot_)].setColor(color);
}

}  // namespace engine::spine
