#pragma once

#include <functional>

#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "framework/GameEventListener.h"

class GameEvent;

// The listener list that models and views share: listeners are kept in the
// order they were added and called synchronously, in that order.
class EventSource {
 public:
  // Sees every event fired, before any listener does.
  using Observer = std::function<void(const GameEvent& event)>;

  // False when the list could not be made.
  bool setUpListeners();
  engine::RefList<GameEventListener>* getListeners() const { return listeners_.get(); }
  void addEventListener(GameEventListener* listener);
  void removeEventListener(GameEventListener* listener);
  void fireEvent(GameEvent* event);
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  engine::RefPtr<engine::RefList<GameEventListener>> listeners_;
  Observer observer_;
};
