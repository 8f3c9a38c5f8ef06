#pragma once

#include "engine/base/RefCounted.h"
#include "framework/EventSource.h"

// A source of model events. Scenes register listeners on it and are told of
// every change of state, synchronously, in the order they registered.
class Model : public engine::RefCounted {
 public:
  virtual engine::RefList<GameEventListener>* getEventListeners() const;
  virtual bool setUp();

  void addEventListener(GameEventListener* listener);
  void removeEventListener(GameEventListener* listener);
  void fireEvent(GameEvent* event);
  void setEventObserver(EventSource::Observer observer);

 private:
  EventSource events_;
};
