/*
 * Forwards registration, firing and the observer to its EventSource. A derived class that
 * overrides setUp must still call this one, or listeners added later are silently dropped.
 */
#include "framework/Model.h"

engine::RefList<GameEventListener>* Model::getEventListeners() const {
  return events_.getListeners();
}

bool Model::setUp() {
  return events_.setUpListeners();
}

void Model::addEventListener(GameEventListener* listener) {
  events_.addEventListener(listener);
}

void Model::removeEventListener(GameEventListener* listener) {
  events_.removeEventListener(listener);
}

void Model::fireEvent(GameEvent* event) {
  events_.fireEvent(event);
}

void Model::setEventObserver(EventSource::Observer observer) {
  events_.setObserver(std::move(observer));
}
