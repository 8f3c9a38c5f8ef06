#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"

namespace engine {

// Takes the target off its parent, with cleanup: the last step of a
// sequence that ends a node's life.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create() { return createWithSetUp<RemoveSelf>(); }
  bool setUp() { return true; }
  void update(float) override {
    if (target_ != nullptr) {
      target_->removeFromParent(true);
    }
  }
};

}  // namespace engine
