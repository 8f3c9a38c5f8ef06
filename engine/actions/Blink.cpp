/*
 * Turns progress into visibility by its place within the current blink, and saves the visibility
 * at start so that stop can put it back.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

bool Blink::setUp(float duration, int times) {
  if (times < 1) {
    return false;
  }
  times_ = times;
  return setUpInterval(duration);
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::stop() {
  if (target_ != nullptr) {
    target_->setVisible(originalVisible_);
  }
  ActionInterval::stop();
}

void Blink::update(float progress) {
  if (target_ == nullptr || progress >= 1.0f) {
    return;
  }
  const float slice = 1.0f / static_cast<float>(times_);
  // With 2 blinks a slice is 0.5: progress 0.6 leaves 0.1, under 0.25, so hidden; 0.8 leaves 0.3,
  // so shown.
  target_->setVisible(std::fmod(progress, slice) >= slice * 0.5f);
}

}  // namespace engine
