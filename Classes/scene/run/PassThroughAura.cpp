/*
 * Shows a trail that depends on the beast's form and sets the pace of all beasts to match: 1.5
 * while the effect is on, 1 otherwise. Both ending and ended clear the flag, and the next show
 * then hides the trail and restores the pace.
 */
#include "scene/run/PassThroughAura.h"

#include "world/Player.h"

namespace {

void setBeastPace(engine::SkeletonNode* const (&beasts)[3], float scale) {
  for (engine::SkeletonNode* beast : beasts) {
    beast->setTimeScale(scale);
  }
}

}  // namespace

void PassThroughAura::ending(engine::Action*) {
  setOn(false);
}

void PassThroughAura::ended() {
  // A death ends the item without the warning that clears it first.
  setOn(false);
}

int32_t PassThroughAura::show(const Player* player, engine::SkeletonNode* const (&beasts)[3]) {
  engine::SkeletonNode* effect = getNode();
  if (!isOn() || player == nullptr) {
    effect->setVisible(false);
    setBeastPace(beasts, 1.0f);
    return offCue();
  }
  const int type = player->getType();
  if (type == PlayerType::Power || type == PlayerType::Tiny) {
    effect->setScale(type == PlayerType::Power ? 1.0f : 0.5f);
    // The node's tag remembers which animation is looping, 1 or 2, so it starts anew on a change
    // of form, not on every frame.
    if (effect->getTag() != 1) {
      effect->setAnimation(1, "animation-01", true);
      effect->setTag(1);
    }
  } else if (type == PlayerType::Wings && effect->getTag() != 2) {
    effect->setAnimation(1, "animation-02", true);
    effect->setTag(2);
  }
  effect->setPosition(player->getPosition());
  effect->setVisible(true);
  setBeastPace(beasts, 1.5f);
  return onCue();
}
