#pragma once

#include "engine/base/PointF.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class SwipeDirection { Up, Down, Left, Right };

// The swipes that keys and pad buttons stand for: the arrows, W A S D and
// the direction pad each make one finger's quick stroke that way.
class SwipeGesture {
 public:
  // The length of a made-up stroke, in design units.
  static constexpr float kLength = 120.0f;

  // False for keys that are no swipe.
  static bool directionForKey(KeyCode key, SwipeDirection& direction);
  // Where the stroke ends, seen from where it starts.
  static PointF offset(SwipeDirection direction);
};

}  // namespace engine
