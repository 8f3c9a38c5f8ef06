#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sprite;

// Plays a frame animation on a sprite: frame i of n shows from i / n of a
// loop on, the last frame stays at the end. A target that is not a sprite
// is left alone (logged).
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation) { return createWithSetUp<Animate>(animation); }
  bool setUp(Animation* animation);

  Animation* getAnimation() const { return animation_.get(); }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  RefPtr<Animation> animation_;
  RefPtr<SpriteFrame> originalFrame_;
  Sprite* sprite_ = nullptr;
  int shown_ = -1;
};

}  // namespace engine
