#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Node.h"

// The advertising banner as the desktop shows it: a strip along the bottom
// of the screen, as tall as a phone's landscape banner, advertising the
// game itself. A tap on it lands on the banner, never on the game behind.
class BannerStrip : public engine::Node {
 public:
  // A 32 dp landscape banner on a phone whose screen is 384 dp high.
  static constexpr float kHeight = 64.0f;

  static BannerStrip* create() { return engine::createWithSetUp<BannerStrip>(); }
  bool setUp() override;

 private:
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
