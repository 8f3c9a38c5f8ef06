#pragma once

#include <vector>

#include "engine/spine/Timeline.h"

namespace engine::spine {

// Keys of the order slots are drawn in; each order holds until the next
// key. An order lists slot indices, the one drawn first first; an empty
// order is the setup order.
class DrawOrderTimeline : public Timeline {
 public:
  // Keys must arrive in time order; a non-empty order holds every slot once.
  void addFrame(float time, std::vector<int> drawOrder);
  void apply(Skeleton& skeleton, float time) const override;
  float getDuration() const override { return lastTime(frames_); }

 private:
  struct Frame {
    float time;
    std::vector<int> drawOrder;
  };

  std::vector<Frame> frames_;
};

}  // namespace engine::spine
