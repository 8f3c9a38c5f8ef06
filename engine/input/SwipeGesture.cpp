#include "engine/input/SwipeGesture.h"

namespace engine {

bool SwipeGesture::directionForKey(KeyCode key, SwipeDirection& direction) {
  switch (key) {
    case KeyCode::Up:
    case KeyCode::W:
      direction = SwipeDirection::Up;
      return true;
    case KeyCode::Down:
    case KeyCode::S:
      direction = SwipeDirection::Down;
      return true;
    case KeyCode::Left:
    case KeyCode::A:
      direction = SwipeDirection::Left;
      return true;
    case KeyCode::Right:
    case KeyCode::D:
      direction = SwipeDirection::Right;
      return true;
    default:
      return false;
  }
}

PointF SwipeGesture::offset(SwipeDirection direction) {
  // Every stroke leans a little off its axis: a stroke exactly to the left
  // has the angle 0, which a swipe reader may take for no swipe at all.
  constexpr float kLean = kLength * 0.1f;
  switch (direction) {
    case SwipeDirection::Up:
      return PointF(kLean, kLength);
    case SwipeDirection::Down:
      return PointF(-kLean, -kLength);
    case SwipeDirection::Left:
      return PointF(-kLength, -kLean);
    case SwipeDirection::Right:
      return PointF(kLength, kLean);
  }
  return PointF();
}

}  // namespace engine
