#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Base of every action that runs over a duration: it turns elapsed time into
// a progress from 0 to 1 and hands it to `update`. Custom actions derive
// from it and override startWithTarget, update and stop.
class ActionInterval : public FiniteTimeAction {
 public:
  // Time is summed in double and compared with a small tolerance, so that
  // 300 ticks of 0.01 s end an action of 3 s on the 300th tick.
  static constexpr double kTimeTolerance = 1e-5;

  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  double getElapsed() const { return elapsed_; }

 protected:
  // Durations below zero count as zero.
  bool setUpInterval(float duration);

 private:
  double elapsed_ = 0.0;
};

// An action that happens at once: its duration is zero and it is done after
// its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace engine
