#pragma once

#include "engine/spine/Bone.h"
#include "engine/spine/BoneXYTimeline.h"

namespace engine::spine {

// Keys of a bone's scale, multiplying its setup scale.
class ScaleTimeline : public BoneXYTimeline {
 public:
  using BoneXYTimeline::BoneXYTimeline;

 protected:
  void pose(Bone& bone, float x, float y) const override {
    bone.setScaleX(bone.getData().scaleX * x);
    bone.setScaleY(bone.getData().scaleY * y);
  }
};

}  // namespace engine::spine
