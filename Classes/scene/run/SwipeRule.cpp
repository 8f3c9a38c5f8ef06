/*
 * Turns the two ends of a drag into an event code: codeFor rejects unset or short drags, then
 * passes the angle from angleOf to codeForAngle.
 */
#include "scene/run/SwipeRule.h"

#include <cmath>

#include "framework/EventCode.h"

namespace {

bool isUnset(const engine::PointF& point) {
  // Exactly (0, 0) stands for "not recorded", so a real touch there is ignored too.
  return point.x == 0.0f && point.y == 0.0f;
}

}  // namespace

float SwipeRule::angleOf(const engine::PointF& start, const engine::PointF& end) {
  const float degrees = std::atan2(start.y - end.y, start.x - end.x) * 180.0f;
  float angle = static_cast<float>(static_cast<double>(degrees) / M_PI);
  // Up from (100, 100) to (100, 200) gives -90, which becomes 270 and so SwipeUp.
  if (angle < 0.0f) {
    angle += 360.0f;
  }
  return angle;
}

int32_t SwipeRule::codeForAngle(float angle) {
  if (angle > 45.0f && angle <= 135.0f) {
    return EventCode::SwipeDown;
  }
  if (angle > 135.0f && angle <= 225.0f) {
    return EventCode::SwipeRight;
  }
  if (angle > 225.0f && angle <= 315.0f) {
    return EventCode::SwipeUp;
  }
  return EventCode::SwipeLeft;
}

int32_t SwipeRule::codeFor(const engine::PointF& start, const engine::PointF& end) {
  if (isUnset(start) || isUnset(end) ||
      std::hypot(end.x - start.x, end.y - start.y) < kShortestSwipe) {
    return 0;
  }
  return codeForAngle(angleOf(start, end));
}
