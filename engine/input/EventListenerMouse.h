#pragma once

#include <functional>

#include "engine/base/PointF.h"
#include "engine/input/EventListener.h"

namespace engine {

// Hears the mouse wheel. The wheel turns over a point of the screen; the
// front-most listener that takes the turn (returns true) keeps it from the
// ones behind, so a list under the pointer scrolls and the one behind it
// does not.
class EventListenerMouse : public EventListener {
 public:
  // `location` in design space; `amount` in wheel notches, positive when
  // the wheel turns away from the player.
  using ScrollFunction = std::function<bool(const PointF& location, float amount)>;

  static EventListenerMouse* create() { return createWithSetUp<EventListenerMouse>(); }
  bool setUp() { return true; }

  ScrollFunction onMouseScroll;
};

}  // namespace engine
