#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"

namespace engine {

// Makes the target invisible at once.
class Hide : public ActionInstant {
 public:
  static Hide* create() { return createWithSetUp<Hide>(); }
  bool setUp() { return true; }
  void update(float) override {
    if (target_ != nullptr) {
      target_->setVisible(false);
    }
  }
};

}  // namespace engine
