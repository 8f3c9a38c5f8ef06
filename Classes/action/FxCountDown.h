#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

namespace engine {
class Label;
}

// Makes a text label count from one whole number to another in even ticks
// (score, soul and cost counters). At most one tick happens per frame, so a
// slow frame delays ticks instead of skipping values; the stop call writes
// the end value exactly. The label's x moves by half the change of its
// width on every tick.
class FxCountDown : public engine::ActionInterval {
 public:
  // Returns the action whether or not initWithDuration accepted the
  // arguments; a refused count still ends showing `to`.
  static FxCountDown* create(float duration, int from, int to, int steps,
                             std::string suffix = std::string());
  FxCountDown() = default;
  bool setUp() { return true; }
  // False (logged) for equal start and end values or fewer than one step.
  bool initWithDuration(float duration, int from, int to, int steps, std::string suffix);

  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;
  void stop() override;
  // Neither is supported: logged, null.
  engine::Action* reverse() const override;
  engine::Action* clone() const override;

 private:
  std::string textOf(int value) const;

  int from_ = 0;
  int to_ = 0;
  float tickInterval_ = 0.0f;
  float current_ = 0.0f;
  float perTick_ = 0.0f;
  int ticksDone_ = 0;
  std::string suffix_;
  bool valid_ = false;
  engine::Label* label_ = nullptr;
};
