#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/PointF.h"

namespace engine {

// Moves the target by a distance over the duration, from where it is when
// the action starts.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const PointF& delta) {
    return createWithSetUp<MoveBy>(duration, delta);
  }
  bool setUp(float duration, const PointF& delta);

  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  PointF start_;
  PointF delta_;
};

}  // namespace engine
