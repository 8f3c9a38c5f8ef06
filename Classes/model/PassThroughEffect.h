#pragma once

#include "model/ItemEffect.h"

// The invisible item: the beast runs through obstacles and terrain at high
// speed and pushes the tsunami back, and slows to the run's speed again for
// the effect's last seconds.
class PassThroughEffect : public ItemEffect {
 public:
  using ItemEffect::ItemEffect;

  Bought bought() const override { return Bought::Timed; }
  void start() const override;
  void ending() const override;
  void end() const override;
  void whileRunning() const override;
  bool keepsUntouchable() const override { return true; }
};
