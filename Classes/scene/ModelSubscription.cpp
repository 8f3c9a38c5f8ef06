/*
 * Adds the listener on set-up and removes it once, on exit, destruction or request.
 */
#include "scene/ModelSubscription.h"

#include "framework/Model.h"

ModelSubscription::~ModelSubscription() {
  unsubscribe();
}

bool ModelSubscription::setUp(Model* model, GameEventListener* listener) {
  if (model == nullptr || listener == nullptr || !Node::setUp()) {
    return false;
  }
  model_ = model;
  listener_ = listener;
  model_->addEventListener(listener);
  return true;
}

void ModelSubscription::onExit() {
  unsubscribe();
  Node::onExit();
}

void ModelSubscription::unsubscribe() {
  if (!listener_) {
    return;
  }
  // Clearing the member first makes a nested call return early; the local reference keeps the
  // listener alive until its removal.
  engine::RefPtr<GameEventListener> listener = listener_;
  listener_.reset();
  model_->removeEventListener(listener.get());
  model_.reset();
}
