/*
 * A pair of float coordinates whose operators return new points; equality is exact, with no
 * tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace engine {

struct PointF {
  float x = 0.0f;
  float y = 0.0f;

  PointF() = default;
  PointF(float xValue, float yValue) : x(xValue), y(yValue) {}

  PointF operator+(const PointF& o) const { return {x + o.x, y + o.y}; }
  PointF operator-(const PointF& o) const { return {x - o.x, y - o.y}; }
  PointF operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const PointF& o) const { return x == o.x && y == o.y; }
  bool operator!=(const PointF& o) const { return !(*this == o); }
  // hypot avoids overflow in the squares; (0, 0) to (3, 4) gives 5.
  float distance(const PointF& o) const { return std::hypot(x - o.x, y - o.y); }
};

}  // namespace engine
