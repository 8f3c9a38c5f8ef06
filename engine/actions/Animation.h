#pragma once

#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A frame animation: sprite frames shown one after the other, each for the
// same time, a number of loops. Shared data: the animate action that plays
// it holds it, and the animation cache keeps named ones.
class Animation : public RefCounted {
 public:
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                           unsigned loops = 1) {
    return createWithSetUp<Animation>(frames, delayPerUnit, loops);
  }
  // Fails on no frames, a null frame, a delay below zero or no loops.
  bool setUp(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

  const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  unsigned getLoops() const { return loops_; }
  float getDuration() const;
  // Put the sprite's own frame back when the animation ends.
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delayPerUnit_ = 0.0f;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
