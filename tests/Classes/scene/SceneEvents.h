#pragma once

#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/ValueBox.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"

// Hears the events a scene or the model fires, with the number of an
// IntBox payload (-1 without one).
class SceneEvents : public engine::RefCounted {
 public:
  struct Heard {
    int code;
    int value;
    bool operator==(const Heard& other) const { return code == other.code && value == other.value; }
  };

  static SceneEvents* create() { return engine::createWithSetUp<SceneEvents>(); }
  bool setUp() { return true; }

  GameEventListener* listener() { return GameEventListener::create(this, &SceneEvents::hear); }
  void hear(GameEvent* event) {
    const auto* box = dynamic_cast<const engine::IntBox*>(event->getEventData());
    heard.push_back({event->getEventCode(), box != nullptr ? box->getValue() : -1});
  }

  std::vector<Heard> heard;
};
