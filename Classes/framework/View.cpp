/*
 * Passes listener registration and event firing straight to the scene's own event source; the
 * per-frame and background hooks do nothing until a scene overrides them.
 */
#include "framework/View.h"

bool View::setUp() {
  return engine::Scene::setUp() && events_.setUpListeners();
}

void View::step(float) {}

void View::onEnterBackground() {}

engine::RefList<GameEventListener>* View::getEventListeners() const {
  return events_.getListeners();
}

void View::addEventListener(GameEventListener* listener) {
  events_.addEventListener(listener);
}

void View::removeEventListener(GameEventListener* listener) {
  events_.removeEventListener(listener);
}

void View::fireEvent(GameEvent* event) {
  events_.fireEvent(event);
}
