/*
 * Turns the seconds given to step into a progress for update: timed actions spread it over their
 * duration, instant ones jump to 1 and are done. Starting resets this state, so a stopped action
 * can run again.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::setUpInterval(float duration) {
  setDuration(std::max(0.0f, duration));
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0.0;
}

bool ActionInterval::isDone() const {
  return elapsed_ + kTimeTolerance >= getDuration();
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  const double duration = getDuration();
  // A zero duration takes the first branch, so the division never sees zero.
  const double progress = duration <= 0.0 || elapsed_ + kTimeTolerance >= duration
                              ? 1.0
                              : std::max(0.0, elapsed_ / duration);
  update(static_cast<float>(progress));
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1.0f);
}

}  // namespace engine
