#pragma once

#include "engine/spine/Bone.h"
#include "engine/spine/BoneXYTimeline.h"

namespace engine::spine {

// Keys of a bone's shear in degrees, added to its setup shear.
class ShearTimeline : public BoneXYTimeline {
 public:
  using BoneXYTimeline::BoneXYTimeline;

 protected:
  void pose(Bone& bone, float x, float y) const override {
    bone.setShearX(bone.getData().shearX + x);
    bone.setShearY(bone.getData().shearY + y);
  }
};

}  // namespace engine::spine
