/*
 * Keeps the title, frame size and design size, and derives scale and visible area from them on
 * each call, so a changed frame size takes effect at once.
 */
#include "engine/core/Display.h"

namespace engine {

namespace {

ContextAttributes& attributesStore() {
  static ContextAttributes attributes;
  return attributes;
}

}  // namespace

bool Display::setUp(const std::string& title, const SizeF& frameSize) {
  if (frameSize.width <= 0.0f || frameSize.height <= 0.0f) {
    return false;
  }
  title_ = title;
  frameSize_ = frameSize;
  return true;
}

void Display::setContextAttributes(const ContextAttributes& attributes) {
  attributesStore() = attributes;
}

const ContextAttributes& Display::getContextAttributes() {
  return attributesStore();
}

void Display::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  designSize_ = SizeF(width, height);
  // A height of zero or less falls back to None, which keeps getScale from dividing by it.
  policy_ = height > 0.0f ? policy : ResolutionPolicy::None;
}

float Display::getScale() const {
  if (policy_ == ResolutionPolicy::FixedHeight) {
    return frameSize_.height / designSize_.height;
  }
  return 1.0f;
}

SizeF Display::getVisibleSize() const {
  if (policy_ == ResolutionPolicy::FixedHeight) {
    // For a 1920x1080 frame and design height 720, the scale is 1.5 and the visible size 1280x720.
    return SizeF(frameSize_.width / getScale(), designSize_.height);
  }
  return frameSize_;
}

}  // namespace engine
