#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to a position over the duration.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const PointF& position) {
    return createWithSetUp<MoveTo>(duration, position);
  }
  bool setUp(float duration, const PointF& position) {
    end_ = position;
    return setUpInterval(duration);
  }

  void startWithTarget(Node* target) override;

 private:
  PointF end_;
};

}  // namespace engine
