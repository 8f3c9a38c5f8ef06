/*
 * Maps the progress of an interval to a frame of the animation and sets it on the target sprite
 * when the frame changes. Starting remembers the sprite's own frame, and stop puts it back if the
 * animation asks for that.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace engine {

bool Animate::setUp(Animation* animation) {
  if (animation == nullptr) {
    return false;
  }
  animation_ = animation;
  return setUpInterval(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // No frame has index -1, so the first update sets its frame even when that is frame 0.
  shown_ = -1;
  if (sprite_ == nullptr) {
    logWarning("Animate: the target is not a sprite");
    return;
  }
  originalFrame_ = sprite_->getSpriteFrame();
}

void Animate::stop() {
  if (sprite_ != nullptr && animation_->getRestoreOriginalFrame()) {
    sprite_->setSpriteFrame(originalFrame_.get());
  }
  sprite_ = nullptr;
  originalFrame_.reset();
  ActionInterval::stop();
}

void Animate::update(float progress) {
  if (sprite_ == nullptr) {
    return;
  }
  const auto& frames = animation_->getFrames();
  const int count = static_cast<int>(frames.size());
  // With 4 frames and 2 loops, progress 0.625 gives 5 units, and 5 % 4 shows frame 1 of the second
  // loop.
  const double units = static_cast<double>(progress) * count * animation_->getLoops();
  // The small nudge keeps a frame boundary that float time lands just short
  // of on the frame that is due.
  int index = static_cast<int>(std::floor(units + 1e-4)) % count;
  // At the end the modulo would wrap to frame 0 (8 % 4 in that case), so the last frame is chosen
  // explicitly.
  if (progress >= 1.0f) {
    index = count - 1;
  }
  if (index != shown_) {
    shown_ = index;
    sprite_->setSpriteFrame(frames[static_cast<size_t>(index)].get());
  }
}

}  // namespace engine
