#pragma once

#include "engine/actions/ActionInterval.h"

// Jiggles its target around the position it had when the shake started:
// every frame an independent random offset of up to the strength along each
// axis. When the shake ends or is stopped the target is back home.
class FxShake : public engine::ActionInterval {
 public:
  static FxShake* create(float duration, float strengthX, float strengthY);
  static FxShake* create(float duration, float strength);
  FxShake() = default;
  bool setUp() { return true; }
  // Sets the strengths only when the interval base accepts the duration.
  bool initWithDuration(float duration, float strengthX, float strengthY);

  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;
  void stop() override;

  float getStrengthX() const { return strengthX_; }
  float getStrengthY() const { return strengthY_; }

 private:
  float homeX_ = 0.0f;
  float homeY_ = 0.0f;
  float strengthX_ = 0.0f;
  float strengthY_ = 0.0f;
};
