#pragma once

#include "engine/base/RefCounted.h"

class Controller;
class GameEvent;

// One of the controller's receivers. It knows its controller without a
// reference: the controller owns its handlers.
class GameHandler : public engine::RefCounted {
 public:
  virtual Controller* getController() const;
  virtual void setController(Controller* controller);
  // The base ignores every event.
  virtual void processEvent(GameEvent* event);

 private:
  Controller* controller_ = nullptr;
};
