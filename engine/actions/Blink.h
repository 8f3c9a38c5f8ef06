#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides and shows the target `times` times over the duration: each blink
// is hidden for its first half and shown for its second. The target's own
// visibility comes back when the action ends or is stopped.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times) {
    return createWithSetUp<Blink>(duration, times);
  }
  // Fails on a count below one.
  bool setUp(float duration, int times);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace engine
