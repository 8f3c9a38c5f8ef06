#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"

namespace engine {

// Makes the target visible at once.
class Show : public ActionInstant {
 public:
  static Show* create() { return createWithSetUp<Show>(); }
  bool setUp() { return true; }
  void update(float) override {
    if (target_ != nullptr) {
      target_->setVisible(true);
    }
  }
};

}  // namespace engine
