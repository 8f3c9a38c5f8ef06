#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Hears key presses and releases (pad buttons included, see KeyCode). Every
// listener on the running scene hears every key; none can claim one.
class EventListenerKeyboard : public EventListener {
 public:
  using KeyFunction = std::function<void(KeyCode key)>;

  static EventListenerKeyboard* create() { return createWithSetUp<EventListenerKeyboard>(); }
  bool setUp() { return true; }

  KeyFunction onKeyPressed;
  KeyFunction onKeyReleased;
};

}  // namespace engine
