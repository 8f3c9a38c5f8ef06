#pragma once

#include <vector>

#include "engine/base/ColorRGBA.h"
#include "engine/spine/CurveTimeline.h"

namespace engine::spine {

// Keys of a slot's tint. The colours are absolute; each channel travels on
// its own between keys.
class ColorTimeline : public CurveTimeline {
 public:
  explicit ColorTimeline(int slot) : slot_(slot) {}

  // Keys must arrive in time order.
  void addFrame(float time, const ColorRGBA& color, const Curve& curve);
  void apply(Skeleton& skeleton, float time) const override;
  float getDuration() const override { return lastTime(frames_); }

 private:
  struct Frame {
    float time;
    ColorRGBA color;
  };

  int slot_;
  std::vector<Frame> frames_;
};

}  // namespace engine::spine
