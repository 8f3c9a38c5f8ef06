#pragma once

#include "model/ItemEffect.h"

// The double item: every soul counts twice.
class DoubleSoulsEffect : public ItemEffect {
 public:
  using ItemEffect::ItemEffect;

  Bought bought() const override { return Bought::WholeRun; }
  void start() const override;
  void end() const override;
};
