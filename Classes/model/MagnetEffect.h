#pragma once

#include "model/ItemEffect.h"

// The magnet item: the beast's reach for souls widens, and the souls in it
// fly to the beast.
class MagnetEffect : public ItemEffect {
 public:
  static constexpr float kRadius = 500.0f;

  using ItemEffect::ItemEffect;

  Bought bought() const override { return Bought::WholeRun; }
  void start() const override;
  void end() const override;
};
