/*
 * Interpolates a keyed pair between neighbouring keys and hands the result to the subclass's pose,
 * which writes it to the bone.
 */
#include "engine/spine/BoneXYTimeline.h"

#include "engine/spine/Skeleton.h"

namespace engine::spine {

void BoneXYTimeline::addFrame(float time, float x, float y, const Curve& curve) {
  frames_.push_back(Frame{time, x, y});
  // Frames and curves are parallel lists: percentBetween picks the curve by frame index, so each
  // key must add exactly one.
  addCurve(curve);
}

void BoneXYTimeline::apply(Skeleton& skeleton, float time) const {
  const int frame = findFrame(frames_, time);
  if (frame < 0) {
    return;
  }
  const Frame& from = frames_[static_cast<size_t>(frame)];
  float x = from.x;
  float y = from.y;
  // The last key has no successor, so its pair is held.
  if (static_cast<size_t>(frame) + 1 < frames_.size()) {
    const Frame& to = frames_[static_cast<size_t>(frame) + 1];
    const float percent = percentBetween(frame, from.time, to.time, time);
    x += (to.x - from.x) * percent;
    y += (to.y - from.y) * percent;
  }
  pose(skeleton.getBones()[static_cast<size_t>(bone_)], x, y);
}

}  // namespace engine::spine
