/*
 * Interpolates between two keyed angles and sets the bone to its setup rotation plus the result,
 * so applying the same time twice does not add up.
 */
#include "engine/spine/RotateTimeline.h"

#include <cmath>

#include "engine/spine/Skeleton.h"

namespace engine::spine {

void RotateTimeline::addFrame(float time, float angle, const Curve& curve) {
  frames_.push_back(Frame{time, angle});
  addCurve(curve);
}

void RotateTimeline::apply(Skeleton& skeleton, float time) const {
  const int frame = findFrame(frames_, time);
  if (frame < 0) {
    return;
  }
  Bone& bone = skeleton.getBones()[static_cast<size_t>(bone_)];
  const Frame& from = frames_[static_cast<size_t>(frame)];
  float angle = from.angle;
  if (static_cast<size_t>(frame) + 1 < frames_.size()) {
    const Frame& to = frames_[static_cast<size_t>(frame) + 1];
    float change = to.angle - from.angle;
    // Brings the change into -180 up to, but not including, 180. From 170 to -170 it is -340;
    // floor(-160 / 360) is -1, so it becomes 20 and the bone turns through 180.
    change -= 360.0f * std::floor((change + 180.0f) / 360.0f);
    angle += change * percentBetween(frame, from.time, to.time, time);
  }
  bone.setRotation(bone.getData().rotation + angle);
}

}  // namespace engine::spine
