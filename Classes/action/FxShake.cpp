/*
 * Every update places the target at its home position plus a fresh random offset, so offsets never
 * add up and the target cannot drift. Home is read once at the start, so a move made by other code
 * during the shake is overwritten.
 */
#include "action/FxShake.h"

#include "action/rangeRand.h"
#include "engine/nodes/Node.h"

FxShake* FxShake::create(float duration, float strengthX, float strengthY) {
  FxShake* shake = engine::createWithSetUp<FxShake>();
  if (shake != nullptr) {
    shake->initWithDuration(duration, strengthX, strengthY);
  }
  return shake;
}

FxShake* FxShake::create(float duration, float strength) {
  return create(duration, strength, strength);
}

bool FxShake::initWithDuration(float duration, float strengthX, float strengthY) {
  if (!setUpInterval(duration)) {
    return false;
  }
  strengthX_ = strengthX;
  strengthY_ = strengthY;
  return true;
}

void FxShake::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  homeX_ = target->getPositionX();
  homeY_ = target->getPositionY();
}

void FxShake::update(float) {
  if (target_ == nullptr) {
    return;
  }
  // A strength of 8 gives offsets from -8 up to just below 8; 0 keeps that axis still.
  const float dx = rangeRand(-strengthX_, strengthX_);
  const float dy = rangeRand(-strengthY_, strengthY_);
  target_->setPosition(homeX_ + dx, homeY_ + dy);
}

void FxShake::stop() {
  if (target_ != nullptr) {
    target_->setPosition(homeX_, homeY_);
  }
  ActionInterval::stop();
}
