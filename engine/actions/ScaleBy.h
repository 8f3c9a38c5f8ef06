/*
 * Turns factors into an end scale when the action starts, then lets ScaleTo do the blending.
 */
#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale by the given factors over the duration.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor) {
    return createWithSetUp<ScaleBy>(duration, factor, factor);
  }
  static ScaleBy* create(float duration, float factorX, float factorY) {
    return createWithSetUp<ScaleBy>(duration, factorX, factorY);
  }
  bool setUp(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return setUpInterval(duration);
  }

  void startWithTarget(Node* target) override {
    ScaleTo::startWithTarget(target);
    // The factors are kept apart from the end scale, so a new start multiplies the scale of that
    // moment: factor 2 takes 1.5 to 3, and a second run takes 3 to 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
  }

 private:
  float factorX_ = 1.0f;
  float factorY_ = 1.0f;
};

}  // namespace engine
