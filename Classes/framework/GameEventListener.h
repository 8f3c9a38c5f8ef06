#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefList.h"

class GameEvent;

// A receiver of events: an object and one of its member functions. The
// object is not retained; whoever registers a listener removes it before the
// object goes away.
class GameEventListener : public engine::RefCounted {
 public:
  using HandlerFunction = void (engine::RefCounted::*)(GameEvent*);

  static GameEventListener* create(engine::RefCounted* object, HandlerFunction function);
  // Any member function of the receiver's own class, virtual ones included.
  template <typename T>
  static GameEventListener* create(T* object, void (T::*function)(GameEvent*)) {
    return create(static_cast<engine::RefCounted*>(object), static_cast<HandlerFunction>(function));
  }

  virtual engine::RefCounted* getHandlerObject() const;
  virtual HandlerFunction getHandlerFunction() const;
  virtual bool setUp(engine::RefCounted* object, HandlerFunction function);

  // Calls every listener of `listeners` with `event`. No copy of the list is
  // taken and its count is read again before each call: a listener added
  // during the dispatch is called in the same pass, and a removed one moves
  // the later ones down one place.
  static void dispatch(const engine::RefList<GameEventListener>& listeners, GameEvent* event);

 private:
  engine::RefCounted* handlerObject_ = nullptr;
  HandlerFunction handlerFunction_ = nullptr;
};
