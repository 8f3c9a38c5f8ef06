/*
 * Steps the inner action and, once it is done, stops and restarts it on the same target, passing
 * on the time left over.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (inner_->isRunning()) {
    inner_->stop();
  }
  Action::stop();
}

void RepeatForever::step(float dt) {
  Node* target = target_;
  inner_->step(dt);
  // The inner step may have stopped this action; a restart would then set the inner one going
  // again.
  if (target_ != target || !inner_->isDone()) {
    return;
  }
  // Taken before the restart: 1.1 s elapsed of a 1 s action leaves 0.1 s.
  const double over = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(target);
  // An inner action without duration runs once a frame, not endlessly.
  if (over > ActionInterval::kTimeTolerance && inner_->getDuration() > 0.0f) {
    inner_->step(static_cast<float>(over));
  }
}

void RepeatForever::update(float progress) {
  inner_->update(progress);
}

}  // namespace engine
