#pragma once

#include "engine/base/PointF.h"
#include "engine/base/SizeF.h"

namespace engine {

// An axis-aligned rectangle: origin is the lower-left corner.
struct RectF {
  PointF origin;
  SizeF size;

  RectF() = default;
  RectF(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMidY() const { return origin.y + size.height * 0.5f; }

  // Closed test: rectangles that only share an edge or a corner intersect.
  bool intersectsRect(const RectF& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
  }
  bool containsPoint(const PointF& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool operator==(const RectF& o) const { return origin == o.origin && size == o.size; }
};

}  // namespace engine
