#pragma once

#include "engine/base/PointF.h"
#include "engine/base/RectF.h"

namespace engine {

// A 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y);

  PointF apply(const PointF& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box around the transformed rectangle.
  RectF apply(const RectF& r) const;
  // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
  AffineTransform concat(const AffineTransform& inner) const;
  AffineTransform inverted() const;
};

}  // namespace engine
