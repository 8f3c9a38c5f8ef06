/*
 * Checks and stores the frames and timing of an animation; its play time is worked out from them
 * on request.
 */
#include "engine/actions/Animation.h"

namespace engine {

bool Animation::setUp(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
  if (frames.empty() || delayPerUnit < 0.0f || loops == 0) {
    return false;
  }
  for (SpriteFrame* frame : frames) {
    if (frame == nullptr) {
      return false;
    }
    frames_.emplace_back(frame);
  }
  delayPerUnit_ = delayPerUnit;
  loops_ = loops;
  return true;
}

float Animation::getDuration() const {
  // For example, 4 frames at 0.25 s over 2 loops last 2 s.
  return delayPerUnit_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

}  // namespace engine
