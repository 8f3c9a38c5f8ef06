#pragma once

#include "scene/run/ItemAura.h"

// The invisible item's aura: a ghostly trail at the beast's feet, drawn for
// the wings form apart from the others, with the beasts running faster. It
// goes at the start of the effect's last seconds, when the run slows down
// again, rather than blinking.
class PassThroughAura : public ItemAura {
 public:
  using ItemAura::ItemAura;

  bool pushesWave() const override { return true; }
  void ending(engine::Action* blink) override;
  void ended() override;
  int32_t show(const Player* player, engine::SkeletonNode* const (&beasts)[3]) override;
};
