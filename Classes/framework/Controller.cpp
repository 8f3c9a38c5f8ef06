/*
 * Passes events from views to an ordered list of handlers. listen subscribes processEvent to a
 * view, and start and stop feed their own events through the same path. setUp must succeed before
 * handlers are added or events arrive, because it creates the list they use.
 */
#include "framework/Controller.h"

#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"
#include "framework/Model.h"
#include "framework/View.h"

Controller* Controller::create() {
  return engine::createWithSetUp<Controller>();
}

Model* Controller::getModel() const {
  return model_.get();
}

void Controller::setModel(Model* model) {
  model_ = model;
}

bool Controller::setUp() {
  handlers_ = engine::RefList<GameHandler>::create();
  return handlers_ != nullptr;
}

void Controller::listen(View* view) {
  if (view != nullptr) {
    view->addEventListener(GameEventListener::create(this, &Controller::processEvent));
  }
}

void Controller::addHandler(GameHandler* handler) {
  if (handler == nullptr) {
    return;
  }
  // The handler gets its controller before it joins the list, so it has one by its first event.
  handler->setController(this);
  handlers_->pushBack(handler);
}

void Controller::removeHandler(GameHandler* handler) {
  handlers_->eraseObject(handler);
}

void Controller::processEvent(GameEvent* event) {
  if (event == nullptr) {
    return;
  }
  if (observer_) {
    observer_(*event);
  }
  // Walked like a listener list: the count is read again before each call.
  engine::RefPtr<engine::RefList<GameHandler>> handlers = handlers_;
  for (int index = 0; index < handlers->count(); ++index) {
    // The local reference holds the handler through its call, even if it removes itself from the
    // list meanwhile.
    engine::RefPtr<GameHandler> handler = handlers->at(static_cast<size_t>(index));
    handler->processEvent(event);
  }
}

void Controller::start() {
  processEvent(GameEvent::create(EventCode::ControllerStart));
}

void Controller::stop() {
  processEvent(GameEvent::create(EventCode::ControllerStop));
}
