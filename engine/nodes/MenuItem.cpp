#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
  setAnchorPoint(PointF(0.5f, 0.5f));
}

bool MenuItem::setUp() {
  return setUp(nullptr);
}

bool MenuItem::setUp(Callback callback) {
  if (!Node::setUp()) {
    return false;
  }
  callback_ = std::move(callback);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) {
    return;
  }
  RefPtr<MenuItem> keep(this);
  // A copy: the callback may replace itself.
  Callback callback = callback_;
  callback(this);
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

bool MenuItem::containsWorldPoint(const PointF& worldPoint) const {
  // An item shrunk to nothing (a scale of 0, say while it pops in) covers no
  // point; its transform cannot be undone to look.
  const AffineTransform toWorld = getNodeToWorldTransform();
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) {
    return false;
  }
  const PointF local = toWorld.inverted().apply(worldPoint);
  const SizeF& size = getContentSize();
  return RectF(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

void MenuItem::addShortcut(KeyCommand command) {
  shortcuts_ |= 1u << static_cast<unsigned>(command);
}

bool MenuItem::hasShortcut(KeyCommand command) const {
  return (shortcuts_ & (1u << static_cast<unsigned>(command))) != 0;
}

}  // namespace engine
