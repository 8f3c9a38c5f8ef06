/*
 * Pairs a receiver with one of its member functions and calls the pair for an event, walking the
 * live list by index.
 */
#include "framework/GameEventListener.h"

#include "framework/GameEvent.h"

GameEventListener* GameEventListener::create(engine::RefCounted* object, HandlerFunction function) {
  return engine::createWithSetUp<GameEventListener>(object, function);
}

engine::RefCounted* GameEventListener::getHandlerObject() const {
  return handlerObject_;
}

GameEventListener::HandlerFunction GameEventListener::getHandlerFunction() const {
  return handlerFunction_;
}

bool GameEventListener::setUp(engine::RefCounted* object, HandlerFunction function) {
  handlerObject_ = object;
  handlerFunction_ = function;
  return true;
}

void GameEventListener::dispatch(const engine::RefList<GameEventListener>& listeners,
                                 GameEvent* event) {
  // If the second of three listeners removes itself, the third moves to index 1 while the loop
  // goes on to 2, so the third is not called for this event.
  for (int index = 0; index < listeners.count(); ++index) {
    GameEventListener* listener = listeners.at(static_cast<size_t>(index));
    engine::RefCounted* object = listener->getHandlerObject();
    HandlerFunction function = listener->getHandlerFunction();
    if (object != nullptr && function != nullptr) {
      (object->*function)(event);
    }
  }
}
