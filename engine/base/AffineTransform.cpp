/*
 * Builds, combines and inverts affine maps, and finds the bounds of mapped rectangles. The
 * operations return new values and leave their operands unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
  AffineTransform t;
  t.tx = x;
  t.ty = y;
  return t;
}

RectF AffineTransform::apply(const RectF& r) const {
  // All four corners are needed because a rotation can make any of them the extreme: a quarter
  // turn (a=0, b=1, c=-1, d=0) takes the 2 by 1 box at the origin to x -1, y 0, size 1 by 2.
  const PointF corners[4] = {
      apply(PointF(r.getMinX(), r.getMinY())), apply(PointF(r.getMaxX(), r.getMinY())),
      apply(PointF(r.getMinX(), r.getMaxY())), apply(PointF(r.getMaxX(), r.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const PointF& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& inner) const {
  AffineTransform t;
  t.a = a * inner.a + c * inner.b;
  t.b = b * inner.a + d * inner.b;
  t.c = a * inner.c + c * inner.d;
  t.d = b * inner.c + d * inner.d;
  t.tx = a * inner.tx + c * inner.ty + tx;
  t.ty = b * inner.tx + d * inner.ty + ty;
  return t;
}

AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  // A map that flattens the plane has no inverse; the caller gets identity, with no other sign of
  // it.
  if (det == 0.0f) {
    return identity();
  }
  const float inv = 1.0f / det;
  AffineTransform t;
  t.a = d * inv;
  t.b = -b * inv;
  t.c = -c * inv;
  t.d = a * inv;
  // Undoes the offset in inverted axes: scale 2 with tx 6 gives scale 0.5 with tx -3.
  t.tx = (c * ty - d * tx) * inv;
  t.ty = (b * tx - a * ty) * inv;
  return t;
}

}  // namespace engine
