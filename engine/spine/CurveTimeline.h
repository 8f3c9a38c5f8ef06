#pragma once

#include <vector>

#include "engine/spine/Curve.h"
#include "engine/spine/Timeline.h"

namespace engine::spine {

// A timeline whose values travel between keys along each key's curve.
class CurveTimeline : public Timeline {
 protected:
  void addCurve(const Curve& curve) { curves_.push_back(curve); }
  // How far (0 to 1, or beyond for overshooting curves) the value has gone
  // from frame `frame`, keyed at `from`, towards the next, keyed at `to`.
  float percentBetween(int frame, float from, float to, float time) const {
    if (to <= from) {
      return 1.0f;
    }
    return curves_[static_cast<size_t>(frame)].apply((time - from) / (to - from));
  }

 private:
  std::vector<Curve> curves_;
};

}  // namespace engine::spine
