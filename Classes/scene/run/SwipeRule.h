#pragma once

#include <cstdint>

#include "engine/base/PointF.h"

// Reads a finished drag as one of the four swipe events. The angle is the
// direction from where the finger was lifted back to where it came down,
// in degrees from 0 up to 360: a drag upwards reads about 270.
class SwipeRule {
 public:
  // A drag shorter than this, in design units, is a tap: a click or a
  // touch rarely lifts exactly where it came down.
  static constexpr float kShortestSwipe = 20.0f;

  static float angleOf(const engine::PointF& start, const engine::PointF& end);
  // 45 < a <= 135 down, 135 < a <= 225 right, 225 < a <= 315 up, any other
  // angle, 0 among them, left.
  static int32_t codeForAngle(float angle);
  // The event a drag from `start` to `end` fires, or 0 for none: a drag
  // without a recorded start or end, or one shorter than kShortestSwipe.
  static int32_t codeFor(const engine::PointF& start, const engine::PointF& end);
};
