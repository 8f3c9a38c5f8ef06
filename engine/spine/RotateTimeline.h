#pragma once

#include <vector>

#include "engine/spine/CurveTimeline.h"

namespace engine::spine {

// Keys of a bone's rotation, in degrees added to its setup rotation. The
// bone turns the short way round between two keys.
class RotateTimeline : public CurveTimeline {
 public:
  explicit RotateTimeline(int bone) : bone_(bone) {}

  // Keys must arrive in time order.
  void addFrame(float time, float angle, const Curve& curve);
  void apply(Skeleton& skeleton, float time) const override;
  float getDuration() const override { return lastTime(frames_); }

 private:
  struct Frame {
    float time;
    float angle;
  };

  int bone_;
  std::vector<Frame> frames_;
};

}  // namespace engine::spine
