/*
 * Plays its members by comparing the time passed with a running list of end times. An update
 * finishes the members that are over and then advances the one in progress; current_,
 * currentStarted_ and currentStartTime_ carry that place from one frame to the next.
 */
#include "engine/actions/Sequence.h"

namespace engine {

bool Sequence::setUp(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    return false;
  }
  double total = 0.0;
  for (FiniteTimeAction* action : actions) {
    if (action == nullptr) {
      return false;
    }
    actions_.emplace_back(action);
    total += action->getDuration();
    // Members of 1, 2 and 0.5 s give the ends 1, 3 and 3.5.
    endTimes_.push_back(total);
  }
  return setUpInterval(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
  currentStartTime_ = 0.0;
}

void Sequence::stop() {
  if (current_ < actions_.size() && currentStarted_) {
    actions_[current_]->stop();
  }
  currentStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float progress) {
  // At full progress the exact sum is used, since the float duration may round below it and leave
  // the last member unfinished.
  const double now = progress >= 1.0f ? endTimes_.back() : progress * getDuration();
  Node* target = target_;
  // Finish every member whose time has passed, then advance the current one.
  // A member's call may stop this sequence (target_ is then cleared).
  while (current_ < actions_.size() && target_ == target) {
    FiniteTimeAction* action = actions_[current_].get();
    // A member is started only when reached, so it reads the target as the earlier ones left it.
    if (!currentStarted_) {
      action->startWithTarget(target);
      currentStarted_ = true;
      currentStartTime_ = current_ == 0 ? 0.0 : endTimes_[current_ - 1];
    }
    const double end = endTimes_[current_];
    if (now + kTimeTolerance < end) {
      // With the members above, 2 s puts the second at (2 - 1) / 2 = 0.5.
      const double duration = action->getDuration();
      action->update(
          static_cast<float>(duration > 0.0 ? (now - currentStartTime_) / duration : 1.0));
      return;
    }
    action->update(1.0f);
    if (target_ != target) {
      return;
    }
    action->stop();
    currentStarted_ = false;
    ++current_;
  }
}

}  // namespace engine
