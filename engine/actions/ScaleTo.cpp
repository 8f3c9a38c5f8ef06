/*
 * Blends each axis on its own, in a straight line from the scale read at start to the end scale.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/nodes/Node.h"

namespace engine {

bool ScaleTo::setUp(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return setUpInterval(duration);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
  if (target_ != nullptr) {
    // From 1 to 3, progress 0.25 gives 1.5.
    target_->setScale(startX_ + (endX_ - startX_) * progress,
                      startY_ + (endY_ - startY_) * progress);
  }
}

}  // namespace engine
