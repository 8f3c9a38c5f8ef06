/*
 * Keeps one on flag that started and ended switch and show reads each frame to draw or hide the
 * node and choose the cue. The animation loops from construction on, so show merely places and
 * reveals it.
 */
#include "scene/run/ItemAura.h"

#include "world/Player.h"

ItemAura::ItemAura(engine::SkeletonNode* node, int32_t onCue, int32_t offCue)
    : node_(node), on_(engine::BoolBox::create(false)), onCue_(onCue), offCue_(offCue) {
  node_->setUserObject(on_.get());
  node_->setAnimation(1, "animation-01", true);
  node_->setVisible(false);
}

void ItemAura::started() {
  setOn(true);
}

void ItemAura::ending(engine::Action* blink) {
  node_->runAction(blink);
}

void ItemAura::ended() {
  node_->stopAllActions();
  // Stopping a fade halfway would leave the node partly transparent for the next use.
  node_->setOpacity(255);
  setOn(false);
}

int32_t ItemAura::show(const Player* player, engine::SkeletonNode* const (&)[3]) {
  if (!isOn() || player == nullptr) {
    node_->setVisible(false);
    return offCue_;
  }
  node_->setScale(player->getType() == PlayerType::Power ? 1.0f : 0.5f);
  node_->setPosition(player->getCenterPosition());
  node_->setVisible(true);
  return onCue_;
}
