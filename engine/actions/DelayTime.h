#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits; the usual first member of a sequence.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration) { return createWithSetUp<DelayTime>(duration); }
  bool setUp(float duration) { return setUpInterval(duration); }
  void update(float) override {}
};

}  // namespace engine
