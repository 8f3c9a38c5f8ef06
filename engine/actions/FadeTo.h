#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's opacity to a value over the duration.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity) {
    return createWithSetUp<FadeTo>(duration, opacity);
  }
  bool setUp(float duration, uint8_t opacity) {
    end_ = opacity;
    return setUpInterval(duration);
  }

  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  uint8_t start_ = 255;
  uint8_t end_ = 255;
};

}  // namespace engine
