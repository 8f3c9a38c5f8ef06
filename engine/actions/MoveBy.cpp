/*
 * Sets the position from the saved start plus a share of the distance, so rounding errors do not
 * add up from frame to frame.
 */
#include "engine/actions/MoveBy.h"

#include "engine/nodes/Node.h"

namespace engine {

bool MoveBy::setUp(float duration, const PointF& delta) {
  delta_ = delta;
  return setUpInterval(duration);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float progress) {
  if (target_ != nullptr) {
    target_->setPosition(start_.x + delta_.x * progress, start_.y + delta_.y * progress);
  }
}

}  // namespace engine
