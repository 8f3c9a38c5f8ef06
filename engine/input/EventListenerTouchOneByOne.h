#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

// Hears touches one at a time. Began returns true to claim the touch: only
// the listeners that claimed it hear its moves and its end. A swallowing
// listener that claims a touch keeps it from the listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  using BeganFunction = std::function<bool(Touch* touch)>;
  using TouchFunction = std::function<void(Touch* touch)>;

  static EventListenerTouchOneByOne* create() {
    return createWithSetUp<EventListenerTouchOneByOne>();
  }
  bool setUp() { return true; }

  bool isSwallowTouches() const { return swallowTouches_; }
  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }

  BeganFunction onTouchBegan;
  TouchFunction onTouchMoved;
  TouchFunction onTouchEnded;
  TouchFunction onTouchCancelled;

 private:
  bool swallowTouches_ = true;
};

}  // namespace engine
