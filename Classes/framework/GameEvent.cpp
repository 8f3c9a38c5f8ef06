/*
 * Carries an event code and a plain payload pointer, both stored by setUp and handed back
 * unchanged by the getters.
 */
#include "framework/GameEvent.h"

GameEvent* GameEvent::create(int32_t code, engine::RefCounted* data) {
  return engine::createWithSetUp<GameEvent>(code, data);
}

int32_t GameEvent::getEventCode() const {
  return eventCode_;
}

engine::RefCounted* GameEvent::getEventData() const {
  return eventData_;
}

bool GameEvent::setUp(int32_t code, engine::RefCounted* data) {
  eventCode_ = code;
  eventData_ = data;
  return true;
}
