#pragma once

#include "model/ItemEffect.h"

// The tsunami item: bought, it stops the wave each time it holds, as many
// times in a run as the item's level.
class TsunamiStopEffect : public ItemEffect {
 public:
  using ItemEffect::ItemEffect;

  Bought bought() const override { return Bought::Held; }
  bool stopsTsunami() const override { return true; }
};
