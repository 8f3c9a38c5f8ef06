#pragma once

#include <cstdint>

#include "engine/base/RefCounted.h"

// One message between the parts of the game: a code from EventCode and an
// optional payload. The event does not retain its payload: payloads are
// made under a deferred release in the same frame and outlive the
// synchronous dispatch.
class GameEvent : public engine::RefCounted {
 public:
  static GameEvent* create(int32_t code, engine::RefCounted* data = nullptr);

  virtual int32_t getEventCode() const;
  virtual engine::RefCounted* getEventData() const;
  virtual bool setUp(int32_t code, engine::RefCounted* data);

 private:
  int32_t eventCode_ = 0;
  engine::RefCounted* eventData_ = nullptr;
};
