/*
 * Runs per-frame steps, lower priority values first, and then keyed timers, both tied to a target
 * pointer that is compared but never dereferenced. An update first runs the queued tasks, then the
 * steps, then the timers. While steps and timers run, removal only marks entries and new steps
 * wait in a pending list; the purge that ends the update merges and erases. Only the task queue is
 * locked, so the rest must stay on the thread that calls update.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {

// Skips entries marked removed, so a target has at most one live step across both lists. The
// pointer holds only until either list changes.
Scheduler::StepEntry* Scheduler::findStep(const void* target) {
  for (std::vector<StepEntry>* list : {&steps_, &pendingSteps_}) {
    for (StepEntry& entry : *list) {
      if (entry.target == target && !entry.removed) {
        return &entry;
      }
    }
  }
  return nullptr;
}

const Scheduler::StepEntry* Scheduler::findStep(const void* target) const {
  return const_cast<Scheduler*>(this)->findStep(target);
}

void Scheduler::scheduleStep(const void* target, int priority, StepFunction step) {
  if (StepEntry* existing = findStep(target)) {
    // With an unchanged priority only the function is replaced, and the step keeps its place among
    // its equals.
    if (existing->priority == priority) {
      existing->step = std::move(step);
      return;
    }
    existing->removed = true;
  }
  StepEntry entry{target, priority, std::move(step), false};
  if (updating_) {
    // Steps scheduled while the frame runs start with the next frame.
    pendingSteps_.push_back(std::move(entry));
  } else {
    insertStep(std::move(entry));
  }
}

void Scheduler::insertStep(StepEntry entry) {
  // upper_bound keeps the order of arrival among equal priorities.
  auto position = std::upper_bound(
      steps_.begin(), steps_.end(), entry.priority,
      [](int value, const StepEntry& existing) { return value < existing.priority; });
  steps_.insert(position, std::move(entry));
}

void Scheduler::unscheduleStep(const void* target) {
  for (std::vector<StepEntry>* list : {&steps_, &pendingSteps_}) {
    for (StepEntry& entry : *list) {
      if (entry.target == target) {
        entry.removed = true;
      }
    }
  }
  if (!updating_) {
    purgeRemoved();
  }
}

bool Scheduler::isStepScheduled(const void* target) const {
  return findStep(target) != nullptr;
}

void Scheduler::schedule(const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, TimerFunction function) {
  // A target has one live timer per key; scheduling it again starts over with no elapsed time and
  // no calls counted.
  unschedule(target, key);
  timers_.push_back(TimerEntry{target, key, std::max(0.0f, interval), repeat, std::max(0.0f, delay),
                               0.0f, 0, false, std::move(function), false});
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, float delay,
                             TimerFunction function) {
  schedule(target, key, 0.0f, 0, delay, std::move(function));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
  for (TimerEntry& timer : timers_) {
    if (timer.target == target && timer.key == key) {
      timer.removed = true;
    }
  }
  // During an update the marked timer stays in place, because erasing it would shift the ones
  // runTimers walks by index.
  if (!updating_) {
    purgeRemoved();
  }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const TimerEntry& timer) {
    return timer.target == target && timer.key == key && !timer.removed;
  });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  unscheduleStep(target);
  for (TimerEntry& timer : timers_) {
    if (timer.target == target) {
      timer.removed = true;
    }
  }
  // The set holds bare addresses, so a pause left behind would also hit a later object at the same
  // address.
  resumeTarget(target);
  if (!updating_) {
    purgeRemoved();
  }
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
  return pausedTargets_.count(target) != 0;
}

void Scheduler::performInMainThread(Task task) {
  std::lock_guard<std::mutex> lock(taskMutex_);
  tasks_.push_back(std::move(task));
}

void Scheduler::update(float dt) {
  // Tasks run before updating_ is set, so a step scheduled by a task goes straight into steps_ and
  // runs in this same update.
  runTasks();
  updating_ = true;
  runSteps(dt);
  runTimers(dt);
  updating_ = false;
  purgeRemoved();
}

void Scheduler::runTasks() {
  std::vector<Task> tasks;
  {
    std::lock_guard<std::mutex> lock(taskMutex_);
    // Swapped out so that tasks run unlocked: one may queue another without deadlock, and that one
    // waits for the next update.
    tasks.swap(tasks_);
  }
  for (Task& task : tasks) {
    task();
  }
}

void Scheduler::runSteps(float dt) {
  // A step may unschedule others or itself; walking a snapshot of targets and
  // looking each one up again skips whatever was removed meanwhile.
  std::vector<const void*> order;
  order.reserve(steps_.size());
  for (const StepEntry& entry : steps_) {
    // A priority change between updates can leave the old entry here, marked, beside the new one;
    // its target would be looked up twice and the step run twice.
    order.push_back(entry.removed ? nullptr : entry.target);
  }
  for (const void* target : order) {
    if (target == nullptr || isTargetPaused(target)) {
      continue;
    }
    StepEntry* entry = findStep(target);
    if (entry != nullptr) {
      // Called through a copy, since the step may replace its own function or grow the list that
      // holds the entry.
      StepFunction step = entry->step;
      step(dt);
    }
  }
}

void Scheduler::runTimers(float dt) {
  // The count is fixed here, so timers added by a timer's call first advance in the next update.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (timers_[i].removed || isTargetPaused(timers_[i].target)) {
      continue;
    }
    if (advanceTimer(timers_[i], dt)) {
      timers_[i].removed = true;
    }
  }
}

// Returns true when the timer has made its last call.
bool Scheduler::advanceTimer(TimerEntry& timer, float dt) {
  timer.elapsed += dt;
  const float due = timer.started ? timer.interval : timer.delay;
  // The small tolerance lets a sum of frame times that rounds just below the due time still count
  // as due.
  if (timer.elapsed + 1e-5f < due) {
    return false;
  }
  const float passed = timer.elapsed;
  // Time past the due point carries over: interval 0.5 and elapsed 0.6 leave 0.1. At most one call
  // is made per update, so elapsed 1.2 leaves 0.7 and the next update calls again. A zero interval
  // calls on every update.
  timer.elapsed = timer.interval > 0.0f ? std::max(0.0f, timer.elapsed - due) : 0.0f;
  timer.started = true;
  // Everything needed later is copied or counted before the call, which may add timers and
  // reallocate the vector behind this reference.
  TimerFunction function = timer.function;
  const unsigned repeat = timer.repeat;
  const unsigned calls = ++timer.timesCalled;
  function(passed);
  // The first call is not a repeat: repeat 0 ends after one call, repeat 2 after three.
  return repeat != kRepeatForever && calls > repeat;
}

void Scheduler::purgeRemoved() {
  std::vector<StepEntry> pending;
  // Pending steps join by priority first, so the erase below sees one sorted list.
  pending.swap(pendingSteps_);
  for (StepEntry& entry : pending) {
    if (!entry.removed) {
      insertStep(std::move(entry));
    }
  }
  steps_.erase(std::remove_if(steps_.begin(), steps_.end(),
                              [](const StepEntry& entry) { return entry.removed; }),
               steps_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const TimerEntry& timer) { return timer.removed; }),
                timers_.end());
}

}  // namespace engine
