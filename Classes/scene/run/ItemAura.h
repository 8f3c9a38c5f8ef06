#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"
#include "engine/nodes/SkeletonNode.h"

class Player;

// How the run scene shows an item's effect on the beast: a looping
// skeleton, drawn while the effect is on, with one sound cue for every
// frame it shows and another for every frame it does not. This plain aura
// sits at the beast's centre, full size on the power form and half size on
// the others, and blinks through the effect's last seconds. The node
// belongs to the scene's effect layer and carries the aura's on flag.
class ItemAura {
 public:
  ItemAura(engine::SkeletonNode* node, int32_t onCue, int32_t offCue);
  virtual ~ItemAura() = default;

  engine::SkeletonNode* getNode() const { return node_.get(); }
  bool isOn() const { return on_->getValue(); }
  // While on, the wave is pushed back, so the opening's wave withdraws.
  virtual bool pushesWave() const { return false; }

  virtual void started();
  // `blink` is the fading the aura may run for the last seconds.
  virtual void ending(engine::Action* blink);
  virtual void ended();
  // Places the aura for this frame's beast (null before there is one) and
  // returns the cue to fire.
  virtual int32_t show(const Player* player, engine::SkeletonNode* const (&beasts)[3]);

 protected:
  void setOn(bool on) { on_->setValue(on); }
  int32_t onCue() const { return onCue_; }
  int32_t offCue() const { return offCue_; }

 private:
  engine::RefPtr<engine::SkeletonNode> node_;
  engine::RefPtr<engine::BoolBox> on_;
  int32_t onCue_;
  int32_t offCue_;
};
