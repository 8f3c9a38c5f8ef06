/*
 * Runs the wave as a state machine driven by step, with one timer for waiting and another for
 * holding. createTsunami supplies the wave and a random waiting time. step then moves through
 * waiting, warning, advance, hold and retreat, and the end of a retreat draws a new time. pushBack
 * and freeze cut into that cycle from outside.
 */
#include "world/TsunamiModel.h"

#include <algorithm>
#include <cstdlib>

TsunamiModel* TsunamiModel::create() {
  return engine::createWithSetUp<TsunamiModel>();
}

Tsunami* TsunamiModel::getTsunami() const {
  return tsunami_.get();
}

void TsunamiModel::setTsunami(Tsunami* tsunami) {
  tsunami_ = tsunami;
}

int TsunamiModel::getState() const {
  return state_;
}

void TsunamiModel::setState(int state) {
  state_ = state;
}

float TsunamiModel::getTsunamiSpeed() const {
  return tsunamiSpeed_;
}

void TsunamiModel::createTsunami() {
  setTsunami(Tsunami::create());
  generateTsunamiTime();
}

void TsunamiModel::generateTsunamiTime() {
  // The remainder is 0 to 30, which gives 50 to 80.
  tsunamiTime_ = static_cast<float>(50 + lrand48() % 31);
}

void TsunamiModel::pushBack(float speed) {
  switch (state_) {
    case TsunamiState::Advancing:
    case TsunamiState::Retreating:
    case TsunamiState::Holding:
    case TsunamiState::Frozen:
      tsunamiSpeed_ = speed;
      // The wave is leaving, so time already spent holding must not shorten a later hold.
      holdTimer_ = 0.0f;
      state_ = TsunamiState::PushedBack;
      break;
    case TsunamiState::WarningStart:
    case TsunamiState::Warning:
      // The whole wait starts over with the same tsunamiTime_; no new time is drawn.
      waitTimer_ = 0.0f;
      state_ = TsunamiState::Waiting;
      break;
    default:
      break;
  }
}

void TsunamiModel::freeze() {
  tsunamiSpeed_ = kBaseSpeed;
  // Starting the timer at 8.5 of 10 seconds leaves 1.5 in the shared holding branch of step.
  holdTimer_ = kHoldSeconds - 1.5f;
  state_ = TsunamiState::Frozen;
}

void TsunamiModel::step(float dt) {
  switch (state_) {
    case TsunamiState::Waiting:
      waitTimer_ += dt;
      if (waitTimer_ >= tsunamiTime_ - kWarningSeconds) {
        state_ = TsunamiState::WarningStart;
      }
      break;
    case TsunamiState::WarningStart:
    case TsunamiState::Warning:
      // The first step after WarningStart moves on to Warning, so the start state is seen once.
      state_ = TsunamiState::Warning;
      waitTimer_ += dt;
      if (waitTimer_ >= tsunamiTime_) {
        state_ = TsunamiState::Advancing;
        waitTimer_ = 0.0f;
      }
      break;
    case TsunamiState::Advancing:
      advance(dt);
      break;
    case TsunamiState::Holding:
    case TsunamiState::Frozen:
      holdTimer_ += dt;
      if (holdTimer_ >= kHoldSeconds) {
        state_ = TsunamiState::Retreating;
        holdTimer_ = 0.0f;
      }
      break;
    case TsunamiState::Retreating:
    case TsunamiState::PushedBack:
      retreat(dt);
      break;
    default:
      break;
  }
}

void TsunamiModel::advance(float dt) {
  if (!tsunami_) {
    return;
  }
  // The limit is for the left edge: a visible width of 1280 gives 480 - 790 = -310, which puts the
  // right edge at 480.
  const float limit = visibleWidth_ * 3.0f * 0.125f - tsunami_->getSize().width;
  engine::PointF position = tsunami_->getPosition();
  position.x = std::min(position.x + dt * tsunamiSpeed_, limit);
  tsunami_->setPosition(position);
  // Exact comparison works because std::min returns limit itself once the wave reaches or passes
  // it.
  if (position.x == limit) {
    state_ = TsunamiState::Holding;
  }
}

void TsunamiModel::retreat(float dt) {
  if (!tsunami_) {
    return;
  }
  const float limit = -tsunami_->getSize().width;
  engine::PointF position = tsunami_->getPosition();
  position.x = std::max(position.x - dt * tsunamiSpeed_, limit);
  tsunami_->setPosition(position);
  if (position.x == limit) {
    state_ = TsunamiState::Waiting;
    generateTsunamiTime();
    // Undoes the speed set by pushBack so that the next advance runs at the normal pace.
    tsunamiSpeed_ = kBaseSpeed;
  }
}

void TsunamiModel::reset() {
  tsunami_.reset();
  state_ = TsunamiState::Waiting;
  tsunamiSpeed_ = kBaseSpeed;
  // With a time of 0 the next step would start a warning at once, so createTsunami should come
  // before stepping again.
  tsunamiTime_ = 0.0f;
  waitTimer_ = 0.0f;
  holdTimer_ = 0.0f;
}
