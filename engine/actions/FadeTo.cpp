/*
 * Blends opacity in a straight line from the value read at start to the set end value.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
  if (target_ != nullptr) {
    const float value = start_ + (static_cast<float>(end_) - start_) * progress;
    // Rounded, not cut off: 255 to 0 at progress 0.5 gives 127.5, set as 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
  }
}

}  // namespace engine
