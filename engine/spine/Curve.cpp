#include "engine/spine/Curve.h"

#include <algorithm>

namespace engine::spine {

namespace {

// One coordinate of the cubic Bezier from 0 through p1 and p2 to 1.
float bezierAt(float s, float p1, float p2) {
  const float inverse = 1.0f - s;
  return 3.0f * inverse * inverse * s * p1 + 3.0f * inverse * s * s * p2 + s * s * s;
}

}  // namespace

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
  return Curve(Type::Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2);
}

float Curve::apply(float percent) const {
  const float p = std::clamp(percent, 0.0f, 1.0f);
  switch (type_) {
    case Type::Linear:
      return p;
    case Type::Stepped:
      return 0.0f;
    case Type::Bezier:
      break;
  }
  if (p == 0.0f || p == 1.0f) {
    return p;
  }
  // With both control x in 0 to 1 the curve's x rises monotonically with
  // its parameter, so halving the interval finds the one parameter for p.
  float low = 0.0f;
  float high = 1.0f;
  for (int i = 0; i < 24; ++i) {
    const float middle = (low + high) * 0.5f;
    if (bezierAt(middle, cx1_, cx2_) < p) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return bezierAt((low + high) * 0.5f, cy1_, cy2_);
}

}  // namespace engine::spine
