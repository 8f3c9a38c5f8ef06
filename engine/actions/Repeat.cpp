/*
 * Maps its own progress onto rounds of one inner action: an update first finishes the rounds that
 * are due, then advances the current one. round_ counts finished rounds, and innerRunning_ tells
 * stop whether the inner action still needs stopping.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Repeat::setUp(FiniteTimeAction* action, unsigned times) {
  if (action == nullptr || times == 0) {
    return false;
  }
  inner_ = action;
  times_ = times;
  return setUpInterval(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  round_ = 0;
  inner_->startWithTarget(target);
  innerRunning_ = true;
}

void Repeat::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

void Repeat::update(float progress) {
  const double inner = inner_->getDuration();
  // Rounds that are over by now: all of them at the end, and all at once
  // for an inner action that takes no time.
  const unsigned due =
      progress >= 1.0f || inner <= 0.0
          ? times_
          : std::min(times_,
                     static_cast<unsigned>(std::floor(progress * times_ + kTimeTolerance / inner)));
  // Kept to notice when an inner call stops this action, which clears target_.
  Node* target = target_;
  while (round_ < due && target_ == target) {
    inner_->update(1.0f);
    if (target_ != target) {
      return;
    }
    inner_->stop();
    innerRunning_ = false;
    ++round_;
    if (round_ < times_) {
      inner_->startWithTarget(target);
      innerRunning_ = true;
    }
  }
  if (round_ < times_ && target_ == target) {
    // With 3 rounds at progress 0.5, one round is over and 1.5 - 1 puts the second halfway. A
    // round ended early by the tolerance can give a value just below zero, hence the max.
    const double local = progress * static_cast<double>(times_) - round_;
    inner_->update(static_cast<float>(std::max(0.0, local)));
  }
}

}  // namespace engine
