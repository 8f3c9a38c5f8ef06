#pragma once

#include <vector>

#include "engine/spine/CurveTimeline.h"

namespace engine::spine {

class Bone;

// Keys of a pair of a bone's values (position, scale or shear); the
// subclass says how the keyed pair meets the setup pose.
class BoneXYTimeline : public CurveTimeline {
 public:
  explicit BoneXYTimeline(int bone) : bone_(bone) {}

  // Keys must arrive in time order.
  void addFrame(float time, float x, float y, const Curve& curve);
  void apply(Skeleton& skeleton, float time) const override;
  float getDuration() const override { return lastTime(frames_); }

 protected:
  virtual void pose(Bone& bone, float x, float y) const = 0;

 private:
  struct Frame {
    float time;
    float x;
    float y;
  };

  int bone_;
  std::vector<Frame> frames_;
};

}  // namespace engine::spine
