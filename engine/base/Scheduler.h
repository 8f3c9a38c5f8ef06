#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Runs per-frame steps by priority (lower numbers first, insertion order
// among equals), keyed timers, and tasks handed over from other threads.
// Targets are not retained: whoever schedules a target unschedules it before
// the target goes away (nodes do so when they are cleaned up).
class Scheduler {
 public:
  using StepFunction = std::function<void(float dt)>;
  using TimerFunction = std::function<void(float dt)>;
  using Task = std::function<void()>;

  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // Schedules `target`'s step; a target already scheduled keeps its entry
  // and only changes priority.
  void scheduleStep(const void* target, int priority, StepFunction step);
  template <typename T>
  void scheduleStep(T* target, int priority) {
    scheduleStep(target, priority, [target](float dt) { target->step(dt); });
  }
  void unscheduleStep(const void* target);
  bool isStepScheduled(const void* target) const;

  // Calls `function` every `interval` seconds (0: every frame) after `delay`,
  // `repeat` more times after the first call (kRepeatForever never ends).
  // The key names the timer for `target`; scheduling it again replaces it.
  void schedule(const void* target, const std::string& key, float interval, unsigned repeat,
                float delay, TimerFunction function);
  void scheduleOnce(const void* target, const std::string& key, float delay,
                    TimerFunction function);
  void unschedule(const void* target, const std::string& key);
  bool isScheduled(const void* target, const std::string& key) const;

  void unscheduleAllForTarget(const void* target);
  // A paused target's steps and timers keep their place but do not run.
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // Thread-safe: the task runs on the main thread at the start of the next
  // update, in the order tasks were handed over.
  void performInMainThread(Task task);

  // One frame: main-thread tasks, then steps by priority, then timers.
  void update(float dt);

 private:
  struct StepEntry {
    const void* target;
    int priority;
    StepFunction step;
    bool removed;
  };
  struct TimerEntry {
    const void* target;
    std::string key;
    float interval;
    unsigned repeat;
    float delay;
    float elapsed;
    unsigned timesCalled;
    bool started;
    TimerFunction function;
    bool removed;
  };

  void runTasks();
  void runSteps(float dt);
  void runTimers(float dt);
  bool advanceTimer(TimerEntry& timer, float dt);
  void purgeRemoved();
  void insertStep(StepEntry entry);
  StepEntry* findStep(const void* target);
  const StepEntry* findStep(const void* target) const;

  std::vector<StepEntry> steps_;
  std::vector<StepEntry> pendingSteps_;
  std::vector<TimerEntry> timers_;
  std::unordered_set<const void*> pausedTargets_;
  bool updating_ = false;

  mutable std::mutex taskMutex_;
  std::vector<Task> tasks_;
};

}  // namespace engine
