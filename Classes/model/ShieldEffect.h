#pragma once

#include "model/ItemEffect.h"

// The protect item: a shield that takes the blow of one obstacle. Bought,
// it lasts until it is spent.
class ShieldEffect : public ItemEffect {
 public:
  using ItemEffect::ItemEffect;

  Bought bought() const override { return Bought::WholeRun; }
  bool absorbsHit() const override { return true; }
};
