#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action a number of times in a row; its duration is the inner
// duration times the count. Every round starts the inner action afresh.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times) {
    return createWithSetUp<Repeat>(action, times);
  }
  // Fails on a null action or a count of zero.
  bool setUp(FiniteTimeAction* action, unsigned times);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned round_ = 0;
  bool innerRunning_ = false;
};

}  // namespace engine
