/*
 * Scales a picture by the smaller of the two width and height ratios, centres it, and maps window
 * points back by undoing that offset and scale.
 */
#include "engine/core/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(const SizeF& picture, const SizeF& window) : picture_(picture) {
  if (picture.width <= 0.0f || picture.height <= 0.0f || window.width <= 0.0f ||
      window.height <= 0.0f) {
    rect_ = RectF(0.0f, 0.0f, window.width, window.height);
    return;
  }
  // An 800x600 picture in a 1000x600 window gets min(1.25, 1) = 1, so it starts at x = 100.
  const float scale = std::min(window.width / picture.width, window.height / picture.height);
  const float width = picture.width * scale;
  const float height = picture.height * scale;
  rect_ = RectF((window.width - width) * 0.5f, (window.height - height) * 0.5f, width, height);
}

PointF Letterbox::toPicture(const PointF& windowPoint) const {
  // Guards the divisions below.
  if (rect_.size.width <= 0.0f || rect_.size.height <= 0.0f || picture_.width <= 0.0f) {
    return windowPoint;
  }
  return PointF((windowPoint.x - rect_.origin.x) * picture_.width / rect_.size.width,
                (windowPoint.y - rect_.origin.y) * picture_.height / rect_.size.height);
}

}  // namespace engine
