/*
 * Passes each non-null event first to the optional observer, then to a reference-counted list of
 * listeners. Until setUpListeners has made that list, adding and removing do nothing and an event
 * reaches the observer alone.
 */
#include "framework/EventSource.h"

#include "framework/GameEvent.h"

bool EventSource::setUpListeners() {
  listeners_ = engine::RefList<GameEventListener>::create();
  return listeners_ != nullptr;
}

void EventSource::addEventListener(GameEventListener* listener) {
  if (listeners_ && listener != nullptr) {
    listeners_->pushBack(listener);
  }
}

void EventSource::removeEventListener(GameEventListener* listener) {
  if (listeners_) {
    listeners_->eraseObject(listener);
  }
}

void EventSource::fireEvent(GameEvent* event) {
  if (event == nullptr) {
    return;
  }
  // Calling an empty std::function throws, so an unset observer is skipped.
  if (observer_) {
    observer_(*event);
  }
  // Keep the list alive even if a listener drops its owner's last reference.
  engine::RefPtr<engine::RefList<GameEventListener>> listeners = listeners_;
  if (listeners) {
    GameEventListener::dispatch(*listeners, event);
  }
}
