/*
 * Starts all members together and hands updates to those still running, with progress rescaled to
 * the member's own duration. finished_ holds one flag per member, and a flagged member is passed
 * over by later updates and by stop.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

bool Spawn::setUp(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    return false;
  }
  float longest = 0.0f;
  for (FiniteTimeAction* action : actions) {
    if (action == nullptr) {
      return false;
    }
    actions_.emplace_back(action);
    longest = std::max(longest, action->getDuration());
  }
  return setUpInterval(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Cleared at every start, so that the action can run again.
  finished_.assign(actions_.size(), false);
  for (const RefPtr<FiniteTimeAction>& action : actions_) {
    action->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
    if (!finished_[i]) {
      // Marked before the call, so a stop from within it skips this member.
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
  ActionInterval::stop();
}

void Spawn::update(float progress) {
  const double now = progress * static_cast<double>(getDuration());
  Node* target = target_;
  for (size_t i = 0; i < actions_.size() && target_ == target; ++i) {
    if (finished_[i]) {
      continue;
    }
    FiniteTimeAction* action = actions_[i].get();
    const double duration = action->getDuration();
    if (progress < 1.0f && now + kTimeTolerance < duration) {
      // In a 2 s spawn at progress 0.25, 0.5 s have passed, so a 1 s member gets 0.5.
      action->update(static_cast<float>(now / duration));
      continue;
    }
    finished_[i] = true;
    action->update(1.0f);
    if (target_ == target) {
      action->stop();
    }
  }
}

}  // namespace engine
