#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to the given scale on each axis over the duration.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale) {
    return createWithSetUp<ScaleTo>(duration, scale, scale);
  }
  static ScaleTo* create(float duration, float scaleX, float scaleY) {
    return createWithSetUp<ScaleTo>(duration, scaleX, scaleY);
  }
  bool setUp(float duration, float scaleX, float scaleY);

  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float startX_ = 1.0f;
  float startY_ = 1.0f;
  float endX_ = 1.0f;
  float endY_ = 1.0f;
};

}  // namespace engine
