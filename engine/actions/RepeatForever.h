#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an interval action again and again until it is stopped. Time left
// over at the end of a round goes into the next one, so the rounds keep in
// step with the clock.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action) {
    return createWithSetUp<RepeatForever>(action);
  }
  bool setUp(ActionInterval* action) {
    inner_ = action;
    return action != nullptr;
  }

  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  void update(float progress) override;

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace engine
