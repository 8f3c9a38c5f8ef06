#pragma once

#include "engine/spine/Bone.h"
#include "engine/spine/BoneXYTimeline.h"

namespace engine::spine {

// Keys of a bone's position, added to its setup position.
class TranslateTimeline : public BoneXYTimeline {
 public:
  using BoneXYTimeline::BoneXYTimeline;

 protected:
  void pose(Bone& bone, float x, float y) const override {
    bone.setX(bone.getData().x + x);
    bone.setY(bone.getData().y + y);
  }
};

}  // namespace engine::spine
